#include "player/guns/ShootOnHandlers.hpp"

#include "engine/scene/Type.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "player/guns/AutoGun.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

ENGINE_REGISTER(ShootOnBulletExplodeHandler);
ENGINE_REGISTER(ShootOnDeathHandler);

void shootEachOnce(const std::vector<engine::Ref<AutoGun>>& guns) {
    for (const auto& gun : guns)
        if (gun) gun->shootOnce();
}

void ShootOnBulletExplodeHandler::describe(engine::Type<ShootOnBulletExplodeHandler>& type) {
    type.field<&ShootOnBulletExplodeHandler::guns>("guns")
        .operation<&ShootOnBulletExplodeHandler::bulletDidExplode>("bulletDidExplode");
}

void ShootOnDeathHandler::describe(engine::Type<ShootOnDeathHandler>& type) {
    type.field<&ShootOnDeathHandler::guns>("guns");
}

void ShootOnDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> callback) {
    shootEachOnce(guns);
    enemy.defaultDeath();
    Tarnwick::AnimationHelper::playAfterDelay(*this, 2.0f, [callback] {
        if (callback) callback();
    });
}

}  // namespace zorbly
