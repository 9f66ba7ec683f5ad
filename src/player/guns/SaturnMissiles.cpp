/*
 * Launches missiles taken from the bullet pool and points them at enemies. The salvo gun lists the
 * targetable enemies once, then spends its missileCount on them in turn and switches its own
 * object off, while the single gun picks a random target for each shot. Both hand over to
 * launchMissile(), which spawns the missile first and gives it a target second. Salvo damage
 * starts from baseMissileDamage, which upgrades raise up to a cap and a reset returns to
 * bulletDamage.
 */
#include "player/guns/SaturnMissiles.hpp"

#include <string>

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "player/PlayerHooks.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/movers/ProjectileMovers.hpp"

namespace zorbly {

ENGINE_REGISTER(SaturnMissiles);
ENGINE_REGISTER(SaturnMissileSingle);

// Does nothing when there is no controller, no pooled object or no Bullet on it. The target may be
// null, in which case the missile is spawned without one.
void launchMissile(const Bullet& missileTemplate, engine::Transform& from, float damage,
                   engine::Transform* target) {
    BulletController* controller = BulletController::instance();
    engine::SceneObject* object =
        controller ? BulletController::pooledBullet(missileTemplate.sceneObject()) : nullptr;
    Bullet* missile = object ? object->getComponent<Bullet>() : nullptr;
    if (!missile) return;
    controller->spawnBullet(*missile, from, damage, -1);
    // A missile without a homing mover flies straight on.
    auto* homing = object->getComponent<MovementSaturnMissile>();
    if (homing && target) homing->targetEnemy(&target->sceneObject());
}

void SaturnMissiles::describe(engine::Type<SaturnMissiles>& type) {
    type.field<&SaturnMissiles::maxMissiles>("maxMissiles")
        .field<&SaturnMissiles::missileDmgIncrementPercent>("missileDmgIncrementPercent")
        .field<&SaturnMissiles::maxMissileDamage>("maxMissileDamage", engine::required)
        .field<&SaturnMissiles::minMissilesForMaxVaccuum>("minMissilesForMaxVaccuum")
        .field<&SaturnMissiles::defaultMissile>("defaultMissile")
        .operation<&SaturnMissiles::increaseMissileDamage>("increaseMissileDamage")
        .operation<&SaturnMissiles::resetMissileDamage>("resetMissileDamage");
}

void SaturnMissiles::wakeStep() {
    PlayerGun::wakeStep();
    // A working copy that increaseMissileDamage() changes, while bulletDamage stays the base for
    // its sums.
    baseMissileDamage = bulletDamage;
}

// The ability's magnitude is cut to a whole number, so 2.9 adds 2 missiles; without the ability
// nothing is added.
int SaturnMissiles::extraMissiles() const {
    std::optional<float> magnitude = PlayerHooks::ability(PilotAbilityType::MoarMissiles);
    return magnitude ? static_cast<int>(*magnitude) : 0;
}

engine::Routine SaturnMissiles::zorbly() {
    isShooting = true;
    // The cap only lowers the count and never fills it up. With maxMissiles at 10 and 2 extra, a
    // count of 15 becomes 12 and a count of 4 stays 4.
    missileCount = std::min(missileCount, maxMissiles + extraMissiles());
    enemyList.clear();
    if (GameController* game = GameController::instance())
        game->currentlyTargetableEnemyControllers(enemyList);
    // A random start spreads salvos over the enemies. The list is not refreshed during the salvo,
    // so enemies that appear later are not targeted by it.
    enemyIndex = enemyList.empty() ? 0 : world().random().range(0, static_cast<int>(enemyList.size()));
    // Turning canShoot off ends the salvo early and leaves the remaining missiles in missileCount.
    // The object is switched off either way.
    while (canShoot && missileCount > 0) {
        shootBullet();
        --missileCount;
        co_await engine::seconds(0.1);
    }
    sceneObject().setActive(false);
}

// The bonuses work on a local copy and do not build up from shot to shot. A base of 10 is doubled
// to 20, and an ability of 50 percent makes it 30. maxMissileDamage is not applied again here, so
// the result may lie above it.
void SaturnMissiles::shootBullet() {
    if (!bulletTemplate) return;
    float damage = baseMissileDamage;
    if (PlayerHooks::modifier("MissilesDoubleDamage")) damage *= 2;
    if (auto m = PlayerHooks::ability(PilotAbilityType::IncreasedMissileDamage))
        damage += damage * (*m / 100);
    launchMissile(*bulletTemplate, transform(), damage, nextEnemy());
    handleSoundEvent();
}

// Goes round the list from the random start: with three live enemies and a start of 2 the order is
// 2, 0, 1. With no enemies listed, the missile heads for an edge instead.
engine::Transform* SaturnMissiles::nextEnemy() {
    if (enemyList.empty()) return randomTarget();
    if (enemyIndex >= static_cast<int>(enemyList.size())) enemyIndex = 0;
    EnemyController* enemy = enemyList[static_cast<std::size_t>(enemyIndex)].get();
    if (!enemy) return nullptr;
    ++enemyIndex;
    return &enemy->transform();
}

// Picks the left, right or upper culling edge with equal chance. Without a game or that edge, the
// missile gets no target.
engine::Transform* SaturnMissiles::randomTarget() const {
    GameController* game = GameController::instance();
    if (!game) return nullptr;
    engine::SceneObject* edges[] = {game->leftCullingTransform.get(), game->rightCullingTransform.get(),
                                    game->upperCullingTransform.get()};
    engine::SceneObject* edge = edges[world().random().range(0, 3)];
    return edge ? &edge->transform() : nullptr;
}

void SaturnMissiles::increaseMissileDamage() {
    // The percentages add up and are applied to bulletDamage, so they do not compound. With a
    // bulletDamage of 10 and an increment of 20, two calls give 12 and then 14.
    missileDmgModifier += missileDmgIncrementPercent / 100;
    baseMissileDamage = bulletDamage * (1 + missileDmgModifier);
    // The cap holds the damage but not missileDmgModifier, which goes on growing with further
    // calls.
    if (maxMissileDamage <= baseMissileDamage) baseMissileDamage = maxMissileDamage;
    if (!Tarnwick::VDebug::LogsInformation()) return;
    Tarnwick::VDebug::LogBlue("baseMissileDamage: " + std::to_string(baseMissileDamage));
    Tarnwick::VDebug::LogBlue("missileDmgModifier: " + std::to_string(missileDmgModifier));
}

void SaturnMissiles::resetMissileDamage() {
    missileDmgModifier = 0;
    baseMissileDamage = bulletDamage;
}

void SaturnMissileSingle::describe(engine::Type<SaturnMissileSingle>& type) {
    type.field<&SaturnMissileSingle::fireEveryOtherCycle>("fireEveryOtherCycle")
        .field<&SaturnMissileSingle::singleFireMuzzleFlash>("singleFireMuzzleFlash");
}

// The flip comes before the target checks, so a call that finds no enemy still uses up its cycle.
void SaturnMissileSingle::shootBullet() {
    bool acts = flipFlop;
    flipFlop = !flipFlop;
    if (fireEveryOtherCycle && !acts) return;
    GameController* game = GameController::instance();
    // An empty enemy container means there is nothing to aim at, so no missile, flash or sound is
    // spent.
    if (!game || !game->enemyContainer || game->enemyContainer->transform().childCount() == 0) return;
    engine::SceneObject* target = game->randomEnemyTarget();
    if (!target || !bulletTemplate) return;
    launchMissile(*bulletTemplate, transform(), bulletDamage + increasedSpecialWeaponDamage(*this),
                  &target->transform());
    if (singleFireMuzzleFlash) singleFireMuzzleFlash->play(true);
    handleSoundEvent();
}

}  // namespace zorbly
