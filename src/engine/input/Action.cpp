/*
 * Reduces keys, gamepads and the mouse to one strength per binding, and keeps the strongest as the
 * action's value. Each update compares with the state of the one before, so presses and releases
 * are right only if it runs once a frame. Two-axis actions store no value: they work out their
 * direction from the four actions or the stick whenever asked.
 */
#include "engine/input/Action.hpp"

#include <algorithm>

#include "engine/input/ActionSet.hpp"
#include "engine/input/Input.hpp"

namespace engine {

namespace {
constexpr float pixelValue = 0.05f;  // of mouse movement

// Cuts off the negative half, so that of two opposite directions only the one being moved in reads
// above 0.
float positive(float value) { return std::max(value, 0.0f); }

float stickDirection(const Input& input, const Pad& pad, int direction) {
    // `direction` counts from `leftStickLeft` in the order of `PadControl`: 0 to 3 are the left
    // stick, 4 to 7 the right, so 6 is the right stick's up.
    const Vector2 stick = input.stick(pad, direction >= 4);
    const float along[] = {-stick.x, stick.x, stick.y, -stick.y};
    return positive(along[direction % 4]);
}

float padValue(const Input& input, const Pad& pad, PadControl control) {
    const int code = static_cast<int>(control);
    // Relies on the buttons coming first in `PadControl`, so that their codes index `pad.buttons`
    // directly.
    if (code < padButtonCount) return pad.buttons[static_cast<std::size_t>(code)].held ? 1.0f : 0.0f;
    if (control == PadControl::leftTrigger) return input.trigger(pad, false);
    if (control == PadControl::rightTrigger) return input.trigger(pad, true);
    return stickDirection(input, pad, code - static_cast<int>(PadControl::leftStickLeft));
}

float anyPad(const Input& input, PadControl control) {
    float best = 0;
    for (const Pad& pad : input.pads()) best = std::max(best, padValue(input, pad, control));
    return best;
}

float mouseMotion(const Input& input, MouseDirection direction) {
    const Vector2 delta = input.mouseDelta();
    const float along[] = {-delta.x, delta.x, delta.y, -delta.y};
    return positive(along[static_cast<int>(direction)] * pixelValue);
}
}  // namespace

float bindingValue(const Input& input, const Binding& binding) {
    switch (binding.source) {
        case Binding::Source::key:
            return input.key(binding.key()) ? 1.0f : 0.0f;
        case Binding::Source::pad:
            return anyPad(input, static_cast<PadControl>(binding.code));
        case Binding::Source::mouseButton:
            return input.mouseButton(static_cast<MouseButton>(binding.code)) ? 1.0f : 0.0f;
        case Binding::Source::mouseMotion:
            return mouseMotion(input, static_cast<MouseDirection>(binding.code));
    }
    return 0;
}

bool Action::hasBinding(const Binding& binding) const {
    return std::find(bindings_.begin(), bindings_.end(), binding) != bindings_.end();
}

void Action::addBinding(Binding binding) {
    bindings_.push_back(binding);
    // `last_` runs parallel to `bindings_`, so both must grow and shrink together.
    last_.push_back(0);
}

void Action::replaceBinding(const Binding& old, Binding replacement) {
    auto found = std::find(bindings_.begin(), bindings_.end(), old);
    if (found == bindings_.end()) return addBinding(replacement);
    *found = replacement;
}

void Action::removeBinding(const Binding& binding) {
    auto found = std::find(bindings_.begin(), bindings_.end(), binding);
    if (found == bindings_.end()) return;
    // Comes before the erase below, which would invalidate `found` and with it the index.
    last_.erase(last_.begin() + (found - bindings_.begin()));
    bindings_.erase(found);
}

unsigned Action::update(const Input& input) {
    unsigned cameOn = 0;
    wasHeld_ = held_;
    value_ = 0;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const float value = bindingValue(input, bindings_[i]);
        const bool moves = bindings_[i].source == Binding::Source::mouseMotion;
        // A button or trigger reports only on leaving 0: a trigger going 0, 0.3, 0.6 reports once.
        // Mouse movement is new in each frame, so it reports every time.
        if (value > 0 && (last_[i] == 0 || moves))
            cameOn |= moves ? movedBit : 1u << static_cast<unsigned>(bindings_[i].kind());
        last_[i] = value;
        value_ = std::max(value_, value);
    }
    held_ = value_ > 0;
    return cameOn;
}

void Action::settle(const Input& input) {
    // The kinds are dropped here; a key still down after being bound leaves the action held but
    // not pressed.
    update(input);
    wasHeld_ = held_;
}

TwoAxisAction::TwoAxisAction(std::string name, Action& left, Action& right, Action& down, Action& up)
    : name_(std::move(name)), left_(&left), right_(&right), down_(&down), up_(&up) {}

// A non-null `set_` is what makes `value` read the stick; the four action pointers then stay null.
TwoAxisAction::TwoAxisAction(std::string name, const ActionSet& set, bool rightStick)
    : name_(std::move(name)), set_(&set), rightStick_(rightStick) {}

Vector2 TwoAxisAction::value() const {
    if (set_) {
        const Input* input = set_->input();
        const Pad* pad = input ? input->activePad() : nullptr;
        return pad ? input->stick(*pad, rightStick_) : Vector2{};
    }
    const Vector2 raw{right_->value() - left_->value(), up_->value() - down_->value()};
    // Right and up together give (1, 1), shortened to about (0.71, 0.71); shorter directions keep
    // their length.
    return raw.sqrMagnitude() > 1 ? raw.normalized() : raw;
}

}  // namespace engine
