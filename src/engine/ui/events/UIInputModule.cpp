/*
 * Turns raw pointer, scroll and navigation input into handler calls on scene objects. Each pointer
 * has a stored state; a down, move or up copies it, finds the topmost object under the point, runs
 * the hover, press, drag or release steps on the copy, and stores it back. A clear during those
 * calls raises a counter, and the stale copy is then dropped. While pointer input is switched off,
 * downs, moves and ups are held with their frame number and replayed if it is switched on soon
 * enough. Navigation, submit and cancel bypass all this and go to the event system's selection.
 */
#include "engine/ui/events/UIInputModule.hpp"

#include <algorithm>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/events/Dispatch.hpp"
#include "engine/ui/events/EventSystem.hpp"

namespace engine::ui {

ENGINE_REGISTER(UIInputModule);

void UIInputModule::describe(Type<UIInputModule>& type) {
    type.field<&UIInputModule::externalNavigation>("externalNavigation");
}

UIInputModule* UIInputModule::current() {
    World* world = World::currentOrNull();
    UIInputModule* found = world ? world->findObjectOfType<UIInputModule>() : nullptr;
    return found && found->enabled() ? found : nullptr;
}

// An active event system on the same object comes before the scene's.
EventSystem* UIInputModule::eventSystem() const {
    EventSystem* own = getComponent<EventSystem>();
    return own && own->isActiveAndEnabled() ? own : EventSystem::current();
}

// Handlers may call back into the module, so each step works on a copy of the pointer's state and
// stores it back unless the pointers were cleared meanwhile.
void UIInputModule::keep(const PointerEvent& event, int clears) {
    if (clears == clears_) state(event.pointerId) = event;
}

// Makes the state on first use. The reference holds only until `pointers_` next grows or shrinks,
// which a handler can cause.
PointerEvent& UIInputModule::state(int pointerId) {
    for (PointerEvent& p : pointers_)
        if (p.pointerId == pointerId) return p;
    PointerEvent& made = pointers_.emplace_back();
    made.pointerId = pointerId;
    return made;
}

void UIInputModule::forget(int pointerId) {
    std::erase_if(pointers_, [pointerId](const PointerEvent& p) { return p.pointerId == pointerId; });
}

const PointerEvent* UIInputModule::pointer(int pointerId) const {
    for (const PointerEvent& p : pointers_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

SceneObject* UIInputModule::hitAt(Vector2 screenPoint) const {
    const EventSystem* system = eventSystem();
    if (!system) return nullptr;
    system->raycastAll(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front().object;
}

namespace {
/// The nearest object from `over` up that answers entering or leaving.
SceneObject* hoverTarget(SceneObject* over) {
    for (Transform* t = over ? &over->transform() : nullptr; t; t = t->parent()) {
        SceneObject& object = t->sceneObject();
        if (hasHandler<PointerEnterHandler>(object) || hasHandler<PointerExitHandler>(object)) return &object;
    }
    return nullptr;
}
}  // namespace

// Moving between children of one target sends nothing, since both lead up to the same object. The
// exit handler still sees the old `pointerEnter`, the enter handler the new one.
void UIInputModule::hover(PointerEvent& event, SceneObject* over) {
    SceneObject* target = hoverTarget(over);
    if (target == event.pointerEnter.get()) return;
    execute(event.pointerEnter.get(), &PointerExitHandler::onPointerExit, event);
    event.pointerEnter = target;
    execute(target, &PointerEnterHandler::onPointerEnter, event);
}

bool UIInputModule::holdBack(HeldPointer::Kind kind, int pointerId, Vector2 screenPoint) {
    if (allowMouseInput_) return false;
    const std::int64_t frame = World::current().frameIndex();
    // Input from earlier frames goes, while input from this frame stays in order of arrival, so a
    // down and its up replay as a pair.
    std::erase_if(heldBack_, [frame](const HeldPointer& held) { return held.frame != frame; });
    heldBack_.push_back({kind, pointerId, screenPoint, frame});
    return true;
}

void UIInputModule::pointerDown(int pointerId, Vector2 screenPoint) {
    if (holdBack(HeldPointer::Kind::down, pointerId, screenPoint)) return;
    PointerEvent event = state(pointerId);
    event.delta = screenPoint - event.position;
    event.position = event.pressPosition = screenPoint;
    SceneObject* over = hitAt(screenPoint);
    // Read before any handler runs, so that a clear made by one is noticed in `keep`.
    const int clears = clears_;
    hover(event, over);
    press(event, over);
    keep(event, clears);
}

void UIInputModule::press(PointerEvent& event, SceneObject* over) {
    event.pressed = event.eligibleForClick = true;
    event.dragging = event.used = false;
    // Pressing elsewhere drops the selection; a control that is pressed selects itself.
    if (EventSystem* system = eventSystem();
        system && handlerOf<SelectHandler>(over) != system->currentSelected())
        system->setSelected(nullptr);
    SceneObject* pressed = executeHierarchy(over, &PointerDownHandler::onPointerDown, event);
    // Without a down handler the nearest click handler takes the press, so an object that answers
    // only clicks can still be clicked.
    event.pointerPress = pressed ? pressed : handlerOf<PointerClickHandler>(over);
    event.rawPointerPress = over;
    event.pointerDrag = handlerOf<DragHandler>(over);
}

void UIInputModule::pointerMove(int pointerId, Vector2 screenPoint) {
    if (holdBack(HeldPointer::Kind::move, pointerId, screenPoint)) return;
    // The mouse passes even when it has no state yet, because it hovers without a press.
    if (pointerId >= 0 && !pointer(pointerId)) return;  // a finger that is not down
    PointerEvent event = state(pointerId);
    event.delta = screenPoint - event.position;
    event.position = screenPoint;
    const int clears = clears_;
    hover(event, hitAt(screenPoint));
    if (event.pressed && event.pointerDrag) dragTo(event);
    keep(event, clears);
}

void UIInputModule::dragTo(PointerEvent& event) {
    const EventSystem* system = eventSystem();
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 10.0f;
    // Squares are compared to spare a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
    // = 100 and starts the drag; (6, 7) gives 85 and does not.
    if (!event.dragging && (event.position - event.pressPosition).sqrMagnitude() >= threshold * threshold) {
        // The begin handler runs while `dragging` is still false.
        execute(event.pointerDrag.get(), &BeginDragHandler::onBeginDrag, event);
        event.dragging = true;
        // A drag ends the press of anything else: a button in a scrolling list does not click.
        if (event.pointerPress != event.pointerDrag) {
            execute(event.pointerPress.get(), &PointerUpHandler::onPointerUp, event);
            event.eligibleForClick = false;
            event.pointerPress = nullptr;
            event.rawPointerPress = nullptr;
        }
    }
    // The move that starts a drag also delivers its first drag event.
    if (event.dragging) execute(event.pointerDrag.get(), &DragHandler::onDrag, event);
}

void UIInputModule::pointerUp(int pointerId, Vector2 screenPoint) {
    // The order matters: while input is off, an up is held even for a pointer without a state,
    // since its down may be held too.
    if (holdBack(HeldPointer::Kind::up, pointerId, screenPoint) || !pointer(pointerId)) return;
    PointerEvent event = *pointer(pointerId);
    event.delta = screenPoint - event.position;
    event.position = screenPoint;
    SceneObject* over = hitAt(screenPoint);
    const int clears = clears_;
    release(event, over);
    hover(event, pointerId >= 0 ? nullptr : over);  // a finger that lifts leaves
    if (pointerId >= 0)
        forget(pointerId);
    else
        keep(event, clears);
}

// Sends up, then click, then end of drag. A click needs the nearest click handler under the
// release to be the pressed object. An object that takes both press and drag keeps its click even
// after a drag, if released over itself.
void UIInputModule::release(PointerEvent& event, SceneObject* over) {
    execute(event.pointerPress.get(), &PointerUpHandler::onPointerUp, event);
    SceneObject* pressed = event.pointerPress.get();
    if (pressed && event.eligibleForClick && pressed == handlerOf<PointerClickHandler>(over))
        execute(pressed, &PointerClickHandler::onPointerClick, event);
    if (event.dragging) execute(event.pointerDrag.get(), &EndDragHandler::onEndDrag, event);
    // Reset last, because the handlers above are given the same event and may read these fields.
    event.pressed = event.dragging = event.eligibleForClick = false;
    event.pointerPress = event.rawPointerPress = event.pointerDrag = nullptr;
}

void UIInputModule::scroll(Vector2 screenPoint, Vector2 delta) {
    // Scrolls are dropped while input is off, not held for later.
    if (!allowMouseInput_) return;
    PointerEvent event;
    event.position = screenPoint;
    event.scrollDelta = delta;
    executeHierarchy(hitAt(screenPoint), &ScrollHandler::onScroll, event);
}

void UIInputModule::end(PointerEvent& event) {
    if (event.pressed) {
        // Cleared first, so that the release sends up and end of drag but no click.
        event.eligibleForClick = false;
        release(event, nullptr);
    }
    hover(event, nullptr);
}

void UIInputModule::clearPointerSelection() {
    // Handlers may press again; each pointer is ended from a copy of the list.
    std::vector<PointerEvent> ending = std::move(pointers_);
    pointers_.clear();
    // Tells any pointer step still running further up the stack that its copy is out of date;
    // `keep` then leaves the list alone.
    ++clears_;
    for (PointerEvent& event : ending) end(event);
}

void UIInputModule::setAllowMouseInput(bool allow) {
    if (!allow && allowMouseInput_) clearPointerSelection();
    const bool switchedOn = allow && !allowMouseInput_;
    // Set before the replay, or each replayed call would be held back again.
    allowMouseInput_ = allow;
    if (!switchedOn) return;
    const std::int64_t frame = World::current().frameIndex();
    // Taken out of the member first, since a handler that switches input off during the replay
    // fills `heldBack_` anew.
    std::vector<HeldPointer> held = std::move(heldBack_);
    heldBack_.clear();
    for (const HeldPointer& input : held) {
        // Input from frame 41 is replayed in frame 41 or 42 and dropped from frame 43 on.
        if (input.frame + 1 < frame) continue;
        if (input.kind == HeldPointer::Kind::down) pointerDown(input.pointerId, input.screenPoint);
        if (input.kind == HeldPointer::Kind::move) pointerMove(input.pointerId, input.screenPoint);
        if (input.kind == HeldPointer::Kind::up) pointerUp(input.pointerId, input.screenPoint);
    }
}

void UIInputModule::navigate(MoveDirection direction) {
    EventSystem* system = eventSystem();
    if (!system || externalNavigation || direction == MoveDirection::none) return;
    // The first step only selects; no move event goes out until the next one.
    if (!system->currentSelected()) return system->setSelected(system->firstSelected.get());
    AxisEvent event{direction};
    execute(system->currentSelected(), &MoveHandler::onMove, event);
}

void UIInputModule::submit() {
    BaseEvent event;
    EventSystem* system = eventSystem();
    if (!system) return;
    if (!system->currentSelected()) {
        // Nothing is selected to receive it, so the frame is noted for `takeUnclaimedSubmit`.
        if (const World* world = World::currentOrNull()) unclaimedSubmitFrame_ = world->frameCount();
        return;
    }
    execute(system->currentSelected(), &SubmitHandler::onSubmit, event);
}

bool UIInputModule::takeUnclaimedSubmit(std::int64_t since) {
    const World* world = World::currentOrNull();
    // A submit from frame 20 can be taken in frame 20 or 21 when `since` is 20 or less; in frame
    // 22 its age is 2 and it is refused.
    if (!world || unclaimedSubmitFrame_ < since || world->frameCount() - unclaimedSubmitFrame_ > 1)
        return false;
    // Even at frame 0 this value has an age of 2, so it reads as no submit.
    unclaimedSubmitFrame_ = -2;
    return true;
}

void UIInputModule::cancel() {
    BaseEvent event;
    if (EventSystem* system = eventSystem())
        execute(system->currentSelected(), &CancelHandler::onCancel, event);
}

}  // namespace engine::ui
