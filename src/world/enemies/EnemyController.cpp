/*
 * Takes a reused enemy through the living part of its cycle. OnExitPool() clears the last life's
 * flags and subscribes to the hub, reset() sets up health, movement and sounds, and update() then
 * moves the enemy and switches on its collider and guns by position. OnEnterPool() unsubscribes
 * and parks it. The killed flag ties these together: parking sets it, reset() clears it, and
 * update() does nothing while it is set.
 */
#include "world/enemies/EnemyController.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/guns/AutoGun.hpp"
#include "world/enemies/EnemyAddOns.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyDeathHandler.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemyController);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
}  // namespace

void EnemyController::describe(engine::Type<EnemyController>& type) {
    type.field<&EnemyController::enemyID>("enemyID")
        .field<&EnemyController::canTakeDamage>("canTakeDamage")
        .field<&EnemyController::floaty>("floaty")
        .field<&EnemyController::geometry>("geometry")
        .field<&EnemyController::guns>("guns")
        .field<&EnemyController::modelAnimation>("modelAnimation")
        .field<&EnemyController::replaceMaterial>("replaceMaterial")
        .field<&EnemyController::flashMaterial>("flashMaterial")
        .field<&EnemyController::explosionTemplates>("explosionTemplates")
        .field<&EnemyController::healingEffect>("healingEffect")
        .field<&EnemyController::mainCollider>("mainCollider")
        .field<&EnemyController::hitHandler>("hitHandler")
        .field<&EnemyController::deathHandler>("deathHandler")
        .field<&EnemyController::causeKnockbackOnDeath>("causeKnockbackOnDeath")
        .field<&EnemyController::knockbackPower>("knockbackPower")
        .field<&EnemyController::knockbackDamage>("knockbackDamage")
        .field<&EnemyController::offCourseVectorHack>("offCourseVectorHack")
        .field<&EnemyController::hasShadow>("hasShadow")
        .field<&EnemyController::shadowDistance>("shadowDistance")
        .field<&EnemyController::shouldUpdateColliderAutomatically>("shouldUpdateColliderAutomatically")
        .field<&EnemyController::minFlavourInterval>("minFlavourInterval")
        .field<&EnemyController::maxFlavourInterval>("maxFlavourInterval")
        .operation<&EnemyController::reset>("reset")
        .operation<&EnemyController::cull>("cull")
        .operation<&EnemyController::enteredMovementZone>("enteredMovementZone")
        .operation<&EnemyController::connectSecondaryMovement>("connectSecondaryMovement")
        .operation<&EnemyController::setInitialShotDelayOnGuns>("setInitialShotDelayOnGuns")
        .operation<&EnemyController::turnOnGuns>("turnOnGuns")
        .operation<&EnemyController::deactivateGuns>("deactivateGuns");
}

void EnemyController::awake() {
    if (!floaty) floaty = getComponentInChildren<KWFloaty>(true);
    mover = getComponent<Movement>();
    parkPosition = {0, 100, 0};
    if (!modelAnimation) modelAnimation = getComponent<ModelSwapAnimation>();
    if (modelAnimation) {
        // The swap has to come before getFirstMaterial(), because normalMaterial is what reset()
        // puts back; read earlier, it would restore the old material at every spawn.
        if (replaceMaterial) modelAnimation->changeMaterialOnAllFrames(replaceMaterial.get());
        normalMaterial = modelAnimation->getFirstMaterial();
    }
    if (hasShadow) setUpShadow();
    // Every enemy in flight hears these: their lists have room for more than ever fly at once.
    constexpr std::size_t enemiesHeard = 256;
    for (const char* name : {"ForceAllEnemiesToExitNotification", "GameOverNotification"})
        hub().reserveObservers(name, enemiesHeard);
}

void EnemyController::OnExitPool(ComponentObjectPool& pool) {
    PooledComponent::OnExitPool(pool);
    stopAllRoutines();
    // markForPowerup() only ever sets shouldDropPowerup, so without this a reused enemy would keep
    // its last life's drop and skip its sounds.
    hitByBramblefordMagicMissile = shouldDropPowerup = playedAppearSound = playedKillSound = false;
    hub().addObserver(objectRef(), "ForceAllEnemiesToExitNotification", [this] {
        if (mover) mover->flee();
    });
    hub().addObserver(objectRef(), "GameOverNotification", [this] { deactivateGuns(); });
}

void EnemyController::OnEnterPool(ComponentObjectPool& pool) {
    stopLoopSound();
    transform().setPosition(parkPosition);
    // A returnToPoolAfter() still waiting here would otherwise fire in the next life and send the
    // enemy back to the pool in mid-flight.
    stopAllRoutines();
    if (modelAnimation) modelAnimation->stopAnimation();
    killed = true;
    if (targetReticule) {
        if (ObjectFactory* factory = ObjectFactory::instance())
            factory->returnPooledObject(targetReticule.get());
        targetReticule = nullptr;
    }
    hub().removeObserver(objectRef(), "GameOverNotification");
    hub().removeObserver(objectRef(), "ForceAllEnemiesToExitNotification");
    PooledComponent::OnEnterPool(pool);
}

void EnemyController::dormant(bool isDormant) {
    enableCollisions(!isDormant);
    if (floaty) floaty->sceneObject().setActive(!isDormant);
    if (!isDormant && secondaryMover && secondaryMover->isActiveAndEnabled())
        secondaryMover->activateSecondaryMovement(true);
}

void EnemyController::enableCollisions(bool enable) {
    if (mainCollider) mainCollider->setEnabled(enable);
}

void EnemyController::reset() {
    if (!deathHandler) deathHandler = getComponent<EnemyDeathHandler>();
    hub().postNotification("EnemyWasSpawnedNotification", this);
    canBeHit = true;
    if (geometry) geometry->setActive(true);
    killed = false;
    EnemyInfoController* registry = EnemyInfoController::instance();
    // Bosses and ordinary enemies have separate scales: a listed health of 40 with a scale of 1.5
    // starts at 60. With no registry, or no entry for enemyID, health and score are both 1.
    if (EnemyInfo* info = registry ? registry->infoForEnemy(enemyID) : nullptr) {
        isBoss = info->isBoss;
        health = info->health * (isBoss ? registry->globalBossHealthScale() : registry->globalHealthScale());
        scoreValue = info->score;
    } else {
        health = 1;
        scoreValue = 1;
    }
    maxhealth = health;
    if (secondaryMover && secondaryMover->isActiveAndEnabled())
        secondaryMover->activateSecondaryMovement(true);
    markForPowerup();
    if (mover) mover->restart();
    if (modelAnimation) modelAnimation->startAnimation();
    startRoutine(reenableHits());
    if (EnemyBossController* boss = bossController()) boss->initialiseBoss();
    startFlavourSounds();
    startLoopSound();
    changeMaterial(normalMaterial.get());
    // Left for update() to turn on once the enemy is inside the bounds, so that a fresh spawn does
    // not start out hittable through mainCollider.
    enableCollisions(false);
    gunsNeedActivation = false;
    sceneObject().sendMessage("enemyDidReset");
    offCourseVector = {};
    showShadowForTerrain();
    cacheRenderersForCockpit();
}

void EnemyController::markForPowerup() {
    if (!enemyHooks::planeShouldDropPowerup()) return;
    // The flag is set before the marker is looked up, so a missing factory, key or template costs
    // the marker but not the flag.
    shouldDropPowerup = true;
    ObjectFactory* factory = ObjectFactory::instance();
    auto key = EnvironmentController::stringForKey("enemy target template");
    engine::SceneObject* marker = factory && key ? factory->pooledObject(*key) : nullptr;
    if (!marker) return;
    targetReticule = marker;
    marker->transform().setParent(&transform(), false);
    marker->transform().setLocalPosition({});
}

engine::Routine EnemyController::reenableHits() {
    co_await engine::seconds(0.2);
    canBeHit = true;
}

// Returns true when the enemy is inside the bounds set by the anchor: z below the anchor's, x
// strictly between minus and plus the anchor's x. With an anchor at x 30, z 50, an enemy at x 10,
// z 40 gives true, while x -30 gives false. Without a game or an anchor the answer is false, so
// update() treats the enemy as outside.
bool EnemyController::checkOffScreen() const {
    GameController* game = GameController::instance();
    if (!game || !game->enemyColliderWaypointAnchor) return false;
    engine::Vector3 anchor = game->enemyColliderWaypointAnchor->transform().position();
    engine::Vector3 p = transform().position();
    return p.z < anchor.z && p.x > -anchor.x && p.x < anchor.x;
}

void EnemyController::update() {
    if (killed) return;
    // The marker points at a powerup to shoot for: it shows only while there is a run to shoot
    // in, not over the continue offer and the results (an enemy waiting under the score), and
    // again when the run goes on.
    if (targetReticule) targetReticule->setActive(enemyHooks::runIsInPlay());
    if (mover) mover->updatePosition();
    // killed is tested again between the steps in case a call ends this life; otherwise a dead
    // enemy could have its collider or guns switched back on below.
    if (killed) return;
    const bool inside = checkOffScreen();
    // The disabled collider doubles as the sign that the enemy has not come in yet. Leaving the
    // bounds later does not turn it off again.
    if (mainCollider && !mainCollider->enabled() && inside) {
        enableCollisions(true);
        if (gunsNeedActivation) turnOnGuns(gunBulletSpeed);
    }
    if (killed) return;
    if (!inside && gunsNeedActivation) turnOnGuns(gunBulletSpeed);
    if (killed) return;
    // Sounds at most once per life, on the first update spent outside the bounds; an enemy that
    // starts inside stays silent until it leaves them.
    if (!inside && !playedAppearSound) {
        playedAppearSound = true;
        if (SoundController* sound = SoundController::instance()) sound->playEnemyAppearEvent(enemyID);
    }
    if (killed) return;
    stepOffCourse();
}

void EnemyController::enteredMovementZone() {
    // The current health is passed as the boss's maximum, so reset() must already have set it for
    // this life.
    if (EnemyBossController* boss = bossController()) boss->startBossActions(health);
}

void EnemyController::connectSecondaryMovement(const engine::Value& secondary) {
    // A value of another type leaves the present mover in place. Storing one does not start it;
    // reset() and dormant() do that, and only if it is active and enabled.
    if (auto movement = secondary.asRef<SecondaryMovement>()) secondaryMover = movement;
}

}  // namespace zorbly
