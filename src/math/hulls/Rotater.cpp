/*
 * Each update turns the object by rotSpeed times the frame's delta time, so the rate does not
 * depend on frame length; multiplying on the right applies the turn in the object's own frame.
 */
#include "math/hulls/Rotater.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace Tarnwick {

ENGINE_REGISTER(Rotater);

void Rotater::describe(engine::Type<Rotater>& type) {
    type.field<&Rotater::axis>("axis").field<&Rotater::rotSpeed>("rotSpeed");
}

void Rotater::update() {
    const float degrees = rotSpeed * engine::World::current().deltaTime();
    transform().setLocalRotation(transform().localRotation() * engine::Quaternion::angleAxis(degrees, axis));
}

}  // namespace Tarnwick
