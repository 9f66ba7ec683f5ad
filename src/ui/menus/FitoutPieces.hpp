#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "config/Language.hpp"
#include "engine/scene/Component.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace zorbly {

class HeadDisplayRenderer;
class SlotItemController;

/// The hangar's boost slot: the picture of the boost chosen for the run and, for a rented one,
/// the time its rental has left.
class FitoutPanelUpgradeSlot : public engine::Component {
public:
    engine::Ref<SlotItemController> slotItemController;  // the boost carousel; found when not wired
    engine::Ref<engine::ui::RawImage> displayImage;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::SceneObject> timerContainer;
    std::string currentBoostKey;
    engine::Ref<HeadDisplayRenderer> boostIconDisplay;
    int imageOffset = 0;

    static void describe(engine::Type<FitoutPanelUpgradeSlot>& type);
    void panelWillMoveIn();

private:
    const std::string& stateKey();
    void showPicture();
    void clearSlot();
    engine::Routine countdown();
};

/// The hangar camera's slide between its own view and the play camera's.
class FitOutScreenCamera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> mainCameraTransform;
    engine::Vector3 startPosition{};
    engine::Quaternion startRotation{};
    bool inFitoutPosition = true;

    static void describe(engine::Type<FitOutScreenCamera>& type);
    void awake() override;
    void slewToFitOutPosition();
    void slewToPlayPosition();

private:
    void enableCamera(bool on);
};

/// The hangar's bottom row: its buttons or their placeholders, play, and Escape on the quit panel.
class FitoutPanelBottomButtons : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ticketMachineButton, ticketMachineButtonPlaceholder;
    engine::Ref<engine::SceneObject> achievementsButton, achievementsButtonPlaceholder;

    static void describe(engine::Type<FitoutPanelBottomButtons>& type);
    void panelWillMoveIn();
    void PlayButtonWasPressed();
    void update() override;
};

/// The daily-reward button, which opens the reward calendar by itself when a reward is due.
class FitoutDailyRewardButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> dailyRewrdButton;

    static void describe(engine::Type<FitoutDailyRewardButton>& type);
    void onEnable() override;
};

/// The panel that describes a new pilot pack: its pilots by name.
class NewPilotInfoPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> infoLabel;
    std::string packID = "goodguy_piggy";

    static void describe(engine::Type<NewPilotInfoPanel>& type);
    void panelWillMoveIn();
    /// The pack's description in `language`, or the current language.
    static std::string localizedDescription(std::string_view packId, std::optional<Language> language,
                                            bool verbose);
};

}  // namespace zorbly
