#include "player/guns/ShootOnHandlers.hpp"

#include "engine/scene/Type.hpp"
#include "player/guns/AutoGun.hpp"

namespace zorbly {

ENGINE_REGISTER(ShootOnBulletExplodeHandler);

void shootEachOnce(const std::vector<engine::Ref<AutoGun>>& guns) {
    for (const auto& gun : guns)
        if (gun) gun->shootOnce();
}

void ShootOnBulletExplodeHandler::describe(engine::Type<ShootOnBulletExplodeHandler>& type) {
    type.field<&ShootOnBulletExplodeHandler::guns>("guns")
        .operation<&ShootOnBulletExplodeHandler::bulletDidExplode>("bulletDidExplode");
}

}  // namespace zorbly
