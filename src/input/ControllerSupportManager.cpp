/*
 * Turns raw device input into what the rest of the game asks for: the kind of input used last, the
 * state of the fire button and one navigation direction per frame. The action set lives from
 * onEnable to onDisable, and outside that span the fire and discrete queries answer false. While
 * enabled, a routine samples the set every frame, tells subscribers when the kind of input
 * changes, and then records it in LastInputType. The fire and navigation queries read that field,
 * so a caller that runs before the routine in a frame still sees the previous frame's kind.
 */
#include "input/ControllerSupportManager.hpp"

#include <algorithm>
#include <cmath>

#include "config/ConfigurationController.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/UIActionFeed.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/events/GraphicRaycaster.hpp"
#include "engine/ui/events/UIInputModule.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "input/InputNeighbours.hpp"
#include "tools/exhibition/AttractMode.hpp"

namespace zorbly {

ENGINE_REGISTER(ControllerSupportManager);

void ControllerSupportManager::describe(engine::Type<ControllerSupportManager>& type) {
    // The strings are the registered names and are separate from the C++ identifiers, so renaming
    // a member does not rename what is registered here.
    type.field<&ControllerSupportManager::InputModule>("InputModule")
        .field<&ControllerSupportManager::arcadeFireKey>("arcadeFireKey")
        .field<&ControllerSupportManager::arcadeUpKey>("arcadeUpKey")
        .field<&ControllerSupportManager::arcadeDownKey>("arcadeDownKey")
        .field<&ControllerSupportManager::arcadeLeftKey>("arcadeLeftKey")
        .field<&ControllerSupportManager::arcadeRightKey>("arcadeRightKey")
        .field<&ControllerSupportManager::autoFireStartDelay>("autoFireStartDelay")
        .field<&ControllerSupportManager::scrollWheelEventInterval>("scrollWheelEventInterval")
        .field<&ControllerSupportManager::raycaster>("raycaster")
        .operation<&ControllerSupportManager::bootstrapDidComplete>("bootstrapDidComplete")
        .operation<&ControllerSupportManager::SetFireButtonMode>("SetFireButtonMode");
}

void ControllerSupportManager::awake() {
    ControllerIsPluggedIn = false;
    LastInputType = InputType::MouseOrTouch;
    LastNonMouseInputType = InputType::Keyboard;
}

void ControllerSupportManager::onEnable() {
    actions_ = std::make_unique<InputModuleActions>();
    bindDefaults();
    if (InputModule) {
        // The module is given addresses inside the set owned by actions_, so they are valid only
        // until onDisable resets it.
        InputModule->submitAction = &actions_->UISubmit;
        InputModule->cancelAction = &actions_->UICancel;
        InputModule->moveAction = &actions_->Fly;  // the fly keys move the selection, as players expect
    }
    // The routine reads actions_ without testing it, so the set must exist before this starts.
    everyFrame_ = startRoutine(everyFrame());
    // A setting that was never stored counts as 0, plain fire. One stored value serves both the
    // keyboard and the gamepad flag.
    const bool reversed = engine::World::current().platform().settings->getInt("ReverseFire", 0) == 1;
    reverseFireGamepadButton = reverseFireKey = reversed;
}

void ControllerSupportManager::onDisable() {
    // The module's pointers are withdrawn before the set they point into is destroyed.
    if (InputModule) {
        InputModule->submitAction = nullptr;
        InputModule->cancelAction = nullptr;
        InputModule->moveAction = nullptr;
    }
    actions_.reset();
    stopRoutine(everyFrame_);
}

void ControllerSupportManager::addInputTypeChanged(const engine::Ref<engine::Object>& owner,
                                                   InputTypeChangedDelegate callback) {
    inputTypeChanged_.push_back({owner, std::move(callback)});
}

void ControllerSupportManager::removeInputTypeChanged(const engine::Ref<engine::Object>& owner) {
    // Removes every entry of the owner, so an owner that subscribed twice loses both callbacks.
    std::erase_if(inputTypeChanged_, [&](const Subscriber& s) { return s.owner == owner; });
}

engine::Routine ControllerSupportManager::everyFrame() {
    for (;;) {
        checkPluggedIn();
        const InputType type = inputTypeFromActions();
        // The search is repeated each frame until a raycaster turns up, because one may appear
        // after this object is enabled.
        if (!raycaster) raycaster = engine::World::current().findObjectOfType<engine::ui::GraphicRaycaster>();
        followPointerInput(type);
        if (LastInputType != type) announce(type);
        LastInputType = type;
        // Mouse or touch input leaves this untouched, so it still names the last key or pad device
        // while the pointer is in use.
        if (type != InputType::MouseOrTouch) LastNonMouseInputType = type;
        noteInputActivity();
        co_await engine::endOfFrame();
        // Taken at the end of the frame, so during the next frame navDirectionChanged compares
        // that frame's direction with this one. Taken any earlier, it would equal the current
        // direction and hide the change from later callers.
        lastNavDirection = currentNavDirection();
        co_await engine::nextFrame();
    }
}

void ControllerSupportManager::checkPluggedIn() {
    const double now = engine::World::current().realtimeSinceStartup();
    // Looks at the pads at most once in five real seconds: after a check at 12.0 the next comes at
    // 17.0 or later. The time starts at minus infinity, so the first call always checks.
    if (now - lastControllerCheckTime < 5) return;
    lastControllerCheckTime = now;
    // The devices' own list names the keyboard and the mouse first; the pads are read in place.
    ControllerIsPluggedIn = std::ranges::any_of(engine::Input::current().pads(), [](const engine::Pad& pad) {
        // A connected device whose name contains "keyboard" or "mouse", in any letter case, does
        // not count as a controller.
        return pad.connected && !Tarnwick::AsciiCase::containsIgnoringCase(pad.name, "keyboard") &&
               !Tarnwick::AsciiCase::containsIgnoringCase(pad.name, "mouse");
    });
}

ControllerSupportManager::InputType ControllerSupportManager::inputTypeFromActions() const {
    switch (actions_->lastInputKind()) {
        case engine::InputKind::key:
            return InputType::Keyboard;
        case engine::InputKind::pad:
            return InputType::Controller;
        // Every kind other than a key or a pad ends up here, so the pointer is the fallback.
        default:
            return InputType::MouseOrTouch;
    }
}

void ControllerSupportManager::followPointerInput(InputType type) {
    const bool allowMouse = type == InputType::MouseOrTouch;
    if (raycaster) raycaster->setEnabled(allowMouse);
    // Without an assigned InputModule the current UI module is used instead, and with neither only
    // the raycaster is switched.
    engine::ui::UIInputModule* module = InputModule ? InputModule->getComponent<engine::ui::UIInputModule>()
                                                    : engine::ui::UIInputModule::current();
    if (!module) return;
    // The old flag has to be read before it is overwritten below: it limits the clearing to the
    // frame in which the pointer gives way to keys or pad, instead of repeating it every frame.
    if (!allowMouse && module->allowMouseInput()) module->clearPointerSelection();
    module->setAllowMouseInput(allowMouse);
}

// Subscribers hear of the change before LastInputType takes the new value.
void ControllerSupportManager::announce(InputType type) {
    // Iterates over a copy, so a callback may add or remove subscribers without breaking the loop.
    // One removed during the round is still called in it. Entries whose owner is gone are skipped
    // but stay in the list.
    const std::vector<Subscriber> subscribers = inputTypeChanged_;
    for (const Subscriber& subscriber : subscribers)
        if (subscriber.owner) subscriber.callback(type);
}

void ControllerSupportManager::noteInputActivity() {
    // The tick grows with new input, so attract mode is stopped once per new tick and not on every
    // frame.
    if (actions_->inputTick() > prevInputTick) {
        prevInputTick = actions_->inputTick();
        AttractMode::Stop();
    }
    engine::World& world = engine::World::current();
    if (engine::Input::current().wheel().y != 0) lastScrollWheelEventTime = world.time();
    // Written only while the axis is off zero, so after release the flag still tells how the last
    // movement was made. The navigation flag below works the same way.
    if (actions_->Fly.value() != engine::Vector2{}) lastFlyWasDiscrete = discreteFly();
    if (actions_->UINavigate.value() != engine::Vector2{}) lastUINavWasDiscrete = discreteUINav();
}

ControllerSupportManager::NavDirection ControllerSupportManager::currentNavDirection() {
    const std::int64_t frame = engine::World::current().frameCount();
    // The first call in a frame settles the direction and later calls return the same one, so all
    // callers agree. Without an action set the last known direction is returned.
    if (frame == lastNavCheckFrame || !actions_) return currentNavDirection_;
    lastNavCheckFrame = frame;
    engine::Vector2 v = actions_->UINavigate.value();
    if (!input::scrollPanelActive()) v = v + actions_->Scroll.value();
    // On the keyboard the fly keys step in when the navigation vector is shorter than 0.5, tested
    // as a square against 0.25. For example (0.3, 0.3) gives 0.18, so Fly is used.
    if (LastInputType == InputType::Keyboard && v.x * v.x + v.y * v.y < 0.25f) v = actions_->Fly.value();
    const float ax = std::abs(v.x);
    const float ay = std::abs(v.y);
    NavDirection direction = NavDirection::none;
    // One axis must pass 0.5 and also exceed the other. (0.6, 0.8) is up, while an exact diagonal
    // such as (0.7, 0.7) matches no branch and gives none.
    if (v.y > 0.5f && ay > ax)
        direction = NavDirection::up;
    else if (v.y < -0.5f && ay > ax)
        direction = NavDirection::down;
    else if (ax > ay && v.x < -0.5f)
        direction = NavDirection::left;
    else if (ax > ay && v.x > 0.5f)
        direction = NavDirection::right;
    currentNavDirection_ = direction;
    return direction;
}

bool ControllerSupportManager::discreteUINav() const {
    if (!actions_) return false;
    const InputModuleActions& a = *actions_;
    return a.UIDiscreteLeft.isHeld() || a.UIDiscreteRight.isHeld() || a.UIDiscreteUp.isHeld() ||
           a.UIDiscreteDown.isHeld();
}

bool ControllerSupportManager::discreteFly() const {
    if (!actions_) return false;
    const InputModuleActions& a = *actions_;
    return a.FlyDiscreteLeft.isHeld() || a.FlyDiscreteRight.isHeld() || a.FlyDiscreteUp.isHeld() ||
           a.FlyDiscreteDown.isHeld();
}

bool ControllerSupportManager::usingScrollWheel() const {
    // With the default interval of 0.3, a wheel turn at 10.0 game seconds keeps this true until
    // about 10.3.
    return engine::World::current().time() < lastScrollWheelEventTime + scrollWheelEventInterval;
}

bool ControllerSupportManager::reversedFor(InputType type) const {
    // Any kind but Controller takes the keyboard flag, so the fire queries sort out mouse or touch
    // before they ask.
    return type == InputType::Controller ? reverseFireGamepadButton : reverseFireKey;
}

// Asks for the last key or pad device, so the answer can be true under the mouse, when the fire
// queries themselves ignore reversal.
bool ControllerSupportManager::fireIsReversed() const { return reversedFor(LastNonMouseInputType); }

// Under mouse or touch the plain states answer: the guns follow the finger, never reversed fire.
bool ControllerSupportManager::fireWasPressed() const {
    if (!actions_) return false;
    const engine::Action& fire = actions_->Fire;
    if (LastInputType == InputType::MouseOrTouch || !reversedFor(LastInputType)) return fire.wasPressed();
    // Reversed fire runs while the button is up, so letting go is what begins it.
    return fire.wasReleased();
}

bool ControllerSupportManager::fireIsPressed() const {
    if (!actions_) return false;
    const engine::Action& fire = actions_->Fire;
    if (LastInputType == InputType::MouseOrTouch || !reversedFor(LastInputType)) return fire.isHeld();
    // With reversed fire an untouched button reads as firing, and holding it down pauses the guns.
    return !fire.isHeld();
}

bool ControllerSupportManager::fireWasReleased() const {
    if (!actions_) return false;
    const engine::Action& fire = actions_->Fire;
    if (LastInputType == InputType::MouseOrTouch || !reversedFor(LastInputType)) return fire.wasReleased();
    // The counterpart of fireWasPressed: under reversed fire, pushing the button down ends the
    // firing.
    return fire.wasPressed();
}

void ControllerSupportManager::SetFireButtonMode(bool reversed) {
    reverseFireGamepadButton = reverseFireKey = reversed;
    // Stored under the name that onEnable reads, so the choice is picked up again at the next
    // enabling.
    engine::World::current().platform().settings->setInt("ReverseFire", reversed ? 1 : 0);
}

void ControllerSupportManager::bootstrapDidComplete() {
    // The keys are added to the live set, so this has no effect while the manager is disabled. A
    // set built by a later onEnable does not carry them over.
    if (!ConfigurationController::DazMode() || !actions_) return;
    Tarnwick::VDebug::Log("Adding DAZ arcade keys");
    InputModuleActions& a = *actions_;
    a.Fire.addBinding(engine::Binding::of(arcadeFireKey));
    // The same key fires and confirms in menus, so it sits on two actions at once.
    a.UISubmit.addBinding(engine::Binding::of(arcadeFireKey));
    a.FlyUp.addBinding(engine::Binding::of(arcadeUpKey));
    a.FlyDown.addBinding(engine::Binding::of(arcadeDownKey));
    a.FlyLeft.addBinding(engine::Binding::of(arcadeLeftKey));
    a.FlyRight.addBinding(engine::Binding::of(arcadeRightKey));
}

}  // namespace zorbly
