/*
 * Turns queued input events into the button, pointer, touch and gamepad state of one frame.
 * beginFrame drives it: the last frame's changes are cleared, the mouse control may queue a
 * pointer position, events are applied from the front until one declines, then the action sets
 * update and the interface is fed. An apply step that returns false has changed nothing, so its
 * event stays at the front for the next frame and everything behind it waits too. The steps fill
 * pointers_ for feedInterface, while tapStarts_ and lastTap_ carry tap counts from one touch to
 * the next.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/ActionSet.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/events/UIInputModule.hpp"

namespace engine {

namespace {
PerWorld<Input> idleInput;

void newFrame(ButtonState& button) { button.pressed = button.released = false; }

/// Keeps Shift held while either shift key is.
void follow(ButtonState& both, bool held) {
    if (held == both.held) return;
    // When the shared state already changed in this frame, press() or release() declines and only
    // held is corrected. If LeftShift goes up and RightShift down in one frame, Shift ends held
    // with released set but not pressed.
    if (!(held ? both.press() : both.release())) both.held = held;
}

// Inches become pixels, so a tap covers the same distance on any screen: 0.25 inches at 160 dpi is
// 40 pixels.
float tapPixels(float inches) { return inches * Screen::current().dpi; }
}  // namespace

std::string_view styleName(DeviceStyle style) {
    // Indexed by the value of DeviceStyle, so the order here must follow the enumeration.
    constexpr std::string_view names[] = {"Keyboard", "Mouse",       "Xbox 360",
                                          "Xbox One", "PlayStation", "Gamepad"};
    return names[static_cast<std::size_t>(style)];
}

// True means the event is dealt with, even when it had no effect; false means it must be offered
// again next frame. A press, release and press queued together therefore take three frames.
bool ButtonState::press() {
    if (held) return true;  // a repeat
    if (changed()) return false;
    held = pressed = true;
    return true;
}

bool ButtonState::release() {
    if (!held) return true;
    if (changed()) return false;
    held = false;
    released = true;
    return true;
}

Input::~Input() {
    // The sets keep a pointer back to this input, which would dangle once it is gone.
    for (ActionSet* set : sets_) set->input_ = nullptr;
}

Input& Input::current() {
    World& world = World::current();
    if (Input* input = world.system<Input>()) return *input;
    return idleInput.in(world);
}

void Input::setMouseControl(std::shared_ptr<MouseControl> control) {
    control_ = std::move(control);
    if (!control_) return;
    // A new control is brought up to date at once, so settings made before it was attached still
    // reach the pointer.
    control_->setCursorVisible(cursorVisible_);
    control_->setConfined(confined_);
    control_->setRelative(relative_);
}

void Input::beginFrame() {
    startFrame();
    // Polled before the loop, so a position queued here can still count in this frame, behind the
    // events already waiting.
    if (control_) control_->poll(events_);
    while (!events_.empty() && apply(events_.front())) events_.pop();
    for (ActionSet* set : sets_) set->update();
    feedInterface();
}

/// Each event goes to the module found anew, since a handler may switch modules; a handler's
/// failure is logged like any callback's and the rest still go.
void Input::feedInterface() const {
    auto send = [](auto&& call) {
        ui::UIInputModule* module = ui::UIInputModule::current();
        if (!module) return;
        try {
            call(*module);
        } catch (...) {
            World::current().reportFailure(module, std::current_exception());
        }
    };
    for (const PointerInput& p : pointers_) {
        if (p.kind == PointerInput::Kind::down) send([&p](auto& m) { m.pointerDown(p.pointer, p.position); });
        if (p.kind == PointerInput::Kind::move) send([&p](auto& m) { m.pointerMove(p.pointer, p.position); });
        if (p.kind == PointerInput::Kind::up) send([&p](auto& m) { m.pointerUp(p.pointer, p.position); });
    }
    // Sent once after the pointer events, with the sum of the frame's wheel steps and the last
    // mouse position.
    if (wheel_ != Vector2{}) send([this](auto& m) { m.scroll(mousePosition_, wheel_); });
}

void Input::applicationPaused(bool paused) {
    // Queued rather than applied, so the releases show up as ordinary changes in the next
    // beginFrame.
    if (paused) events_.focusLost();
}

void Input::startFrame() {
    for (ButtonState& key : keys_) newFrame(key);
    for (ButtonState& button : mouse_) newFrame(button);
    // An unplugged pad was kept through the last frame so that readers could see its buttons
    // released; now it goes.
    std::erase_if(pads_, [](const Pad& pad) { return !pad.connected; });
    for (Pad& pad : pads_)
        for (ButtonState& button : pad.buttons) newFrame(button);
    // Finished touches must leave before the loop below, which would overwrite the phase that
    // marks them.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;
    });
    for (Touch& touch : touches_) touch.phase = TouchPhase::stationary, touch.delta = {};
    mouseDelta_ = wheel_ = {};
    pointers_.clear();
    typed_.clear();
    mouseOrTouchUsed_ = false;
}

// Returns false to keep the event queued. A step that can decline must do so before it changes any
// state, since the same event is applied again later.
bool Input::apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::key:
            return applyKey(event);
        case Kind::mouseButton:
            return applyMouseButton(event);
        case Kind::touch:
            return applyTouch(event);
        case Kind::padButton:
            return applyPadButton(event);
        case Kind::padRemoved:
            return removePad(event.device);
        case Kind::focusLost:
            return releaseAll();
        case Kind::mouseMoved:
            applyMouseMoved(event);
            break;
        case Kind::padAdded:
            addPad(event);
            break;
        case Kind::padAxis:
            applyPadAxis(event);
            break;
        case Kind::wheel:
            wheel_ += event.position, mouseOrTouchUsed_ = true;
            break;
        case Kind::text:
            typed_ += event.text;
            break;
    }
    return true;
}

bool Input::applyKey(const InputEvent& event) {
    const auto key = static_cast<Key>(event.code);
    if (key == Key::None || eitherSideOf(key) == key) return true;
    ButtonState& state = keys_[index(key)];
    if (!(event.down ? state.press() : state.release())) return false;
    if (const Key both = eitherSideOf(key); both != Key::None) {
        // Relies on the order of Key: the left key lies 4 after the shared one and the right key 8
        // after. Shift is 1, LeftShift 5, RightShift 9.
        const auto [left, right] = std::pair{static_cast<int>(both) + 4, static_cast<int>(both) + 8};
        follow(keys_[index(both)], keys_[left].held || keys_[right].held);
    }
    return true;
}

bool Input::applyMouseButton(const InputEvent& event) {
    ButtonState& state = mouse_[static_cast<std::size_t>(event.code)];
    if (!(event.down ? state.press() : state.release())) return false;
    mouseOrTouchUsed_ = mouseOrTouchUsed_ || event.down;
    // A release of a button that was not held leaves the state unchanged, and the interface then
    // hears nothing.
    if (event.code == static_cast<int>(MouseButton::left) && state.changed())
        pointers_.push_back(
            {event.down ? PointerInput::Kind::down : PointerInput::Kind::up, mousePointer, mousePosition_});
    return true;
}

void Input::applyMouseMoved(const InputEvent& event) {
    mousePosition_ = event.position;
    // Several moves in one frame add up here, while the position keeps just the last.
    mouseDelta_ += event.delta;
    pointers_.push_back({PointerInput::Kind::move, mousePointer, mousePosition_});
}

bool Input::applyTouch(const InputEvent& event) {
    const auto phase = static_cast<TouchPhase>(event.code);
    Touch* touch = findTouch(event.device);
    const bool ending = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
    if (phase == TouchPhase::began) {
        // A finger number can be reused at once. If its old touch ended in this frame, the new one
        // waits until startFrame has removed it; a second begin for a finger still down is
        // dropped.
        if (touch) return touch->phase != TouchPhase::ended && touch->phase != TouchPhase::cancelled;
        // The ignored finger gets no Touch, so its later moves and its end find nothing and are
        // dropped as well.
        if (!multiTouch_ && !touches_.empty()) return true;  // one finger at a time
        const double now = World::current().unscaledTime();
        touches_.push_back(
            {event.device, TouchPhase::began, event.position, {}, tapCountFor(event.position, now)});
        std::erase_if(tapStarts_, [&event](const TapStart& start) { return start.finger == event.device; });
        tapStarts_.push_back({event.device, event.position, now});
        mouseOrTouchUsed_ = true;
        pointers_.push_back({PointerInput::Kind::down, event.device, event.position});
        return true;
    }
    if (!touch) return true;
    if (ending && touch->phase == TouchPhase::began) return false;  // it is seen down for a frame first
    // Taken before the position is overwritten, and added up over the frame's moves.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // A touch that began in this frame stays began even if it also moved, so readers don't miss
    // its start.
    if (touch->phase != TouchPhase::began) touch->phase = ending ? phase : TouchPhase::moved;
    // Needs the final phase and position set above, since both decide whether this was a tap.
    if (ending) endTap(*touch, World::current().unscaledTime());
    pointers_.push_back(
        {ending ? PointerInput::Kind::up : PointerInput::Kind::move, event.device, event.position});
    return true;
}

void Input::addPad(const InputEvent& event) {
    if (Pad* pad = findPad(event.device); pad && pad->connected) return;
    pads_.push_back({event.device, event.text, static_cast<DeviceStyle>(event.code)});
}

bool Input::removePad(int id) {
    Pad* pad = findPad(id);
    if (!pad) return true;
    // All buttons are checked before one is released, so a pad is never left half released when
    // the event has to wait.
    for (const ButtonState& button : pad->buttons)
        if (button.held && button.changed()) return false;
    for (ButtonState& button : pad->buttons) button.release();
    pad->axes = {};
    pad->connected = false;
    // With no last used pad, activePad() falls back to the first one connected.
    if (activePad_ == id) activePad_ = -1;
    return true;
}

bool Input::applyPadButton(const InputEvent& event) {
    Pad* pad = findPad(event.device);
    if (!pad) return true;
    ButtonState& state = pad->buttons[static_cast<std::size_t>(event.code)];
    if (!(event.down ? state.press() : state.release())) return false;
    activePad_ = pad->id;
    return true;
}

void Input::applyPadAxis(const InputEvent& event) {
    Pad* pad = findPad(event.device);
    if (!pad) return;
    // The clamp trims the far end of a signed 16-bit axis: -32768 / 32767 is just below -1.
    pad->axes[static_cast<std::size_t>(event.code)] = std::clamp(event.value, -1.0f, 1.0f);
    // Small drift of a resting stick doesn't make its pad the active one.
    if (std::abs(event.value) > deadZone) activePad_ = pad->id;
}

bool Input::releaseAll() {
    auto conflicts = [](const auto& buttons) {
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const ButtonState& b) { return b.held && b.changed(); });
    };
    // Keys, mouse and pads are all checked first; one button pressed in this frame and still held
    // puts off the whole release until the next.
    if (conflicts(keys_) || conflicts(mouse_)) return false;
    for (Pad& pad : pads_)
        if (conflicts(pad.buttons)) return false;
    for (ButtonState& key : keys_) key.release();
    for (ButtonState& button : mouse_) button.release();
    for (Pad& pad : pads_) {
        for (ButtonState& button : pad.buttons) button.release();
        pad.axes = {};
    }
    for (Touch& touch : touches_) {
        // Set before endTap, which sees the cancelled phase and starts the tap count again.
        touch.phase = TouchPhase::cancelled;
        endTap(touch, World::current().unscaledTime());
        pointers_.push_back({PointerInput::Kind::up, touch.finger, touch.position});
    }
    return true;
}

// The pointer is good only until pads_ next grows or shrinks.
Pad* Input::findPad(int id) {
    auto found = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
    return found == pads_.end() ? nullptr : &*found;
}

int Input::tapCountFor(Vector2 position, double now) const {
    // Time runs from the lift of the last tap to the start of this touch. With a tapInterval of
    // 0.4, a tap lifted at 10.0 makes a close touch at 10.3 the second, but one at 10.5 a first
    // again.
    const bool countsOn = lastTap_.count > 0 && now - lastTap_.time <= tapInterval &&
                          (position - lastTap_.position).magnitude() <= tapPixels(tapRadius);
    return countsOn ? lastTap_.count + 1 : 1;
}

/// A cancelled touch, or one held or moved too long or far for a tap, starts the count again.
void Input::endTap(const Touch& touch, double now) {
    auto start = std::find_if(tapStarts_.begin(), tapStarts_.end(),
                              [&touch](const TapStart& s) { return s.finger == touch.finger; });
    if (start == tapStarts_.end()) return;
    const bool tap = touch.phase == TouchPhase::ended && now - start->time <= tapInterval &&
                     (touch.position - start->position).magnitude() <= tapPixels(tapRadius);
    // Keeps the touch's own count, to which tapCountFor adds one for the next touch.
    lastTap_ = tap ? LastTap{touch.position, now, touch.tapCount} : LastTap{};
    tapStarts_.erase(start);
}

Touch* Input::findTouch(int finger) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [finger](const Touch& t) { return t.finger == finger; });
    return found == touches_.end() ? nullptr : &*found;
}

}  // namespace engine
