#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/ui/events/EventSystem.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

class EventSystem;

/// Turns pointer and navigation input into interface events. The input system feeds it: pointer
/// down, move and up by pointer id in screen pixels from the bottom left (the mouse is -1, fingers
/// count from 0), wheel scrolls, and navigation steps, submit and cancel.
///
/// Down, enter and exit go to the topmost graphic that takes hits and bubble to the nearest
/// handler; drag and up go to the object that took the press, wherever the pointer is; a click
/// needs the press and the release on one object. A finger enters when it touches and exits when
/// it lifts; the mouse hovers.
class UIInputModule : public Component {
public:
    /// Set while other code moves the selection itself: navigation steps are then left to it.
    bool externalNavigation = false;

    /// The scene's active input module, or none.
    static UIInputModule* current();

    void pointerDown(int pointerId, Vector2 screenPoint);
    void pointerMove(int pointerId, Vector2 screenPoint);
    void pointerUp(int pointerId, Vector2 screenPoint);
    void scroll(Vector2 screenPoint, Vector2 delta);
    void navigate(MoveDirection direction);
    void submit();
    void cancel();
    /// Whether a submit came in this frame or the one before, and not before frame `since`, while
    /// nothing was selected, so that no control took it; it is then forgotten.
    /// Navigation that selects its default control as the keys take over hands that first press on
    /// to it.
    bool takeUnclaimedSubmit(std::int64_t since);

    bool allowMouseInput() const { return allowMouseInput_; }
    /// Switched off, every pointer first gets its up (with no click) and its exit, and pointer
    /// input is ignored until it is switched on again. Switched on in the frame the pointer came,
    /// or the next, it hears that frame's pointer input then: the press that hands the screen back
    /// to the pointer is the press the player meant.
    void setAllowMouseInput(bool allow);
    /// Ends every pointer's press, drag and hover, as a switch-off does.
    void clearPointerSelection();

    /// The state of a pointer that is down or hovering, or none.
    const PointerEvent* pointer(int pointerId) const;

    void onDisable() override { clearPointerSelection(); }

    static void describe(Type<UIInputModule>& type);

private:
    EventSystem* eventSystem() const;
    PointerEvent& state(int pointerId);
    void keep(const PointerEvent& event, int clears);
    void forget(int pointerId);
    SceneObject* hitAt(Vector2 screenPoint) const;
    void hover(PointerEvent& event, SceneObject* over);
    void press(PointerEvent& event, SceneObject* over);
    void dragTo(PointerEvent& event);
    void release(PointerEvent& event, SceneObject* over);
    void end(PointerEvent& event);

    /// Pointer input that came while it was switched off, with the frame it came in.
    struct HeldPointer {
        enum class Kind : std::uint8_t { down, move, up } kind;
        int pointerId;
        Vector2 screenPoint;
        std::int64_t frame;
    };
    /// Keeps input that is turned away, the latest frame's only; true when it was turned away.
    bool holdBack(HeldPointer::Kind kind, int pointerId, Vector2 screenPoint);

    bool allowMouseInput_ = true;
    std::vector<HeldPointer> heldBack_;
    std::vector<PointerEvent> pointers_;
    mutable std::vector<RaycastHit> hits_;  // under the pointer, kept from event to event
    int clears_ = 0;
    std::int64_t unclaimedSubmitFrame_ = -2;
};

}  // namespace engine::ui
