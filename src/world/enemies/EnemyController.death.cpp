/*
 * Ends an enemy's life along two routes. die() works once per life: it announces the kill, then
 * leaves the rest to deathHandler or, without one, to defaultDeath() and a timed return. cull()
 * removes the enemy with no kill sound or death effect. Both go through deathCleanUp() and finish
 * in leavePlay().
 */
#include "world/enemies/EnemyController.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/SoundController.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyDeathHandler.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
}  // namespace

EnemyBossController* EnemyController::bossController() const { return getComponent<EnemyBossController>(); }

const engine::Value& EnemyController::announcedID() {
    EnemyInfoController* registry = EnemyInfoController::instance();
    if (const EnemyInfo* info = registry ? registry->infoForEnemy(enemyID) : nullptr)
        return info->announcedID;
    // The caller gets a reference, so the text for an unlisted enemy is kept in a member and
    // rebuilt only when enemyID has changed.
    if (postedID_.kind() != engine::Value::Kind::text || postedID_.asText() != enemyID)
        postedID_ = enemyID.str();
    return postedID_;
}

void EnemyController::deathCleanUp() {
    stopRoutine(flavorSoundPlayer_);
    stopLoopSound();
    deactivateGuns();
    if (secondaryMover) secondaryMover->activateSecondaryMovement(false);
    if (targetReticule) {
        engine::World::current().destroy(*targetReticule);
        targetReticule = nullptr;
    }
    if (EnemyBossController* boss = bossController()) {
        hub().postNotification("BossWasKilled");
        enemyHooks::countBossKill();
        boss->killBossActions();
    }
}

void EnemyController::die() {
    if (killed) return;
    // Raised before any message goes out, so a listener that calls die() again gets no second
    // death.
    killed = true;
    // The body is gone from the field at once, though the actor stays out of its pool while its
    // death plays: nothing may fly into it or shoot it any more.
    enableCollisions(false);
    if (!playedKillSound) {
        playedKillSound = true;
        if (SoundController* sound = SoundController::instance()) sound->playEnemyKillEvent(enemyID);
    }
    deathCleanUp();
    if (shadow) shadow->setActive(false);
    enemyHooks::countUniqueKill(enemyID);
    hub().postNotification("EnemyDidDieNotification", this);
    hub().postNotification("EnemyWithIDDiedNotification", announcedID());
    sceneObject().sendMessage("enemyDidDie");
    // A handler replaces defaultDeath(), the powerup notification and the timed return;
    // completeDeath() then waits for the handler to call the completion.
    if (!deathHandler) {
        defaultDeath();
        hub().postNotification("TryToDropPowerupNotification", this);
        // explodeNextFrame() runs on this enemy, and OnEnterPool() stops its routines, so going
        // back at once would lose the explosion.
        startRoutine(returnToPoolAfter(3));
        return;
    }
    engine::Ref<EnemyController> self(this);
    deathHandler->handleDeath(*this, [self] {
        // The handler may finish after this enemy is gone, which the reference check catches.
        if (self) self->completeDeath();
    });
}

engine::Routine EnemyController::returnToPoolAfter(float seconds) {
    co_await engine::seconds(seconds);
    completeDeath();
}

void EnemyController::completeDeath() { leavePlay(); }

// A carrier's member was never lent by a pool: returning it would destroy it, and the carrier would
// fly its next life without it.
void EnemyController::leavePlay() {
    if (ridesWithCarrier) return sceneObject().setActive(false);
    returnSelfToPool();
}

void EnemyController::defaultDeath() {
    startRoutine(explodeNextFrame());
    hub().postNotification("EnemyWasDestroyedNotification", this);
    hub().postNotification("cameraSmallShakeNotification");
    enemyHooks::creditKill(*this);
    if (causeKnockbackOnDeath) {
        if (EnemyInfoController* registry = EnemyInfoController::instance(); registry && geometry)
            registry->knockbackAllActiveEnemies(geometry->transform().position(), knockbackPower,
                                                registry->knockbackPropigationSpeed, knockbackDamage);
    }
    // Only the model disappears; the actor stays active for its pending routines, and reset()
    // shows the model again.
    if (geometry) geometry->setActive(false);
}

engine::Routine EnemyController::explodeNextFrame() {
    co_await engine::nextFrame();
    // Read after the wait, so a flag set later in the frame of death still chooses the effect.
    if (hitByBramblefordMagicMissile)
        bramblefordPolymorph();
    else
        explodeMe();
}

void EnemyController::explodeMe() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    engine::SceneObject* explosion = factory->pooledExplosion(explosionTemplates);
    if (!explosion) return;
    placeEffect(*explosion, 5);
    engine::Ref<engine::SceneObject> placed(explosion);
    // The start message is scheduled on the explosion or, failing that, on the factory, and not on
    // this enemy, whose routines stop when it is pooled.
    engine::Component* host = explosion->getComponent<PooledComponent>();
    Tarnwick::AnimationHelper::playOnNextFrame(host ? *host : static_cast<engine::Component&>(*factory),
                                               [placed] {
                                                   if (placed) placed->sendMessage("startSystem");
                                               });
}

void EnemyController::bramblefordPolymorph() {
    hub().postNotification("bramblefordPolymorphKilledEnemy", this);
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* critter = factory && factory->bramblefordCritter
                                       ? factory->pooledObject(factory->bramblefordCritter.get())
                                       : nullptr;
    if (critter) placeEffect(*critter, 2);
}

// Unlike die(), this posts EnemyWasCulledNotification in place of EnemyDidDieNotification and
// leaves play at once, without asking deathHandler.
void EnemyController::cull() {
    deathCleanUp();
    sceneObject().sendMessage("enemyDidCull");
    hub().postNotification("EnemyWasCulledNotification", this);
    leavePlay();
}

// An enabled collider stands for an enemy that is alive and in play, since update() enables it
// inside the bounds and die() disables it. The mover must also have recorded it as visible.
bool EnemyController::canBeTargeted() const {
    return mainCollider && mainCollider->enabled() && mover && mover->hasBeenVisible;
}

}  // namespace zorbly
