/*
 * Special guns for bosses and healers. The bomb gun moves itself over the player and then fires as
 * an AutoGun. The two missile guns share one path: take or skip the turn, draw a random enemy from
 * the game, reject it if it doesn't fit, and launch a pooled bullet at it.
 */
#include "world/enemies/EnemyGuns.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/movers/ProjectileMovers.hpp"

namespace zorbly {

ENGINE_REGISTER(DrYesBigBombGun);
ENGINE_REGISTER(EnemyHealingMissile);
ENGINE_REGISTER(EnemyHealingSingleTargetMissile);

namespace {
// Toggles the turn; true when this turn is skipped (every other one, the first included).
bool skipsThisTurn(bool& flipFlop, bool fireEveryOtherCycle) {
    // The flag flips on each call, even when fireEveryOtherCycle is off. From true, the call
    // clears it and the turn may fire; from false, the call sets it and the turn is skipped.
    const bool wasOff = !flipFlop;
    flipFlop = !flipFlop;
    return wasOff && fireEveryOtherCycle;
}

bool enemyContainerIsEmpty() {
    engine::SceneObject* container = engine::World::current().findWithTag("enemyContainer");
    return !container || container->transform().childCount() == 0;
}

// Launches one of the gun's bullets at the gun's damage and the bullet's own speed, homing on
// `target` when its mover is a homing missile.
void launchAt(PlayerGun& gun, engine::SceneObject& target) {
    if (!gun.bulletTemplate) return;
    engine::SceneObject* object = BulletController::pooledBullet(gun.bulletTemplate->sceneObject());
    Bullet* bullet = object ? object->getComponent<Bullet>() : nullptr;
    BulletController* bullets = BulletController::instance();
    if (!bullet || !bullets) return;
    bullet->firedBy = gun.enemyID;
    bullets->spawnBullet(*bullet, gun.transform(), gun.bulletDamage, -1);
    // The target is given after the spawn; a bullet without this mover just flies as spawned.
    if (auto* missile = object->getComponent<MovementSaturnMissile>()) missile->targetEnemy(&target);
    gun.handleSoundEvent();
}
}  // namespace

void DrYesBigBombGun::describe(engine::Type<DrYesBigBombGun>&) {}

void DrYesBigBombGun::stop() {
    stopAllRoutines();
    canShoot = false;
}

// Only allows shooting again and starts no firing routine, so a shot needs a call to shootBullet.
void DrYesBigBombGun::restart() {
    stopAllRoutines();
    canShoot = true;
}

void DrYesBigBombGun::shootBullet() {
    GameController* game = GameController::instance();
    // Without a player target the last aim point is used again.
    if (game && game->playerTarget) thePlayer = game->playerTarget->transform().position();
    const engine::Vector3 at = transform().position();
    // The gun itself moves and keeps its height: from 1, 8, 0 with the player at 5, 0, -3 it goes
    // to 5, 8, -3. It is not moved back here.
    transform().setPosition({thePlayer.x, at.y, thePlayer.z});
    AutoGun::shootBullet();
}

void EnemyHealingMissile::describe(engine::Type<EnemyHealingMissile>& type) {
    type.field<&EnemyHealingMissile::fireEveryOtherCycle>("fireEveryOtherCycle")
        .field<&EnemyHealingMissile::thisEnemy>("thisEnemy");
}

void EnemyHealingMissile::shootBullet() {
    // The turn is tested first, so the flag flips even when there are no enemies.
    if (skipsThisTurn(flipFlop, fireEveryOtherCycle) || enemyContainerIsEmpty()) return;
    GameController* game = GameController::instance();
    engine::SceneObject* target = game ? game->randomEnemyTarget() : nullptr;
    // Drawing its own enemy uses up the turn; there is no second draw.
    if (!target || (thisEnemy && target == &thisEnemy->sceneObject())) return;
    for (const auto& muzzle : muzzleSystems) {
        if (!muzzle) continue;
        muzzle->sceneObject().setActive(true);
        muzzle->play();
    }
    launchAt(*this, *target);
}

void EnemyHealingSingleTargetMissile::describe(engine::Type<EnemyHealingSingleTargetMissile>& type) {
    type.field<&EnemyHealingSingleTargetMissile::fireEveryOtherCycle>("fireEveryOtherCycle")
        .field<&EnemyHealingSingleTargetMissile::enemyTargetName>("enemyTargetName");
}

void EnemyHealingSingleTargetMissile::shootBullet() {
    if (skipsThisTurn(flipFlop, fireEveryOtherCycle) || enemyContainerIsEmpty()) return;
    GameController* game = GameController::instance();
    engine::SceneObject* target = game ? game->randomEnemyTarget() : nullptr;
    // The draw covers all the enemies the game may pick, so with several names about, many turns
    // can pass without a shot.
    if (!target || target->name() != enemyTargetName) return;
    launchAt(*this, *target);
}

}  // namespace zorbly
