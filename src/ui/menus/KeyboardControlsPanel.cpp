/*
 * Shows which key is bound to each of the five flight actions and lets the player change them. A
 * Rebind method for one direction or for fire passes its action, label and highlight to Rebind,
 * which marks the label as waiting and asks the input actions for a new key. Whether a key arrives
 * or the wait is cancelled, ReleaseWait restores the display. Back navigation is suppressed from
 * the start of the wait until the frame after it ends.
 */
#include "ui/menus/KeyboardControlsPanel.hpp"

#include "engine/input/Action.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "input/ControllerSupportManager.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/navigation/InputLink.hpp"
#include "ui/navigation/PanelUINavigation.hpp"

namespace zorbly {

using Actions = ControllerSupportManager::InputModuleActions;
using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

ENGINE_REGISTER(KeyboardControlsPanel);

// The five key labels are marked required. The navigation and the highlights are not, so the code
// tests those before each use.
void KeyboardControlsPanel::describe(engine::Type<KeyboardControlsPanel>& type) {
    type.field<&KeyboardControlsPanel::panelNav>("panelNav")
        .field<&KeyboardControlsPanel::upKey>("upKey", engine::required)
        .field<&KeyboardControlsPanel::downKey>("downKey", engine::required)
        .field<&KeyboardControlsPanel::leftKey>("leftKey", engine::required)
        .field<&KeyboardControlsPanel::rightKey>("rightKey", engine::required)
        .field<&KeyboardControlsPanel::fireKey>("fireKey", engine::required)
        .field<&KeyboardControlsPanel::upHighlight>("upHighlight")
        .field<&KeyboardControlsPanel::downHighlight>("downHighlight")
        .field<&KeyboardControlsPanel::leftHighlight>("leftHighlight")
        .field<&KeyboardControlsPanel::rightHighlight>("rightHighlight")
        .field<&KeyboardControlsPanel::fireHighlight>("fireHighlight")
        .field<&KeyboardControlsPanel::blinkInterval>("blinkInterval")
        .operation<&KeyboardControlsPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&KeyboardControlsPanel::panelWillMoveOut>("panelWillMoveOut")
        .operation<&KeyboardControlsPanel::RebindUp>("RebindUp")
        .operation<&KeyboardControlsPanel::RebindDown>("RebindDown")
        .operation<&KeyboardControlsPanel::RebindLeft>("RebindLeft")
        .operation<&KeyboardControlsPanel::RebindRight>("RebindRight")
        .operation<&KeyboardControlsPanel::RebindFire>("RebindFire");
}

// Gives the arrow keys readable names with a space; other keys keep the engine's own name. This is
// display text, not the name used to build localization keys.
std::string KeyboardControlsPanel::KeyToString(engine::Key key) {
    switch (key) {
        case engine::Key::LeftArrow:
            return "Left arrow";
        case engine::Key::RightArrow:
            return "Right arrow";
        case engine::Key::UpArrow:
            return "Up arrow";
        case engine::Key::DownArrow:
            return "Down arrow";
        default:
            return std::string(engine::keyName(key));
    }
}

namespace {

/// The key's name as the player reads it: the language's word for it where the table has one
/// ("KEY_NAME_" and the key's vocabulary name), else the name the panel gives it.
std::string shownName(engine::Key key) {
    return TextFormat::localizedOr("KEY_NAME_" + std::string(engine::keyName(key)),
                                   KeyboardControlsPanel::KeyToString(key));
}

// Looked up afresh on each call, and null when either the manager or its player actions are
// absent, so callers need a single test.
Actions* playerActions() {
    ControllerSupportManager* controls = controllerSupport();
    return controls ? controls->PlayerActions() : nullptr;
}

void showKey(engine::ui::Text* text, Actions& actions, engine::Action& action) {
    // Bindings are keyed by the address of the action, so the caller must pass the action object
    // itself and not a copy. An action without a binding leaves its label unchanged.
    auto found = actions.currentKeys.find(&action);
    if (text && found != actions.currentKeys.end()) text->setText(shownName(found->second));
}

}  // namespace

// Reads the bindings again on every move-in, so changes made while the panel was away are shown.
void KeyboardControlsPanel::panelWillMoveIn() {
    Actions* actions = playerActions();
    if (!actions) return;
    showKey(upKey.get(), *actions, actions->FlyUp);
    showKey(downKey.get(), *actions, actions->FlyDown);
    showKey(leftKey.get(), *actions, actions->FlyLeft);
    showKey(rightKey.get(), *actions, actions->FlyRight);
    showKey(fireKey.get(), *actions, actions->Fire);
}

void KeyboardControlsPanel::RebindUp() {
    if (Actions* a = playerActions()) Rebind(a->FlyUp, upKey.get(), upHighlight.get());
}
void KeyboardControlsPanel::RebindDown() {
    if (Actions* a = playerActions()) Rebind(a->FlyDown, downKey.get(), downHighlight.get());
}
void KeyboardControlsPanel::RebindLeft() {
    if (Actions* a = playerActions()) Rebind(a->FlyLeft, leftKey.get(), leftHighlight.get());
}
void KeyboardControlsPanel::RebindRight() {
    if (Actions* a = playerActions()) Rebind(a->FlyRight, rightKey.get(), rightHighlight.get());
}
void KeyboardControlsPanel::RebindFire() {
    if (Actions* a = playerActions()) Rebind(a->Fire, fireKey.get(), fireHighlight.get());
}

void KeyboardControlsPanel::Rebind(engine::Action& action, engine::ui::Text* keyText,
                                   engine::SceneObject* highlight) {
    VDebug::Log("[KEYBOARD CONTROLS] Rebinding " + action.name());
    if (keyText) keyText->setText("??");
    if (highlight) highlight->setActive(true);
    // Set before the wait begins, so that Escape can cancel it without also navigating back.
    if (panelNav) panelNav->suppressBackNavigation = true;
    // The callbacks may run after the panel or its objects are gone, so they hold references that
    // can be tested instead of the raw pointers passed in.
    engine::Ref<engine::ui::Text> text = keyText;
    engine::Ref<engine::SceneObject> mark = highlight;
    if (keyText) startRoutine(blink(keyText->objectRef()));
    engine::Ref<KeyboardControlsPanel> self = this;
    // Used below without a null test: the methods that call Rebind have just obtained the action
    // from the same lookup.
    Actions* actions = playerActions();
    engine::Action* rebound = &action;
    actions->RebindKey(
        action,
        [self, mark, text](engine::Key key) {
            if (self) self->ReleaseWait(mark, text, key);
        },
        [self, mark, text, rebound] {
            Actions* all = playerActions();
            if (!self || !all) return;
            auto found = all->currentKeys.find(rebound);
            self->ReleaseWait(mark, text,
                              found != all->currentKeys.end() ? found->second : engine::Key::None);
        });
}

// Back navigation stays suppressed to the end of the frame, so the Escape that cancelled the
// wait does not also leave the screen.
void KeyboardControlsPanel::ReleaseWait(engine::Ref<engine::SceneObject> highlight,
                                        engine::Ref<engine::ui::Text> keyText, engine::Key key) {
    VDebug::Log(
        "[KEYBOARD CONTROLS] Release wait on: " + (keyText ? keyText->sceneObject().name() : std::string()) +
        "; set key: " + std::string(engine::keyName(key)));
    // Ends the blinking before the label is touched; otherwise the routine could hide it again. It
    // may have stopped in its hidden half, which is why the label is also set active below.
    stopAllRoutines();
    if (keyText) {
        keyText->setText(shownName(key));
        keyText->sceneObject().setActive(true);
    }
    if (highlight) highlight->setActive(false);
    if (!panelNav) return;
    engine::Ref<PanelUINavigation> nav = panelNav;
    // Scheduled after stopAllRoutines, so that call cannot drop it. The navigation is captured by
    // its own reference and tested again, as a frame passes in between.
    AnimationHelper::playOnNextFrame(*this, [nav] {
        if (nav) nav->suppressBackNavigation = false;
    });
}

engine::Routine KeyboardControlsPanel::blink(engine::Ref<engine::SceneObject> target) {
    for (;;) {
        co_await engine::WaitSeconds{blinkInterval};
        if (target) target->setActive(false);
        co_await engine::WaitSeconds{blinkInterval};
        if (target) target->setActive(true);
    }
}

}  // namespace zorbly
