/*
 * Scrolls its object by advancing a kept local z on every live frame, overwriting position changes
 * made elsewhere.
 */
#include "world/movers/MovementTreadmill.hpp"

#include "engine/scene/Type.hpp"

namespace zorbly {

ENGINE_REGISTER(MovementTreadmill);

void MovementTreadmill::describe(engine::Type<MovementTreadmill>&) {}

void MovementTreadmill::updateWhileAlive() {
    position.z += frameStep(speed) * direction.z;
    transform().setLocalPosition(position);
}

}  // namespace zorbly
