/*
 * Answers questions about the state that beginFrame leaves behind, and passes cursor settings on
 * to the mouse control. Dead zones are applied here at reading time, so the stored axes stay raw
 * and a changed dead zone counts at once.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/Input.hpp"

namespace engine {

namespace {
float beyond(float value, float deadZone) {
    return value <= deadZone ? 0.0f : std::min((value - deadZone) / (1.0f - deadZone), 1.0f);
}

bool anyHeld(std::span<const ButtonState> buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [](const ButtonState& b) { return b.held; });
}
}  // namespace

bool Input::anyKey() const { return anyHeld(keys_); }

bool Input::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& b) { return b.pressed; });
}

void Input::setCursorVisible(bool visible) {
    // Remembered even without a control, for setMouseControl to hand over later.
    cursorVisible_ = visible;
    if (control_) control_->setCursorVisible(visible);
}

void Input::setCursorConfined(bool confined) {
    confined_ = confined;
    if (control_) control_->setConfined(confined);
}

void Input::setRelativeMouse(bool relative) {
    relative_ = relative;
    if (control_) control_->setRelative(relative);
}

const Pad* Input::activePad() const {
    for (const Pad& pad : pads_)
        if (pad.id == activePad_ && pad.connected) return &pad;
    for (const Pad& pad : pads_)
        if (pad.connected) return &pad;
    return nullptr;
}

Vector2 Input::stick(const Pad& pad, bool right) const {
    const std::size_t x = right ? 2 : 0;
    const Vector2 raw{pad.axes[x], pad.axes[x + 1]};
    const float length = raw.magnitude();
    if (length <= deadZone) return {};
    // Scales the length and keeps the direction: (0.3, 0.4) has length 0.5, which becomes 0.375,
    // giving (0.225, 0.3). The return above also keeps a zero length out of the division.
    return raw * (beyond(length, deadZone) / length);
}

float Input::trigger(const Pad& pad, bool right) const {
    return beyond(pad.axes[right ? 5 : 4], triggerDeadZone);
}

std::vector<InputDevice> Input::devices() const {
    std::vector<InputDevice> out{{-1, "Keyboard", DeviceStyle::keyboard}, {-2, "Mouse", DeviceStyle::mouse}};
    for (const Pad& pad : pads_)
        if (pad.connected) out.push_back({pad.id, pad.name, pad.style});
    return out;
}

bool Input::anyNonMouseHeld() const {
    if (anyKey()) return true;
    return std::any_of(pads_.begin(), pads_.end(), [this](const Pad& pad) {
        return anyHeld(pad.buttons) || stick(pad, false) != Vector2{} || stick(pad, true) != Vector2{} ||
               trigger(pad, false) > 0 || trigger(pad, true) > 0;
    });
}

}  // namespace engine
