#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/Key.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class TextureSource;
namespace ui {
class Button;
class Graphic;
class Image;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// The kind of input a prompt stands for, as the controller support counts it.
enum class PromptInputType : std::int32_t { MouseOrTouch = 0, Keyboard = 1, Controller = 2 };
/// What one slot of the button guide says.
enum class ButtonGuideLabel : std::int32_t { None, Back, Skip, Select, SwapPilot, Navigate, Change, Scroll };
/// The gamepad a prompt is drawn for.
enum class ControllerStyle : std::int32_t { Any, Xbox, PSX, Xbox360, XboxOne };
/// The input that presses a prompt's button.
enum class ControllerAction : std::int32_t { AnyButton, Fire, Magnet, Ability3, Ability4, Ability5 };

std::span<const engine::EnumName> enumNames(PromptInputType);
std::span<const engine::EnumName> enumNames(ButtonGuideLabel);
std::span<const engine::EnumName> enumNames(ControllerStyle);
std::span<const engine::EnumName> enumNames(ControllerAction);

/// Keeps a selection while keys or a gamepad are in use and drops it for the mouse; tints the
/// highlight of its buttons by the kind of input.
class ControllerDefaultSelectUI : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> DefaultSelectedObject;
    bool FallBackToCloseButton = false;
    engine::Ref<engine::ui::Selectable> lastSelectedObject;
    std::vector<engine::Ref<engine::ui::Button>> allChildButtons;
    int allChildButtonsCount = 0;
    bool applicationIsQuitting = false;

    static constexpr engine::Color32 ButtonHightlightColorMouse{255, 255, 255, 255};
    static constexpr engine::Color32 ButtonHightlightColorController{255, 135, 238, 255};

    static void describe(engine::Type<ControllerDefaultSelectUI>& type);
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override { applicationIsQuitting = true; }
    void ChangeHighlightedColors(int inputType);
    void CheckIfNeedToSelect();

private:
    engine::Routine watch();
    bool collected_ = false;
};

/// Presses a button when a chosen controller input happens.
class ControllerActionButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> ButtonToActivate;
    ControllerAction ActionToPressButtonOn = ControllerAction::AnyButton;

    static void describe(engine::Type<ControllerActionButton>& type);
    void update() override;
};

/// A prompt image shown only while keys or a gamepad are in use.
class ControllerActionImage : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ControllerImageToShow;
    bool applicationIsQuitting = false;

    static void describe(engine::Type<ControllerActionImage>& type);
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override { applicationIsQuitting = true; }
    void InputTypeChanged(int inputType);
};

/// Presses its button on submit while its panel is in and has the navigation.
class SimpleSubmitButton : public engine::Component {
public:
    bool submitOnAnyClick = false;
    bool canSubmit = false;

    static void describe(engine::Type<SimpleSubmitButton>& type);
    engine::ui::Button* button();
    void panelWillMoveIn() { canSubmit = true; }
    void panelWillMoveOut() { canSubmit = false; }
    void update() override;

private:
    engine::Ref<engine::ui::Button> _button;
};

/// What the four slots of the button guide say for a panel or a control.
class ButtonGuideSettings : public engine::Component {
public:
    ButtonGuideLabel backButtonLabelKey = ButtonGuideLabel::Back;
    ButtonGuideLabel submitButtonLabelKey = ButtonGuideLabel::Select;
    ButtonGuideLabel yNavLabelKey = ButtonGuideLabel::Navigate;
    ButtonGuideLabel xNavLabelKey = ButtonGuideLabel::None;
    bool darkButtonGuideLabels = false;

    static void describe(engine::Type<ButtonGuideSettings>& type);
};

/// The strip that tells which button does what on the screen that has the navigation.
class ButtonGuide : public engine::Component {
public:
    engine::Ref<engine::SceneObject> backParent, submitParent, yNavParent, xNavParent, rightStickIndicator;
    engine::Ref<engine::ui::Text> backLabel, submitLabel, yNavLabel, xNavLabel;
    engine::Color lightLabelColor{1, 1, 1, 1};
    engine::Color darkLabelColor{0.17f, 0.18f, 0.26f, 1};
    PromptInputType defaultIcons = PromptInputType::Keyboard;
    bool rightStickCurrentlyScrolls = false;
    PromptInputType lastNonMouseInputType = PromptInputType::Keyboard;

    static void describe(engine::Type<ButtonGuide>& type);
    static ButtonGuide* instance();
    void awake() override;
    void SetLabels(ButtonGuideLabel back, ButtonGuideLabel submit, ButtonGuideLabel yNav,
                   ButtonGuideLabel xNav, bool dark);
    void InputTypeChanged(int inputType);

private:
    void SetLabel(engine::SceneObject* slot, engine::ui::Text* text, ButtonGuideLabel label, bool dark,
                  bool drivesIndicator);
};

/// Shows the graphics beneath it only for one kind of input (and gamepad style) while its panel is in.
class ShowOnInputType : public engine::Component {
public:
    PromptInputType showOnType = PromptInputType::MouseOrTouch;
    ControllerStyle controllerStyle = ControllerStyle::Any;
    bool overrideDisabledFeature = false;

    static void describe(engine::Type<ShowOnInputType>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
    void UpdateVisibility(int inputType);

private:
    std::vector<engine::Ref<engine::ui::Graphic>> graphics_;
    bool initialised_ = false;
};

/// Says its line for the hands in use: the key its text was given for the mouse or a finger,
/// `keyboardKey` for the keys and `controllerKey` for a gamepad, and changes with the hands while
/// its panel is in. A hint that tells how to fly speaks of what the player is holding.
class InputTypeText : public engine::Component {
public:
    std::string keyboardKey;
    std::string controllerKey;

    static void describe(engine::Type<InputTypeText>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
    void InputTypeChanged(int inputType);

private:
    std::optional<std::string> pointerKey_;  // the text's own key, as the scene gave it
};

/// The button guide's icons: they keep showing the last keys or gamepad while the mouse is used.
class ShowOnInputTypeButtonGuide : public engine::Component {
public:
    PromptInputType showOnType = PromptInputType::Keyboard;
    ControllerStyle controllerStyle = ControllerStyle::Any;

    static void describe(engine::Type<ShowOnInputTypeButtonGuide>& type);
    static bool& useDefault();
    void awake() override;
    void UpdateVisibility(int inputType);

private:
    std::vector<engine::Ref<engine::ui::Graphic>> graphics_;
};

/// A prompt image that blinks between two pictures, or runs a sequence, and shows the pressed
/// picture while its input is held.
class SpriteAlternator : public engine::Component {
public:
    struct Frame {
        engine::Ref<engine::TextureSource> sprite;
        float duration = 0.2f;  // seconds
        static void describe(engine::Type<Frame>& type);
    };

    engine::Ref<engine::TextureSource> firstSprite, secondSprite;
    std::vector<Frame> sequence;
    float totalSequenceLength = 0;
    float period = 1;  // seconds
    float bias = 0.5f;
    std::vector<std::string> secondSpriteOnInputTypes;  // gamepad controls by binding name ("face1")
    std::vector<std::string> secondSpriteOnKeys;        // key names, as stored settings write them
    bool secondSpriteOnNavUp = false, secondSpriteOnNavDown = false, secondSpriteOnNavLeft = false,
         secondSpriteOnNavRight = false, secondSpriteOnSubmit = false, secondSpriteOnCancel = false;
    engine::Ref<engine::ui::Image> image;

    static void describe(engine::Type<SpriteAlternator>& type);
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    bool pressed() const;
    void showSprite(const engine::Ref<engine::TextureSource>& sprite);
};

}  // namespace zorbly
