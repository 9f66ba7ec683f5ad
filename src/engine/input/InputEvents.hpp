#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Key.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {

enum class MouseButton : std::uint8_t { left, right, middle, back, forward };
inline constexpr int mouseButtonCount = 5;

/// The buttons of a gamepad by their place in the standard layout: face buttons 1 to 4 are
/// bottom, right, left and top.
enum class PadButton : std::uint8_t {
    face1,
    face2,
    face3,
    face4,
    leftBumper,
    rightBumper,
    start,
    menu,
    options,
    leftStick,
    rightStick,
    dpadLeft,
    dpadRight,
    dpadUp,
    dpadDown,
};
inline constexpr int padButtonCount = 15;

/// A gamepad's analogue inputs: sticks from -1 to 1 with y up, triggers from 0 to 1.
enum class PadAxis : std::uint8_t { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };
inline constexpr int padAxisCount = 6;

/// What kind of device something is, as prompts draw it.
enum class DeviceStyle : std::uint8_t { keyboard, mouse, xbox360, xboxOne, playStation, otherPad };
/// "Keyboard", "Mouse", "Xbox 360", "Xbox One", "PlayStation", "Gamepad".
std::string_view styleName(DeviceStyle style);

enum class TouchPhase : std::uint8_t { began, moved, stationary, ended, cancelled };

/// One thing the player did, as the window reads it. Positions are screen pixels from the
/// bottom left, and may lie outside the window.
struct InputEvent {
    enum class Kind : std::uint8_t {
        key,
        mouseMoved,
        mouseButton,
        wheel,
        touch,
        padAdded,
        padRemoved,
        padButton,
        padAxis,
        focusLost,
        text,
    };
    Kind kind = Kind::key;
    int code = 0;       // the key, button, axis, touch phase or device style
    int device = 0;     // the gamepad or the finger
    bool down = false;  // for keys and buttons
    Vector2 position;   // the pointer or the wheel's steps
    Vector2 delta;      // relative mouse motion in pixels, y up
    float value = 0;    // an axis
    std::string text;   // typed text, or a gamepad's name
};

/// The queue of input that the window fills from its events and tests fill directly; input takes
/// it in at the start of each frame.
class InputEvents {
public:
    void key(Key key, bool down) { push({.kind = InputEvent::Kind::key, .code = int(key), .down = down}); }
    void mouseMoved(Vector2 position, Vector2 delta) {
        push({.kind = InputEvent::Kind::mouseMoved, .position = position, .delta = delta});
    }
    void mouseButton(MouseButton button, bool down) {
        push({.kind = InputEvent::Kind::mouseButton, .code = int(button), .down = down});
    }
    void wheel(Vector2 steps) { push({.kind = InputEvent::Kind::wheel, .position = steps}); }
    void touch(int finger, TouchPhase phase, Vector2 position) {
        push({.kind = InputEvent::Kind::touch, .code = int(phase), .device = finger, .position = position});
    }
    void padAdded(int pad, std::string name, DeviceStyle style) {
        push(
            {.kind = InputEvent::Kind::padAdded, .code = int(style), .device = pad, .text = std::move(name)});
    }
    void padRemoved(int pad) { push({.kind = InputEvent::Kind::padRemoved, .device = pad}); }
    void padButton(int pad, PadButton button, bool down) {
        push({.kind = InputEvent::Kind::padButton, .code = int(button), .device = pad, .down = down});
    }
    void padAxis(int pad, PadAxis axis, float value) {
        push({.kind = InputEvent::Kind::padAxis, .code = int(axis), .device = pad, .value = value});
    }
    void focusLost() { push({.kind = InputEvent::Kind::focusLost}); }
    void text(std::string typed) { push({.kind = InputEvent::Kind::text, .text = std::move(typed)}); }

    void push(InputEvent event) { queue_.push_back(std::move(event)); }
    bool empty() const { return next_ == queue_.size(); }
    const InputEvent& front() const { return queue_[next_]; }
    void pop() {
        if (++next_ == queue_.size()) clear();
    }
    void clear() {
        queue_.clear();
        next_ = 0;
    }

private:
    // Filled and emptied each frame: a list read from the front and cleared when read through
    // keeps its room, where a deque takes and gives back a block every few dozen events.
    std::vector<InputEvent> queue_;
    std::size_t next_ = 0;
};

}  // namespace engine
