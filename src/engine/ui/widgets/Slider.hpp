#pragma once
#include "engine/scene/Events.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine::ui {

class RectTransform;

/// Which way a slider's value grows.
enum class SliderDirection : std::uint8_t { leftToRight, rightToLeft, bottomToTop, topToBottom };

inline std::span<const EnumName> enumNames(SliderDirection) {
    static constexpr EnumName names[] = {
        {"leftToRight", 0}, {"rightToLeft", 1}, {"bottomToTop", 2}, {"topToBottom", 3}};
    return names;
}

/// A value between two ends, set by pressing or dragging along it, or by steps along its axis.
/// Its fill stretches from the start to the value and its handle stands at the value.
class Slider : public Selectable, public DragHandler, public LayoutController {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::leftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Raised with the new value when it changes.
    EventList onValueChanged;

    float value() const { return value_; }
    /// Clamped to the ends (and rounded, for whole numbers); raises the change when it moved.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float value);
    int axis() const {
        return direction == SliderDirection::leftToRight || direction == SliderDirection::rightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == SliderDirection::rightToLeft || direction == SliderDirection::topToBottom;
    }

    void onPointerDown(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onMove(AxisEvent& event) override;
    void setLayout(int axis) override;

    static void describe(Type<Slider>& type);

private:
    void setFromPointer(Vector2 screenPoint);
    float value_ = 0;
};

}  // namespace engine::ui
