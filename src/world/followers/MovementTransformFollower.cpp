/*
 * Closes a share of the remaining gap to the target each frame, so the object moves fast when far
 * away and slows as it nears. It replaces only the flight step; pausing, culling and fleeing still
 * come from `Movement`.
 */
#include "world/followers/MovementTransformFollower.hpp"

#include <algorithm>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

ENGINE_REGISTER(MovementTransformFollower);

void MovementTransformFollower::describe(engine::Type<MovementTransformFollower>& type) {
    type.field<&MovementTransformFollower::followTransform>("followTransform")
        .field<&MovementTransformFollower::followOffset>("followOffset")
        .field<&MovementTransformFollower::followSpeed>("followSpeed");
}

void MovementTransformFollower::updateWhileAlive() {
    if (!followTransform) return;
    engine::Vector3 goal = followTransform->transform().position() + followOffset;
    // With `followSpeed` 0.5 and a 0.1 s frame the share is 0.2, so a gap of 10 shrinks to 8. The
    // cap makes a long frame land on the goal, not past it.
    float share = std::min(world().deltaTime() / followSpeed, 1.0f);
    transform().setPosition(engine::Vector3::lerp(transform().position(), goal, share));
}

}  // namespace zorbly
