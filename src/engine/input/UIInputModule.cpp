/*
 * Answers questions about the game's actions and pointer events when asked, with no update step of
 * its own. The first move() in a frame runs refresh(), which samples the direction and settles
 * that frame's answer in mutable fields for later readers. Submit and cancel are read straight
 * from their actions, and an unset action reads as not pressed.
 */
#include "engine/input/UIInputModule.hpp"

#include <cmath>

#include "engine/input/Action.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(UIInputModule);

void UIInputModule::describe(Type<UIInputModule>& type) {
    type.field<&UIInputModule::repeatDelay>("repeatDelay")
        .field<&UIInputModule::repeatInterval>("repeatInterval")
        .field<&UIInputModule::moveThreshold>("moveThreshold");
}

bool UIInputModule::submitted() const { return submitAction && submitAction->wasPressed(); }

bool UIInputModule::cancelled() const { return cancelAction && cancelAction->wasPressed(); }

std::optional<MoveDirection> UIInputModule::move() const {
    refresh();
    return move_;
}

std::span<const PointerEvent> UIInputModule::pointerEvents() const {
    if (!allowMouse_) return {};
    return Input::current().pointerEvents();
}

void UIInputModule::clearPointerSelection() const {
    // Calling an empty std::function throws, so with no callback set this does nothing.
    if (pointerSelectionCleared) pointerSelectionCleared();
}

void UIInputModule::refresh() const {
    const World& world = World::current();
    if (frame_ == world.frameCount()) return;
    frame_ = world.frameCount();
    const std::optional<MoveDirection> held = heldDirection();
    const double now = world.unscaledTime();
    move_.reset();
    if (held && held != held_) {
        move_ = held, nextRepeat_ = now + repeatDelay;
    } else if (held && now + 1e-6 >= nextRepeat_) {  // the float interval is a hair over its frames
        // After a stall of several intervals the due time lags behind, giving one move a frame
        // until it catches up.
        move_ = held, nextRepeat_ += repeatInterval;
    }
    // Stored also when nothing is held, so letting go and pressing the same direction again moves
    // at once.
    held_ = held;
}

std::optional<MoveDirection> UIInputModule::heldDirection() const {
    if (!moveAction) return std::nullopt;
    const Vector2 v = moveAction->value();
    if (std::abs(v.x) == std::abs(v.y) || std::max(std::abs(v.x), std::abs(v.y)) < moveThreshold) return std::nullopt;
    if (std::abs(v.x) > std::abs(v.y)) return v.x < 0 ? MoveDirection::left : MoveDirection::right;
    return v.y > 0 ? MoveDirection::up : MoveDirection::down;
}

}  // namespace engine
