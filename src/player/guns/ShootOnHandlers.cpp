/*
 * Gives each gun in a list one shot when a bullet explodes or an enemy dies. Both handlers pass
 * their guns and an owner id to shootEachOnce, which skips empty slots; the id comes from the
 * Bullet on the same object or from the dying enemy.
 */
#include "player/guns/ShootOnHandlers.hpp"

#include "engine/scene/Type.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/AutoGun.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

ENGINE_REGISTER(ShootOnBulletExplodeHandler);
ENGINE_REGISTER(ShootOnDeathHandler);

void shootEachOnce(std::span<const engine::Ref<AutoGun>> guns, std::string_view shooter) {
    for (const auto& gun : guns) {
        if (!gun) continue;
        gun->enemyID.assign(shooter);
        gun->shootOnce();
    }
}

// The ring takes the owner of the shot that burst into it.
void ShootOnBulletExplodeHandler::bulletDidExplode() {
    const Bullet* bullet = sceneObject().getComponent<Bullet>();
    shootEachOnce(guns, bullet ? std::string_view(bullet->firedBy) : std::string_view());
}

void ShootOnBulletExplodeHandler::describe(engine::Type<ShootOnBulletExplodeHandler>& type) {
    type.field<&ShootOnBulletExplodeHandler::guns>("guns")
        .operation<&ShootOnBulletExplodeHandler::bulletDidExplode>("bulletDidExplode");
}

void ShootOnDeathHandler::describe(engine::Type<ShootOnDeathHandler>& type) {
    type.field<&ShootOnDeathHandler::guns>("guns");
}

// The guns fire before defaultDeath starts. The callback follows 2 seconds later, and it may be
// empty because it is tested when the delay ends.
void ShootOnDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> callback) {
    shootEachOnce(guns, enemy.enemyID);
    enemy.defaultDeath();
    Tarnwick::AnimationHelper::playAfterDelay(*this, 2.0f, [callback] {
        if (callback) callback();
    });
}

}  // namespace zorbly
