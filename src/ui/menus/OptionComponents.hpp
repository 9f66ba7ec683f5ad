#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/Language.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "ui/navigation/NavigationMarkers.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

enum class SoundEventType : std::int32_t;

/// A language button: a click or a submit switches the game to its language and closes the list.
/// The button of the language in use shows its mark, so the list reads which one is current.
class ChangeLanguageTrigger : public engine::Component,
                              public engine::ui::PointerClickHandler,
                              public engine::ui::SubmitHandler {
public:
    Language language = Language::English;
    engine::Ref<engine::SceneObject> currentMark;

    static void describe(engine::Type<ChangeLanguageTrigger>& type);
    void onPointerClick(engine::ui::PointerEvent& event) override;
    void onSubmit(engine::ui::BaseEvent& event) override;
    void choose();
    void onEnable() override { showWhetherCurrent(); }
    void update() override { showWhetherCurrent(); }

private:
    void showWhetherCurrent();
};

/// Selects the button of the language in use first when the language list comes up.
class LanguagePanelAutoSelect : public engine::Component, public IVariableDefaultSelectable {
public:
    std::vector<engine::Ref<ChangeLanguageTrigger>> triggers;
    bool initialised = false;

    static void describe(engine::Type<LanguagePanelAutoSelect>& type);
    engine::ui::Selectable* defaultSelectable() override;
};

/// The credits screen: its developer button shows only in development builds.
class CreditsController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> debugButton;
    engine::Ref<engine::SceneObject> versionText;

    static void describe(engine::Type<CreditsController>& type);
    void showCredits();
    void hideCredits();
    void showDebugStatus();
};

/// The line of a score banner: the new best or the good score of the run.
class GameOverHighScoreDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> highScoreLabel;
    SoundEventType highScoreBannerSound{};
    bool showGoodScoreInstead = false;

    static void describe(engine::Type<GameOverHighScoreDisplay>& type);
    void panelWillMoveIn();
    void panelDidMoveIn();

private:
    std::optional<std::string> pattern_;
};

/// The run's kills and score beside the best ones.
class GameOverStatsDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> thisRunLine1, thisRunLine2, bestLine1, bestLine2;

    static void describe(engine::Type<GameOverStatsDisplay>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
