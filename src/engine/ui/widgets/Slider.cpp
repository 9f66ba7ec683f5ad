/*
 * Turns presses, drags and directional steps into a number between two ends, and places the fill
 * and handle to match. Input ends in setValue, which clamps, rounds and raises the change, while
 * setLayout reads the stored value back as a share from 0 to 1. Reversed directions mirror that
 * share both when reading the pointer and when placing the anchors, so the two must stay in step.
 */
#include "engine/ui/widgets/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_REGISTER(Slider);

void Slider::describe(Type<Slider>& type) {
    type.field<&Slider::fillRect>("fillRect")
        .field<&Slider::handleRect>("handleRect")
        .field<&Slider::direction>("direction")
        .field<&Slider::minValue>("minValue")
        .field<&Slider::maxValue>("maxValue")
        .field<&Slider::wholeNumbers>("wholeNumbers")
        .field<&Slider::value_>("value")
        .field<&Slider::onValueChanged>("onValueChanged")
        .operation<&Slider::setValue>("setValue");
}

// The ends are ordered first because std::clamp needs low <= high, and minValue may be the larger
// one.
void Slider::setValueWithoutNotify(float value) {
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    value_ = wholeNumbers ? std::round(value) : value;
}

// Compares what was stored, not what was asked for: at 1 in a range of 0 to 1, setting 1.5 stores
// 1 again and raises nothing.
void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    if (value_ != before) onValueChanged.raise(value_);
}

// Equal ends would divide by zero, so they give 0. Swapped ends still work: 7.5 between 10 and 0
// is -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
    return minValue == maxValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) { setValue(minValue + (maxValue - minValue) * value); }

// The fill spans from the start to the value; the handle's anchors stand at the value.
void Slider::setLayout(int layoutAxis) {
    if (layoutAxis != axis()) return;
    // At a share of 0.25 a reversed slider puts the handle at 0.75 and fills from 0.75 to 1.
    const float at = reversed() ? 1 - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin[layoutAxis] = reversed() ? at : 0.0f;
        fill->anchorMax[layoutAxis] = reversed() ? 1.0f : at;
    }
    if (RectTransform* handle = handleRect.get())
        handle->anchorMin[layoutAxis] = handle->anchorMax[layoutAxis] = at;
}

/// The value under a screen point, read across the area the handle (or fill) moves in.
void Slider::setFromPointer(Vector2 screenPoint) {
    // The area is the parent of the moving part, the same frame its anchors are set in; with
    // neither part, the slider's own rectangle serves.
    RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    RectTransform* area = moving ? moving->parentRect() : getComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->rect();
    const Vector2 local = area->worldToLocal({screenPoint.x, screenPoint.y, 0});
    const int a = axis();
    // An area without length on this axis counts as share 0, which avoids dividing by zero.
    const float share =
        r.size()[a] > 0 ? std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f) : 0.0f;
    setNormalizedValue(reversed() ? 1 - share : share);
}

void Slider::onPointerDown(PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(PointerEvent& event) {
    if (isInteractable()) setFromPointer(event.position);
}

/// Steps along its own axis change the value by a tenth of the range (or one, for whole numbers);
/// others move the selection.
void Slider::onMove(AxisEvent& event) {
    const bool horizontal = event.direction == MoveDirection::left || event.direction == MoveDirection::right;
    if (!isInteractable() || horizontal != (axis() == 0)) return Selectable::onMove(event);
    // Right and up head for the far end of the axis, which is the minValue end when reversed:
    // right on a rightToLeft slider subtracts the step.
    const bool towardsEnd = event.direction == MoveDirection::right || event.direction == MoveDirection::up;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    setValue(value_ + (towardsEnd != reversed() ? step : -step));
    event.used = true;
}

}  // namespace engine::ui
