/*
 * Creates the game's input actions and binds pad, keyboard and mouse controls to them. Flying and
 * firing use keys the player can change, held in currentKeys, while the menu actions use fixed
 * keys. bindDefaults fills that map with defaults, lets readStoredKeys replace them from the
 * settings and only then makes the bindings, so the order of these steps matters. One control may
 * serve several actions, such as Space for both submitting and firing by default.
 */
#include "input/ControllerSupportManager.hpp"

#include "engine/input/Binding.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

using engine::Action;
using engine::Binding;
using engine::Key;
using engine::MouseDirection;
using engine::PadButton;
using engine::PadControl;

// Members are initialised in the order the class declares them, not in the order written here. The
// two-axis actions take the single directions as arguments, so those must be declared before Fly,
// UINavigate and Scroll. The directions are passed as left, right, down, up.
ControllerSupportManager::InputModuleActions::InputModuleActions()
    : UISubmit(add("Submit")),
      UICancel(add("Cancel")),
      UISpecial(add("Special")),
      Menu(add("Menu")),
      ShowInfo(add("Show Info")),
      FlyLeft(add("Fly Left")),
      FlyRight(add("Fly Right")),
      FlyUp(add("Fly Up")),
      FlyDown(add("Fly Down")),
      UINavigateLeft(add("UI Navigate Left")),
      UINavigateRight(add("UI Navigate Right")),
      UINavigateUp(add("UI Navigate Up")),
      UINavigateDown(add("UI Navigate Down")),
      ScrollLeft(add("Scroll Left")),
      ScrollRight(add("Scroll Right")),
      ScrollUp(add("Scroll Up")),
      ScrollDown(add("Scroll Down")),
      FlyAnalogLeft(add("Fly Analog Left")),
      FlyAnalogRight(add("Fly Analog Right")),
      UIAnalogLeft(add("UI Analog Left")),
      UIAnalogRight(add("UI Analog Right")),
      FlyDiscreteLeft(add("Fly Discrete Left")),
      FlyDiscreteRight(add("Fly Discrete Right")),
      FlyDiscreteUp(add("Fly Discrete Up")),
      FlyDiscreteDown(add("Fly Discrete Down")),
      UIDiscreteLeft(add("UI Discrete Left")),
      UIDiscreteRight(add("UI Discrete Right")),
      UIDiscreteUp(add("UI Discrete Up")),
      UIDiscreteDown(add("UI Discrete Down")),
      PrevSection(add("Previous Section")),
      NextSection(add("Next Section")),
      Fly(addTwoAxis("Fly", FlyLeft, FlyRight, FlyDown, FlyUp)),
      UINavigate(addTwoAxis("UI Navigate", UINavigateLeft, UINavigateRight, UINavigateDown, UINavigateUp)),
      Scroll(addTwoAxis("Scroll", ScrollLeft, ScrollRight, ScrollDown, ScrollUp)),
      Fire(add("Fire")),
      MouseLeft(add("Mouse Left")),
      MouseRight(add("Mouse Right")),
      MouseUp(add("Mouse Up")),
      MouseDown(add("Mouse Down")) {}

// Tells whether another changeable action holds the key; the action's own key doesn't count. With
// the defaults, Space is taken when asked for FlyUp but not when asked for Fire. Only keys in
// currentKeys are looked at, so a fixed menu key such as Tab is not reported.
bool ControllerSupportManager::InputModuleActions::keyIsTaken(const Action& action, Key key) const {
    for (const auto& [other, otherKey] : currentKeys)
        if (other != &action && otherKey == key) return true;
    return false;
}

namespace {

// Adds to what the action already has and removes nothing, so it can't be used alone to replace a
// binding.
void bind(Action& action, std::initializer_list<Binding> bindings) {
    for (const Binding& binding : bindings) action.addBinding(binding);
}

}  // namespace

// Needs actions_ to exist already, since it is dereferenced at once.
void ControllerSupportManager::bindDefaults() {
    InputModuleActions& a = *actions_;
    bind(a.UISubmit, {Binding::of(PadButton::face1), Binding::of(Key::Return), Binding::of(Key::Space)});
    bind(a.UICancel, {Binding::of(PadButton::face2)});
    bind(a.UISpecial, {Binding::of(PadButton::face3), Binding::of(Key::Tab)});
    bind(a.Menu,
         {Binding::of(PadButton::start), Binding::of(PadButton::menu), Binding::of(PadButton::options)});
    bind(a.ShowInfo, {Binding::of(PadButton::face4), Binding::of(Key::I)});
    // The assignment replaces the whole map, so keys from before don't survive it; stored ones
    // come back through readStoredKeys.
    a.currentKeys = {{&a.FlyUp, Key::UpArrow},
                     {&a.FlyDown, Key::DownArrow},
                     {&a.FlyLeft, Key::LeftArrow},
                     {&a.FlyRight, Key::RightArrow},
                     {&a.Fire, Key::Space}};
    // Must stand between the defaults and the first use of key() below: earlier, its results would
    // be overwritten, and later, the bindings would still carry the default keys.
    readStoredKeys();
    // Works only for the five actions in the map, as at() throws for others. It reads the key at
    // the moment of the call, so a later change to the map doesn't alter a binding made here.
    auto key = [&](Action& action) { return Binding::of(a.currentKeys.at(&action)); };
    bind(a.FlyUp, {Binding::of(PadControl::leftStickUp), Binding::of(PadButton::dpadUp), key(a.FlyUp)});
    bind(a.FlyDown,
         {Binding::of(PadControl::leftStickDown), Binding::of(PadButton::dpadDown), key(a.FlyDown)});
    bind(a.FlyLeft,
         {Binding::of(PadControl::leftStickLeft), Binding::of(PadButton::dpadLeft), key(a.FlyLeft)});
    // The analog actions take both sticks and no key or d-pad, while the discrete ones take the
    // d-pad and the key, so a reader can tell a graded tilt from a plain press.
    bind(a.FlyAnalogLeft, {Binding::of(PadControl::leftStickLeft), Binding::of(PadControl::rightStickLeft)});
    // The key is looked up under FlyLeft, because the discrete action has no entry of its own;
    // this way both follow the same player's choice.
    bind(a.FlyDiscreteLeft, {Binding::of(PadButton::dpadLeft), key(a.FlyLeft)});
    bind(a.FlyRight,
         {Binding::of(PadControl::leftStickRight), Binding::of(PadButton::dpadRight), key(a.FlyRight)});
    bind(a.FlyAnalogRight,
         {Binding::of(PadControl::leftStickRight), Binding::of(PadControl::rightStickRight)});
    bind(a.FlyDiscreteRight, {Binding::of(PadButton::dpadRight), key(a.FlyRight)});
    bind(a.FlyDiscreteUp, {Binding::of(PadButton::dpadUp), key(a.FlyUp)});
    bind(a.FlyDiscreteDown, {Binding::of(PadButton::dpadDown), key(a.FlyDown)});
    // The menu directions name the arrow keys outright instead of using key(), so the menus can
    // still be steered by arrows after the flying keys are changed.
    bind(a.UINavigateUp,
         {Binding::of(PadControl::leftStickUp), Binding::of(PadButton::dpadUp), Binding::of(Key::UpArrow)});
    bind(a.UINavigateDown, {Binding::of(PadControl::leftStickDown), Binding::of(PadButton::dpadDown),
                            Binding::of(Key::DownArrow)});
    bind(a.UINavigateLeft, {Binding::of(PadControl::leftStickLeft), Binding::of(PadButton::dpadLeft),
                            Binding::of(Key::LeftArrow)});
    // Only the left stick steers menus; the right one is kept for the scroll actions below.
    bind(a.UIAnalogLeft, {Binding::of(PadControl::leftStickLeft)});
    bind(a.UIDiscreteLeft, {Binding::of(PadButton::dpadLeft), Binding::of(Key::LeftArrow)});
    bind(a.UINavigateRight, {Binding::of(PadControl::leftStickRight), Binding::of(PadButton::dpadRight),
                             Binding::of(Key::RightArrow)});
    bind(a.UIAnalogRight, {Binding::of(PadControl::leftStickRight)});
    bind(a.UIDiscreteRight, {Binding::of(PadButton::dpadRight), Binding::of(Key::RightArrow)});
    bind(a.UIDiscreteUp, {Binding::of(PadButton::dpadUp), Binding::of(Key::UpArrow)});
    bind(a.UIDiscreteDown, {Binding::of(PadButton::dpadDown), Binding::of(Key::DownArrow)});
    bind(a.ScrollUp, {Binding::of(PadControl::rightStickUp)});
    bind(a.ScrollDown, {Binding::of(PadControl::rightStickDown)});
    bind(a.ScrollLeft, {Binding::of(PadControl::rightStickLeft)});
    bind(a.ScrollRight, {Binding::of(PadControl::rightStickRight)});
    bind(a.PrevSection, {Binding::of(PadButton::leftBumper), Binding::of(PadControl::leftTrigger),
                         Binding::of(Key::LeftBracket)});
    bind(a.NextSection, {Binding::of(PadButton::rightBumper), Binding::of(PadControl::rightTrigger),
                         Binding::of(Key::RightBracket)});
    // Nearly any pad button fires, including face1 and face2, which also submit and cancel. The
    // keyboard has just the one changeable key.
    bind(a.Fire, {Binding::of(PadButton::face1), Binding::of(PadButton::face2), Binding::of(PadButton::face3),
                  Binding::of(PadButton::face4), Binding::of(PadButton::leftBumper),
                  Binding::of(PadControl::leftTrigger), Binding::of(PadButton::rightBumper),
                  Binding::of(PadControl::rightTrigger), key(a.Fire)});
    bind(a.MouseUp, {Binding::of(MouseDirection::up)});
    bind(a.MouseDown, {Binding::of(MouseDirection::down)});
    bind(a.MouseLeft, {Binding::of(MouseDirection::left)});
    bind(a.MouseRight, {Binding::of(MouseDirection::right)});
    listenOptions();
}

// Replaces entries only for the five changeable actions, which bindDefaults has already given
// defaults. If the settings hold a valid key for FlyUp alone, the other four keep theirs.
void ControllerSupportManager::readStoredKeys() {
    const engine::StoredSettings& settings = *engine::World::current().platform().settings;
    InputModuleActions& a = *actions_;
    // A stored name that is no key keeps the default.
    for (Action* action : {&a.FlyUp, &a.FlyDown, &a.FlyLeft, &a.FlyRight, &a.Fire})
        if (auto key = engine::storedKey(settings, keySettingName(*action))) a.currentKeys[action] = *key;
}

}  // namespace zorbly
