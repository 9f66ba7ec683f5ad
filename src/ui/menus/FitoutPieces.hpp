#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "config/Language.hpp"
#include "engine/scene/Component.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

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
