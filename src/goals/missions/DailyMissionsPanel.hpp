#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "ui/navigation/NavigationMarkers.hpp"

namespace engine {
class SceneObject;
template <class T>
class Type;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class DailyMission;
class GameModifier;

/// One row of a mission's modifiers: its name, and a plus or a minus for a good or a bad one.
class ModifierListing : public engine::Component {
public:
    engine::Ref<engine::SceneObject> plusSymbol;
    engine::Ref<engine::SceneObject> minusSymbol;
    engine::Ref<engine::ui::Text> modifierName;

    static void describe(engine::Type<ModifierListing>& type);
    /// Shows the modifier, or hides the row for none.
    void show(const GameModifier* modifier);
};

/// The list of daily missions: the mission of a day, stepped from a month back to today, with its
/// objective and whether it is won. It needs the trusted clock: while that has no network time it
/// shows the offline popup.
class DailyMissionsPanel : public Tarnwick::SingletonScript<DailyMissionsPanel>,
                           public IVariableDefaultSelectable {
public:
    static constexpr int daysBack = 30;

    engine::Ref<engine::ui::Text> dateLabel;
    engine::Ref<engine::ui::Text> objectiveLabel;
    engine::Ref<engine::ui::Text> rewardLabel;
    engine::Ref<engine::ui::Text> modifiersLabel;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> detailButton;
    engine::Ref<engine::ui::Button> previousButton;
    engine::Ref<engine::ui::Button> nextButton;
    float cloudTimePollInterval = 0.5f;  // seconds

    /// Open on the mission shown last instead of today's (the way back from a mission's end).
    bool openOnLastDisplayedMission = false;
    std::optional<engine::DateTime> lastDisplayedDate;

    static void describe(engine::Type<DailyMissionsPanel>& type);
    void panelWillMoveIn();
    void panelDidMoveOut();
    void setOpenOnLastDisplayedMission() { openOnLastDisplayedMission = true; }

    void showPreviousMission();
    void showNextMission();
    void showDetail();
    void playDisplayedMission();
    DailyMission* displayedMission() const;
    void refresh();
    /// Play when the day has a mission, else the step back to the day before.
    engine::ui::Selectable* defaultSelectable() override;

    /// Starts a mission from the hangar's screens: its pilot and terrain, the flight into play,
    /// the run's panels and then the mission itself.
    static void playMission(DailyMission& mission);

private:
    engine::Routine pollCloudTime();
    void step(int days);
    bool offlineShown_ = false;
};

/// The detail of one mission: its objective's hint and each of its modifiers.
class DailyMissionDetailPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> dateLabel;
    engine::Ref<engine::ui::Text> objectiveLabel;
    engine::Ref<engine::ui::Text> hintLabel;
    engine::Ref<engine::ui::Text> rewardLabel;
    engine::Ref<engine::ui::Button> playButton;
    std::vector<engine::Ref<ModifierListing>> modifierListings;

    static void describe(engine::Type<DailyMissionDetailPanel>& type);
    void panelWillMoveIn();
    void playMission();
};

}  // namespace zorbly
