/*
 * Fits the menus to the kind of input used last: mouse or touch, keyboard, or gamepad. Most of the
 * prompts apply the last known type when they wake, are enabled or see their panel move in, and
 * register through subscribe() to be told of later changes, with the type passed as a plain int.
 * Default selection, action and submit buttons and alternating sprites instead look at the input
 * again as they run. The button guide and its icons ignore a change to the mouse and stay with the
 * last keyboard or gamepad display.
 */
#include "ui/navigation/ControllerPrompts.hpp"

#include <cmath>

#include "engine/input/Action.hpp"
#include "engine/input/Binding.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputEvents.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/labels/LocalizedTexts.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/navigation/InputLink.hpp"
#include "ui/navigation/PanelUINavigation.hpp"

namespace zorbly {

using Actions = ControllerSupportManager::InputModuleActions;
using InputType = ControllerSupportManager::InputType;
using Tarnwick::AnimationHelper;

ENGINE_REGISTER(ControllerDefaultSelectUI);
ENGINE_REGISTER(ControllerActionButton);
ENGINE_REGISTER(ControllerActionImage);
ENGINE_REGISTER(SimpleSubmitButton);
ENGINE_REGISTER(ButtonGuideSettings);
ENGINE_REGISTER(ButtonGuide);
ENGINE_REGISTER(ShowOnInputType);
ENGINE_REGISTER(ShowOnInputTypeButtonGuide);
ENGINE_REGISTER(InputTypeText);
ENGINE_REGISTER(SpriteAlternator);
ENGINE_REGISTER(SpriteAlternator::Frame);

// The numbers must agree with those of ControllerSupportManager::InputType, because
// ButtonGuide::InputTypeChanged casts an int of that type straight to PromptInputType.
std::span<const engine::EnumName> enumNames(PromptInputType) {
    static constexpr engine::EnumName names[] = {{"MouseOrTouch", 0}, {"Keyboard", 1}, {"Controller", 2}};
    return names;
}
// These names are also the source of the localisation keys built in labelText(), so renaming an
// entry changes the key that is looked up.
std::span<const engine::EnumName> enumNames(ButtonGuideLabel) {
    static constexpr engine::EnumName names[] = {{"None", 0},   {"Back", 1},      {"Skip", 2},
                                                 {"Select", 3}, {"SwapPilot", 4}, {"Navigate", 5},
                                                 {"Change", 6}, {"Scroll", 7}};
    return names;
}
std::span<const engine::EnumName> enumNames(ControllerStyle) {
    static constexpr engine::EnumName names[] = {
        {"Any", 0}, {"Xbox", 1}, {"PSX", 2}, {"Xbox360", 3}, {"XboxOne", 4}};
    return names;
}
std::span<const engine::EnumName> enumNames(ControllerAction) {
    static constexpr engine::EnumName names[] = {{"AnyButton", 0}, {"Fire", 1},     {"Magnet", 2},
                                                 {"Ability3", 3},  {"Ability4", 4}, {"Ability5", 5}};
    return names;
}

namespace {

bool keysOrPad(int type) {
    return type == static_cast<int>(InputType::Keyboard) || type == static_cast<int>(InputType::Controller);
}

// Without controller support the answer is mouse or touch, so key and gamepad prompts start from
// their pointer state.
int lastInputType() {
    const ControllerSupportManager* controls = controllerSupport();
    return static_cast<int>(controls ? controls->LastInputType : InputType::MouseOrTouch);
}

// With a gamepad in hand, a prompt drawn for one style shows only for that style.
bool styleAllows(ControllerStyle style, bool allowed) {
    const engine::Pad* pad = engine::Input::current().activePad();
    // With no active gamepad there is no style to compare, and the caller's flag alone decides.
    if (!pad) return allowed;
    using S = engine::DeviceStyle;
    // A named style overrides the caller's flag in both directions: a PSX prompt passes with a
    // PlayStation pad even if allowed is false, and an Xbox prompt fails there even if it is true.
    // Xbox accepts both Xbox models, while Any falls back on the flag.
    switch (style) {
        case ControllerStyle::Xbox:
            return pad->style == S::xbox360 || pad->style == S::xboxOne;
        case ControllerStyle::Xbox360:
            return pad->style == S::xbox360;
        case ControllerStyle::XboxOne:
            return pad->style == S::xboxOne;
        case ControllerStyle::PSX:
            return pad->style == S::playStation;
        case ControllerStyle::Any:
            return allowed;
    }
    return allowed;
}

// Registers under the owner's object reference, the same key that unsubscribe() removes. Callers
// apply the current type themselves, since this only asks for later changes. Without controller
// support it does nothing.
void subscribe(engine::Component& owner, std::function<void(int)> act) {
    if (ControllerSupportManager* controls = controllerSupport())
        controls->addInputTypeChanged(owner.objectRef(),
                                      [act](InputType type) { act(static_cast<int>(type)); });
}

void unsubscribe(engine::Component& owner) {
    if (ControllerSupportManager* controls = controllerSupport())
        controls->removeInputTypeChanged(owner.objectRef());
}

// A gamepad control named as bindings name it: a button, a trigger or one way of a stick.
bool padControlHeld(const engine::Input& input, const engine::Pad& pad, const std::string& name) {
    // Digital buttons are matched first, by the name their binding gives them. A name that is
    // found there returns at once, so the stick and trigger table below is built only for other
    // names.
    for (int code = 0; code < engine::padButtonCount; ++code)
        if (engine::Binding::of(static_cast<engine::PadButton>(code)).name() == name)
            return pad.buttons[code].held;
    // A stick or trigger must go past the halfway point to count as held: 0.5 does not, 0.6 does.
    // Left and down are the negative directions.
    constexpr float halfway = 0.5f;
    const engine::Vector2 left = input.stick(pad, false), right = input.stick(pad, true);
    const std::pair<const char*, bool> analogue[] = {{"leftTrigger", input.trigger(pad, false) > halfway},
                                                     {"rightTrigger", input.trigger(pad, true) > halfway},
                                                     {"leftStickLeft", left.x < -halfway},
                                                     {"leftStickRight", left.x > halfway},
                                                     {"leftStickUp", left.y > halfway},
                                                     {"leftStickDown", left.y < -halfway},
                                                     {"rightStickLeft", right.x < -halfway},
                                                     {"rightStickRight", right.x > halfway},
                                                     {"rightStickUp", right.y > halfway},
                                                     {"rightStickDown", right.y < -halfway}};
    for (const auto& [control, held] : analogue)
        if (name == control) return held;
    // A name that is neither a button nor in the table counts as not held.
    return false;
}

// Tests for holding, not for the moment of pressing, so a prompt can stay changed as long as the
// action is down. Without player actions the result is false.
bool actionHeld(engine::Action& (*pick)(Actions&)) {
    ControllerSupportManager* controls = controllerSupport();
    Actions* actions = controls ? controls->PlayerActions() : nullptr;
    return actions && pick(*actions).isHeld();
}

}  // namespace

// ---- Default selection -------------------------------------------------------------------------

void ControllerDefaultSelectUI::describe(engine::Type<ControllerDefaultSelectUI>& type) {
    type.field<&ControllerDefaultSelectUI::DefaultSelectedObject>("DefaultSelectedObject")
        .field<&ControllerDefaultSelectUI::FallBackToCloseButton>("FallBackToCloseButton");
}

void ControllerDefaultSelectUI::onEnable() {
    // The buttons are gathered at the first enabling only. Ones added to the object later do not
    // get the highlight colours.
    if (!collected_) {
        std::vector<engine::ui::Button*> found;
        sceneObject().getComponentsInChildren(found, true);
        allChildButtons.assign(found.begin(), found.end());
        allChildButtonsCount = static_cast<int>(allChildButtons.size());
        collected_ = true;
    }
    // The colours are set for the present type before subscribing, because the subscription covers
    // only changes from here on.
    ChangeHighlightedColors(lastInputType());
    engine::Ref<ControllerDefaultSelectUI> self = this;
    subscribe(*this, [self](int type) {
        if (self) self->ChangeHighlightedColors(type);
    });
    // Drops what an earlier screen had selected, so that CheckIfNeedToSelect() chooses afresh for
    // this one.
    if (auto* events = engine::ui::EventSystem::current()) events->setSelected(nullptr);
    startRoutine(watch());
}

// Stops the routine started in onEnable(), so a disabled component no longer changes the
// selection. While the application is quitting, the subscription is left alone and controller
// support is not asked for.
void ControllerDefaultSelectUI::onDisable() {
    if (!applicationIsQuitting) unsubscribe(*this);
    stopAllRoutines();
}

engine::Routine ControllerDefaultSelectUI::watch() {
    // The first check comes a frame after enabling, and the loop then repeats it once a frame
    // until onDisable() stops it.
    co_await engine::nextFrame();
    for (;;) {
        CheckIfNeedToSelect();
        co_await engine::nextFrame();
    }
}

void ControllerDefaultSelectUI::ChangeHighlightedColors(int inputType) {
    const engine::Color colour{keysOrPad(inputType) ? ButtonHightlightColorController
                                                    : ButtonHightlightColorMouse};
    for (const auto& button : allChildButtons)
        if (button) button->colors.highlightedColor = colour;
}

void ControllerDefaultSelectUI::CheckIfNeedToSelect() {
    auto* events = engine::ui::EventSystem::current();
    if (!events) return;
    // With mouse or touch the selection is cleared at each check, so no control stays highlighted
    // by selection. lastSelectedObject is kept, and the next key or gamepad input brings that
    // control back.
    if (!keysOrPad(lastInputType())) return events->setSelected(nullptr);
    engine::SceneObject* selected = events->currentSelected();
    // A live selection is left alone and remembered, even if it is not one of this object's own
    // buttons. Only a missing or inactive one leads to the choices below.
    if (selected && selected->isActiveInHierarchy()) {
        lastSelectedObject = selected->getComponent<engine::ui::Selectable>();
        return;
    }
    auto usable = [](const engine::Ref<engine::ui::Selectable>& s) {
        return s && s->sceneObject().isActiveInHierarchy();
    };
    // The order is the control last used, then the default object, then the close button if the
    // fallback is on. An inactive candidate among the first two is passed over, so a default that
    // is hidden for now does not block the fallback.
    if (usable(lastSelectedObject)) return lastSelectedObject->select();
    if (usable(DefaultSelectedObject)) {
        DefaultSelectedObject->select();
        lastSelectedObject = DefaultSelectedObject;
        return;
    }
    if (!FallBackToCloseButton) return;
    // Searched by name in the whole world, not just below this object. If nothing is found, or it
    // has no button, the selection stays empty and the next check tries again.
    engine::SceneObject* close = world().find("CloseButton");
    auto* button = close ? close->getComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    button->select();
    lastSelectedObject = button;
}

// ---- Action buttons and images -----------------------------------------------------------------

void ControllerActionButton::describe(engine::Type<ControllerActionButton>& type) {
    type.field<&ControllerActionButton::ButtonToActivate>("ButtonToActivate")
        .field<&ControllerActionButton::ActionToPressButtonOn>("ActionToPressButtonOn");
}

void ControllerActionButton::update() {
    // Input is not even read while the target button is missing, disabled or not interactable.
    if (!ButtonToActivate || !ButtonToActivate->enabled() || !ButtonToActivate->isInteractable()) return;
    const engine::Input& input = engine::Input::current();
    bool press = false;
    switch (ActionToPressButtonOn) {
        // Looks through the pad's button list for one that went down, and asks the input for any
        // key. Stick and trigger values are not read here. Without an active gamepad only the key
        // test counts.
        case ControllerAction::AnyButton: {
            const engine::Pad* pad = input.activePad();
            bool padDown = false;
            if (pad)
                for (const auto& button : pad->buttons) padDown = padDown || button.pressed;
            press = padDown || input.anyKey();
            break;
        }
        case ControllerAction::Fire:
        case ControllerAction::Magnet:
            press = actionPressed([](Actions& a) -> engine::Action& { return a.Fire; });
            break;
        default:
            break;
    }
    if (press) ButtonToActivate->click();
}

void ControllerActionImage::describe(engine::Type<ControllerActionImage>& type) {
    type.field<&ControllerActionImage::ControllerImageToShow>("ControllerImageToShow");
}

void ControllerActionImage::onEnable() {
    // Applied at once, since the image would otherwise keep its old state until the input type
    // next changed.
    InputTypeChanged(lastInputType());
    engine::Ref<ControllerActionImage> self = this;
    subscribe(*this, [self](int type) {
        if (self) self->InputTypeChanged(type);
    });
}

void ControllerActionImage::onDisable() {
    if (!applicationIsQuitting) unsubscribe(*this);
}

void ControllerActionImage::InputTypeChanged(int inputType) {
    if (ControllerImageToShow) ControllerImageToShow->setEnabled(keysOrPad(inputType));
}

// ---- Submit buttons ----------------------------------------------------------------------------

void SimpleSubmitButton::describe(engine::Type<SimpleSubmitButton>& type) {
    type.field<&SimpleSubmitButton::submitOnAnyClick>("submitOnAnyClick")
        .operation<&SimpleSubmitButton::panelWillMoveIn>("panelWillMoveIn")
        .operation<&SimpleSubmitButton::panelWillMoveOut>("panelWillMoveOut");
}

engine::ui::Button* SimpleSubmitButton::button() {
    // Looked up again at each call until a button is found, then kept.
    if (!_button) _button = sceneObject().getComponentInChildren<engine::ui::Button>();
    return _button.get();
}

void SimpleSubmitButton::update() {
    PanelUINavigation* current = PanelUINavigation::current();
    // While the current panel is a modal dialog, no simple submit button acts, wherever it sits,
    // because this test comes before the one on its own panel.
    if (current && current->isModalDialog) return;
    // Asked for afresh at each update, so moving the button under another panel takes effect. A
    // button with no panel of its own, or with no current panel to compare, is not held back.
    PanelUINavigation* mine = getComponentInParent<PanelUINavigation>();
    if (mine && current && mine != current) return;
    engine::ui::Button* own = button();
    if (!canSubmit || !own || !own->isInteractable()) return;
    const bool submit = actionPressed([](Actions& a) -> engine::Action& { return a.UISubmit; });
    const bool click =
        submitOnAnyClick && engine::Input::current().mouseButtonDown(engine::MouseButton::left);
    // Submit and left click are combined first, so both in the same frame still give a single
    // click.
    if (submit || click) own->click();
}

// ---- Button guide ------------------------------------------------------------------------------

void ButtonGuideSettings::describe(engine::Type<ButtonGuideSettings>& type) {
    type.field<&ButtonGuideSettings::backButtonLabelKey>("backButtonLabelKey")
        .field<&ButtonGuideSettings::submitButtonLabelKey>("submitButtonLabelKey")
        .field<&ButtonGuideSettings::yNavLabelKey>("yNavLabelKey")
        .field<&ButtonGuideSettings::xNavLabelKey>("xNavLabelKey")
        .field<&ButtonGuideSettings::darkButtonGuideLabels>("darkButtonGuideLabels");
}

void ButtonGuide::describe(engine::Type<ButtonGuide>& type) {
    type.field<&ButtonGuide::backParent>("backParent")
        .field<&ButtonGuide::submitParent>("submitParent")
        .field<&ButtonGuide::yNavParent>("yNavParent")
        .field<&ButtonGuide::xNavParent>("xNavParent")
        .field<&ButtonGuide::rightStickIndicator>("rightStickIndicator")
        .field<&ButtonGuide::backLabel>("backLabel")
        .field<&ButtonGuide::submitLabel>("submitLabel")
        .field<&ButtonGuide::yNavLabel>("yNavLabel")
        .field<&ButtonGuide::xNavLabel>("xNavLabel")
        .field<&ButtonGuide::lightLabelColor>("lightLabelColor")
        .field<&ButtonGuide::darkLabelColor>("darkLabelColor")
        .field<&ButtonGuide::defaultIcons>("defaultIcons");
}

ButtonGuide* ButtonGuide::instance() { return engine::World::current().findObjectOfType<ButtonGuide>(); }

void ButtonGuide::awake() {
    engine::Ref<ButtonGuide> self = this;
    subscribe(*this, [self](int type) {
        if (self) self->InputTypeChanged(type);
    });
}

namespace {

// Builds the localisation key from the enum's name: Back gives BUTTON_GUIDE_BACK, and SwapPilot
// gives BUTTON_GUIDE_SWAPPILOT, with no underscore between its words. A value without a name gives
// an empty text.
std::string labelText(ButtonGuideLabel label) {
    for (const engine::EnumName& name : enumNames(label))
        if (name.value == static_cast<int>(label)) {
            std::string key = "BUTTON_GUIDE_" + std::string(name.name);
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values other than EOF, and char may be signed.
            for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return TextFormat::localized(key);
        }
    return {};
}

}  // namespace

void ButtonGuide::SetLabels(ButtonGuideLabel back, ButtonGuideLabel submit, ButtonGuideLabel yNav,
                            ButtonGuideLabel xNav, bool dark) {
    SetLabel(backParent.get(), backLabel.get(), back, dark, false);
    SetLabel(submitParent.get(), submitLabel.get(), submit, dark, false);
    // Only the vertical slot drives the right stick indicator, so the scroll state is settled once
    // for each call of SetLabels().
    SetLabel(yNavParent.get(), yNavLabel.get(), yNav, dark, true);
    SetLabel(xNavParent.get(), xNavLabel.get(), xNav, dark, false);
}

// None hides the slot and leaves its old text in place, unseen. Slot and text are tested apart, so
// a guide lacking one of them still sets the other.
void ButtonGuide::SetLabel(engine::SceneObject* slot, engine::ui::Text* text, ButtonGuideLabel label,
                           bool dark, bool drivesIndicator) {
    if (slot) slot->setActive(label != ButtonGuideLabel::None);
    if (label != ButtonGuideLabel::None && text) {
        text->setText(labelText(label));
        text->color = dark ? darkLabelColor : lightLabelColor;
    }
    if (!drivesIndicator) return;
    // Set from each new vertical label, so any label other than Scroll also switches the indicator
    // off again.
    rightStickCurrentlyScrolls = label == ButtonGuideLabel::Scroll;
    if (rightStickIndicator) rightStickIndicator->setActive(rightStickCurrentlyScrolls);
    // Corrects the text just written: with Scroll wanted and a keyboard in use, the label is first
    // set to Scroll and here replaced by Navigate. The same is done again a frame later, with the
    // input type read at that time.
    InputTypeChanged(lastInputType());
    engine::Ref<ButtonGuide> self = this;
    AnimationHelper::playOnNextFrame(*this, [self] {
        if (self) self->InputTypeChanged(lastInputType());
    });
}

// On a keyboard the arrows navigate; on a gamepad the right stick scrolls.
void ButtonGuide::InputTypeChanged(int inputType) {
    // Mouse or touch does not count as a change here. After a gamepad, moving the mouse keeps
    // Scroll on the label, and only a switch to the keyboard turns it into Navigate.
    PromptInputType type = static_cast<PromptInputType>(inputType);
    if (type != PromptInputType::MouseOrTouch)
        lastNonMouseInputType = type;
    else
        type = lastNonMouseInputType;
    // Labels other than Scroll read the same for both devices and are left as SetLabel() wrote
    // them.
    if (rightStickCurrentlyScrolls && yNavLabel)
        yNavLabel->setText(labelText(type == PromptInputType::Controller ? ButtonGuideLabel::Scroll
                                                                         : ButtonGuideLabel::Navigate));
}

// ---- Prompts by input type ---------------------------------------------------------------------

void ShowOnInputType::describe(engine::Type<ShowOnInputType>& type) {
    type.field<&ShowOnInputType::showOnType>("showOnType")
        .field<&ShowOnInputType::controllerStyle>("controllerStyle")
        .field<&ShowOnInputType::overrideDisabledFeature>("overrideDisabledFeature")
        .operation<&ShowOnInputType::panelWillMoveIn>("panelWillMoveIn")
        .operation<&ShowOnInputType::panelWillMoveOut>("panelWillMoveOut");
}

void ShowOnInputType::panelWillMoveIn() {
    // The graphics are gathered at the panel's first entry and reused later, so ones added after
    // that are not switched.
    if (!initialised_) {
        std::vector<engine::ui::Graphic*> found;
        sceneObject().getComponentsInChildren(found, true);
        graphics_.assign(found.begin(), found.end());
        initialised_ = true;
    }
    engine::Ref<ShowOnInputType> self = this;
    subscribe(*this, [self](int type) {
        if (self) self->UpdateVisibility(type);
    });
    UpdateVisibility(lastInputType());
}

// Ends only the updates. The graphics keep their last state until the next entry, when
// panelWillMoveIn() applies the type in use by then.
void ShowOnInputType::panelWillMoveOut() { unsubscribe(*this); }

void ShowOnInputType::UpdateVisibility(int inputType) {
    // For keyboard and gamepad the flag passed on is true only with overrideDisabledFeature.
    // Without it, a Controller prompt of style PSX still shows with a PlayStation pad, because a
    // named style ignores the flag, but one of style Any stays hidden. For mouse or touch the flag
    // is true.
    const bool allowed = styleAllows(controllerStyle, overrideDisabledFeature || !keysOrPad(inputType));
    const bool shown = inputType == static_cast<int>(showOnType) && allowed;
    for (const auto& graphic : graphics_)
        if (graphic) graphic->setEnabled(shown);
}

void InputTypeText::describe(engine::Type<InputTypeText>& type) {
    type.field<&InputTypeText::keyboardKey>("keyboardKey")
        .field<&InputTypeText::controllerKey>("controllerKey")
        .operation<&InputTypeText::panelWillMoveIn>("panelWillMoveIn")
        .operation<&InputTypeText::panelWillMoveOut>("panelWillMoveOut");
}

void InputTypeText::panelWillMoveIn() {
    engine::Ref<InputTypeText> self = this;
    subscribe(*this, [self](int type) {
        if (self) self->InputTypeChanged(type);
    });
    // Run at each entry, because changes of input made while the panel was away were not reported
    // to this component.
    InputTypeChanged(lastInputType());
}

void InputTypeText::panelWillMoveOut() { unsubscribe(*this); }

void InputTypeText::InputTypeChanged(int inputType) {
    auto* text = getComponent<LocalizedUIText>();
    if (!text) return;
    // The text's own key is saved before the first replacement and serves as the pointer wording
    // from then on. An optional is used so that even an empty key counts as saved.
    if (!pointerKey_) pointerKey_ = text->key;
    const std::string& wanted = inputType == static_cast<int>(InputType::Keyboard)     ? keyboardKey
                                : inputType == static_cast<int>(InputType::Controller) ? controllerKey
                                                                                       : *pointerKey_;
    // A device without a key of its own falls back on the pointer wording, so leaving keyboardKey
    // empty changes nothing for keyboard users.
    const std::string& key = wanted.empty() ? *pointerKey_ : wanted;
    // An equal key returns early, which spares the text a needless update. A text that is not
    // active takes the new key without being updated here.
    if (text->key == key) return;
    text->key = key;
    if (text->isActiveAndEnabled()) text->updateText();
}

// Shared by all guide icons and true at the start. It lets awake() use the guide's default icons
// until UpdateVisibility() has been given a keyboard or gamepad type.
bool& ShowOnInputTypeButtonGuide::useDefault() {
    struct Flag {
        bool on = true;
    };
    static engine::PerWorld<Flag> flag;
    return flag->on;
}

void ShowOnInputTypeButtonGuide::describe(engine::Type<ShowOnInputTypeButtonGuide>& type) {
    type.field<&ShowOnInputTypeButtonGuide::showOnType>("showOnType")
        .field<&ShowOnInputTypeButtonGuide::controllerStyle>("controllerStyle");
}

void ShowOnInputTypeButtonGuide::awake() {
    std::vector<engine::ui::Graphic*> found;
    sceneObject().getComponentsInChildren(found, true);
    graphics_.assign(found.begin(), found.end());
    engine::Ref<ShowOnInputTypeButtonGuide> self = this;
    subscribe(*this, [self](int type) {
        if (self) self->UpdateVisibility(type);
    });
    const ButtonGuide* guide = ButtonGuide::instance();
    // Without a guide in the world there are no default icons to ask for, so the last input type
    // is used even while the flag is on.
    const int start = useDefault() && guide ? static_cast<int>(guide->defaultIcons) : lastInputType();
    UpdateVisibility(start);
}

void ShowOnInputTypeButtonGuide::UpdateVisibility(int inputType) {
    // Mouse or touch leaves the icons as they are, in keeping with the guide's labels. It does not
    // clear the flag either.
    if (!keysOrPad(inputType)) return;
    useDefault() = false;
    // The flag is passed as true, so without an active gamepad the style does not matter and only
    // the type decides. With one, a named style must match it.
    const bool shown = inputType == static_cast<int>(showOnType) && styleAllows(controllerStyle, true);
    for (const auto& graphic : graphics_)
        if (graphic) graphic->setEnabled(shown);
}

// ---- Blinking prompts --------------------------------------------------------------------------

void SpriteAlternator::Frame::describe(engine::Type<Frame>& type) {
    type.field<&Frame::sprite>("sprite").field<&Frame::duration>("duration");
}

void SpriteAlternator::describe(engine::Type<SpriteAlternator>& type) {
    type.field<&SpriteAlternator::secondSprite>("secondSprite")
        .field<&SpriteAlternator::sequence>("sequence")
        .field<&SpriteAlternator::period>("period")
        .field<&SpriteAlternator::bias>("bias")
        .field<&SpriteAlternator::secondSpriteOnInputTypes>("secondSpriteOnInputTypes")
        .field<&SpriteAlternator::secondSpriteOnKeys>("secondSpriteOnKeys")
        .field<&SpriteAlternator::secondSpriteOnNavUp>("secondSpriteOnNavUp")
        .field<&SpriteAlternator::secondSpriteOnNavDown>("secondSpriteOnNavDown")
        .field<&SpriteAlternator::secondSpriteOnNavLeft>("secondSpriteOnNavLeft")
        .field<&SpriteAlternator::secondSpriteOnNavRight>("secondSpriteOnNavRight")
        .field<&SpriteAlternator::secondSpriteOnSubmit>("secondSpriteOnSubmit")
        .field<&SpriteAlternator::secondSpriteOnCancel>("secondSpriteOnCancel");
}

// Takes the image's present sprite as the first one, so this must run before showSprite() has
// replaced it. The total length is also summed only here, and a sequence changed later would no
// longer agree with it.
void SpriteAlternator::awake() {
    image = getComponent<engine::ui::Image>();
    if (image) firstSprite = image->sprite;
    totalSequenceLength = 0;
    for (const Frame& frame : sequence) totalSequenceLength += frame.duration;
}

bool SpriteAlternator::pressed() const {
    const engine::Input& input = engine::Input::current();
    // Names that do not parse as a key are skipped. Keys, pad controls and actions are
    // alternatives, and one held input is enough.
    for (const std::string& name : secondSpriteOnKeys)
        if (const auto key = engine::parseKey(name); key && input.key(*key)) return true;
    // The named pad controls are looked at only while a gamepad is active. The navigation, submit
    // and cancel actions below are tested either way.
    if (const engine::Pad* pad = input.activePad())
        for (const std::string& name : secondSpriteOnInputTypes)
            if (padControlHeld(input, *pad, name)) return true;
    return (secondSpriteOnNavUp &&
            actionHeld([](Actions& a) -> engine::Action& { return a.UINavigateUp; })) ||
           (secondSpriteOnNavDown &&
            actionHeld([](Actions& a) -> engine::Action& { return a.UINavigateDown; })) ||
           (secondSpriteOnNavLeft &&
            actionHeld([](Actions& a) -> engine::Action& { return a.UINavigateLeft; })) ||
           (secondSpriteOnNavRight &&
            actionHeld([](Actions& a) -> engine::Action& { return a.UINavigateRight; })) ||
           (secondSpriteOnSubmit && actionHeld([](Actions& a) -> engine::Action& { return a.UISubmit; })) ||
           (secondSpriteOnCancel && actionHeld([](Actions& a) -> engine::Action& { return a.UICancel; }));
}

void SpriteAlternator::showSprite(const engine::Ref<engine::TextureSource>& sprite) {
    // Assigns only when the sprite differs, as update() calls this again and again with the same
    // one. Without an image nothing happens.
    if (image && image->sprite.get() != sprite.get()) image->sprite = sprite;
}

// The phase stays below the sequence's length, so the walk ends on one of its frames.
void SpriteAlternator::update() {
    // World time, not time since enabling, sets the phase, so prompts with equal settings change
    // in step.
    const double now = world().time();
    // A held input outranks both the sequence and the blinking, and shows the second sprite until
    // it is let go.
    if (pressed()) return showSprite(secondSprite);
    // The two tests for more than zero guard the division by period and the remainder by the total
    // length. A sequence that fails them falls through to the simpler modes.
    if (!sequence.empty() && totalSequenceLength > 0 && period > 0) {
        // Durations are counted in units of period. With durations 1 and 2 and a period of 0.5,
        // time 2.25 gives 4.5, and the remainder by 3 is 1.5. That is past the first frame's 1, so
        // the second frame shows. The whole cycle takes 1.5 units of time.
        double phase = std::fmod(now / period, static_cast<double>(totalSequenceLength));
        std::size_t i = 0;
        while (i + 1 < sequence.size() && phase > sequence[i].duration) phase -= sequence[i++].duration;
        return showSprite(sequence[i].sprite);
    }
    // bias is the share of the period given to the first sprite: with a period of 2 and a bias of
    // 0.25, it shows for 0.5 and the second sprite for the remaining 1.5. A bias of 0 means no
    // blinking.
    if (bias != 0 && period > 0)
        return showSprite(std::fmod(now, period) < period * bias ? firstSprite : secondSprite);
    showSprite(firstSprite);
}

// Puts the first sprite back, so that a prompt disabled in the middle of a blink or a press is not
// left on another one.
void SpriteAlternator::onDisable() { showSprite(firstSprite); }

}  // namespace zorbly
