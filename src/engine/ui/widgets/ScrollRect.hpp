#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Events.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/values/Rect.hpp"

namespace engine::ui {

class RectTransform;

/// What happens when content is dragged past its edges.
enum class MovementType : std::uint8_t { unrestricted, elastic, clamped };

inline std::span<const EnumName> enumNames(MovementType) {
    static constexpr EnumName names[] = {{"unrestricted", 0}, {"elastic", 1}, {"clamped", 2}};
    return names;
}

/// A view onto content larger than itself: dragged or wheeled, it moves the content, which glides
/// on with its velocity and springs back when pulled past an edge. Its normalised position runs
/// from 0 (the content's left or bottom edge in view) to 1 (its right or top edge). The content
/// is a child of the viewport.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when none
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after a second
    float scrollSensitivity = 1;      // units per wheel step
    /// Told the normalised position whenever the content moved.
    Signal<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 velocity) { velocity_ = velocity; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {normalizedPosition(0), normalizedPosition(1)}; }
    void setNormalizedPosition(Vector2 position);
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float value);
    float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedPosition(0, value); }
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(1, value); }

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;
    void lateUpdate() override;

    static void describe(Type<ScrollRect>& type);

private:
    RectTransform* view() const;
    Rect viewBounds() const;
    Rect contentBounds() const;
    Vector2 offsetToBounds(Vector2 delta) const;
    Vector2 localPoint(Vector2 screenPoint) const;
    bool moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    void moveContent(Vector2 anchoredPosition);
    void glide(float deltaTime);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_, contentStart_;
    Vector2 previous_;
    bool hasPrevious_ = false;
};

}  // namespace engine::ui
