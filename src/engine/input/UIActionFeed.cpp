/*
 * Turns the state of the game's actions into navigate, submit and cancel calls on an input module.
 * move() samples the held direction at its first call in a frame and keeps the answer, so further
 * calls in that frame do not advance the repeats. With no module, update() returns before
 * sampling, and the repeat state stands still.
 */
#include "engine/input/UIActionFeed.hpp"

#include <cmath>

#include "engine/input/Action.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/events/UIInputModule.hpp"

namespace engine {

ENGINE_REGISTER(UIActionFeed);

void UIActionFeed::describe(Type<UIActionFeed>& type) {
    type.field<&UIActionFeed::repeatDelay>("repeatDelay")
        .field<&UIActionFeed::repeatInterval>("repeatInterval")
        .field<&UIActionFeed::moveThreshold>("moveThreshold");
}

void UIActionFeed::update() {
    ui::UIInputModule* module = getComponent<ui::UIInputModule>();
    if (!module) module = ui::UIInputModule::current();
    if (!module) return;
    if (const auto direction = move()) module->navigate(*direction);
    if (submitAction && submitAction->wasPressed()) module->submit();
    if (cancelAction && cancelAction->wasPressed()) module->cancel();
}

std::optional<ui::MoveDirection> UIActionFeed::move() {
    const World& world = World::current();
    if (frame_ == world.frameCount()) return move_;
    frame_ = world.frameCount();
    const std::optional<ui::MoveDirection> held = heldDirection();
    const double now = world.unscaledTime();
    move_.reset();
    if (held && held != held_) {
        // Held from 10.0 s with the default settings, a direction moves at 10.0, 10.5, 10.6 and so
        // on.
        move_ = held, nextRepeat_ = now + repeatDelay;
    } else if (held && now + 1e-6 >= nextRepeat_) {  // the float interval is a hair over its frames
        // Adding to the due time, not to now, keeps a late frame from shifting the later repeats.
        move_ = held, nextRepeat_ += repeatInterval;
    }
    held_ = held;
    return move_;
}

std::optional<ui::MoveDirection> UIActionFeed::heldDirection() const {
    if (!moveAction) return std::nullopt;
    const Vector2 v = moveAction->value();
    // The larger axis wins: (0.8, -0.6) is right. An exact diagonal, like a stick at rest, holds
    // nothing.
    if (std::abs(v.x) == std::abs(v.y) || std::max(std::abs(v.x), std::abs(v.y)) < moveThreshold)
        return std::nullopt;
    if (std::abs(v.x) > std::abs(v.y)) return v.x < 0 ? ui::MoveDirection::left : ui::MoveDirection::right;
    return v.y > 0 ? ui::MoveDirection::up : ui::MoveDirection::down;
}

}  // namespace engine
