#pragma once
#include <cstdint>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

/// A step of keyboard or gamepad navigation.
enum class MoveDirection : std::uint8_t { left, up, right, down, none };

inline std::span<const EnumName> enumNames(MoveDirection) {
    static constexpr EnumName names[] = {{"left", 0}, {"up", 1}, {"right", 2}, {"down", 3}, {"none", 4}};
    return names;
}

/// What one pointer (the mouse, or a finger) is doing, as the handlers see it. Positions are screen
/// pixels from the bottom left.
struct PointerEvent {
    int pointerId = -1;  // the mouse is -1, fingers count from 0
    Vector2 position;
    Vector2 delta;  // since the last event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<SceneObject> pointerEnter;     // the object the pointer is over (its enter handler)
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object under the press, handler or not
    Ref<SceneObject> pointerDrag;      // the object that drags
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
};

/// A navigation step given to the selected object.
struct AxisEvent {
    MoveDirection direction = MoveDirection::none;
    bool used = false;
};

/// Submit, cancel, select and deselect carry nothing but whether a handler used them.
struct BaseEvent {
    bool used = false;
};

// The handlers: components implement those they answer. An event goes to the nearest object,
// from the one hit up, that has an active and enabled handler of its kind, and to every such
// handler on that object.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent& event) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEvent& event) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect(BaseEvent& event) = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void onDeselect(BaseEvent& event) = 0;
};
class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void onMove(AxisEvent& event) = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void onSubmit(BaseEvent& event) = 0;
};
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void onCancel(BaseEvent& event) = 0;
};

}  // namespace engine::ui
