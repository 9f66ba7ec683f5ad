#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace zorbly {

class PanelHelper;
class PanelMover;

/// Presses its button on the controller's cancel action, once a frame for all back buttons, when
/// the current navigation panel lets it go back.
class BackButton : public engine::Component {
public:
    bool dontOverrideNav = false;
    bool buttonAvailable = false;  // from its panel's entry to the start of its exit

    static void describe(engine::Type<BackButton>& type);
    /// The frame in which a back action last happened.
    static std::int64_t& lastBackNavFrame();

    PanelMover* panel();
    engine::ui::Button* button();
    const std::string& panelName();
    void panelWillMoveIn();
    void panelWillMoveOut() { buttonAvailable = false; }
    void update() override;

private:
    bool mayAct();
    bool lookedForPanel = false;
    engine::Ref<PanelMover> _panel;
    engine::Ref<engine::ui::Button> _button;
    std::string _panelName;
};

/// The platform back key and the controller's menu action: pause and resume in a run, the back
/// button on the menus, and leaving the game from the hangar.
class BackButtonHandler : public engine::Component {
public:
    engine::Ref<PanelHelper> panels;

    static void describe(engine::Type<BackButtonHandler>& type);
    void update() override;
    bool backButtonInUI();
    bool backFromFitout();

private:
    std::int64_t escapeDownFrame_ = -1;  // when the Escape press that is held went down
};

/// The highlight drawn around the selected control on desktop editions while a keyboard or
/// gamepad is in use.
class UINavFrame : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> images;
    engine::Ref<engine::SceneObject> lastSelected;
    engine::Ref<engine::ui::RectTransform> rtf;
    bool imagesWereVisible = false;

    static void describe(engine::Type<UINavFrame>& type);
    static UINavFrame* instance();
    void bootstrap();
    void lateUpdate() override;
    /// `inputType` is the controller support's kind of input, or -1 for the last one used.
    void updateVisibility(bool forceReposition, int inputType = -1);

private:
    void placeAround(const std::array<engine::Vector3, 4>& corners);

    bool booted_ = false;
    std::array<engine::Vector3, 4> placedAround_{};  // the world corners of the control last ringed
};

/// Clicks its button when Escape goes down on a desktop edition and the button belongs to the
/// current navigation panel: every back and cancel button carries one.
class ExitButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    static void describe(engine::Type<ExitButton>& type);
    void update() override;
    /// The frame in which Escape last went down and an exit button took it.
    static std::int64_t& lastTakenFrame();
};

}  // namespace zorbly
