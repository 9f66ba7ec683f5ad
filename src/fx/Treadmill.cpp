/*
 * Looks up the Movement on its own object once at start and steps it on each update, if there is
 * one.
 */
#include "fx/Treadmill.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "world/movers/Movement.hpp"

ENGINE_REGISTER(zorbly::Treadmill);

namespace zorbly {

void Treadmill::describe(engine::Type<Treadmill>&) {}

void Treadmill::start() { mover_ = sceneObject().getComponent<Movement>(); }

void Treadmill::update() {
    if (mover_) mover_->updatePosition();
}

}  // namespace zorbly
