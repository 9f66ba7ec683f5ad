#include "world/enemies/EnemyController.hpp"

#include <cmath>

#include "config/EnvironmentController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/AutoGun.hpp"
#include "world/enemies/EnemyAddOns.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyCollider.hpp"
#include "world/enemies/EnemyDeathHandler.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemyController);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
engine::Vector3 flattened(engine::Vector3 v) { return {v.x, 0, v.z}; }
// Knockbacks nearer than this count from here, so the power and damage
// divisions stay finite.
constexpr float nearestBlastDistance = 0.01f;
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

// ---- Creation and the pool
// ---------------------------------------------------------------------

void EnemyController::awake() {
    if (!floaty) floaty = getComponentInChildren<KWFloaty>(true);
    mover = getComponent<Movement>();
    parkPosition = {0, 100, 0};
    if (!modelAnimation) modelAnimation = getComponent<ModelSwapAnimation>();
    if (modelAnimation) {
        if (replaceMaterial) modelAnimation->changeMaterialOnAllFrames(replaceMaterial.get());
        normalMaterial = modelAnimation->getFirstMaterial();
    }
    if (hasShadow) setUpShadow();
}

void EnemyController::setUpShadow() {
    auto* renderer = getComponentInChildren<engine::MeshRenderer>(true);
    ObjectFactory* factory = ObjectFactory::instance();
    if (!renderer || !renderer->mesh || !factory || !factory->defaultShadowQuad) return;
    engine::SceneObject* quad = factory->pooledObject(factory->defaultShadowQuad.get());
    if (!quad) return;
    shadow = quad;
    engine::Transform& t = quad->transform();
    t.setParent(&transform());
    t.setPosition(transform().position() - engine::Vector3{0, shadowDistance, 0});
    t.setParent(renderer->transform().parent(), true);
    engine::Vector3 angles = t.localEulerAngles();
    t.setLocalEulerAngles({angles.x, 0, angles.z});
    engine::Vector3 extent = renderer->mesh->bounds().extents;
    t.setLocalScale({extent.x * 1.25f, extent.y, extent.z * 1.25f});
    quad->setActive(false);
}

void EnemyController::OnExitPool(ComponentObjectPool& pool) {
    PooledComponent::OnExitPool(pool);
    stopAllRoutines();
    hitByBramblefordMagicMissile = shouldDropPowerup = playedAppearSound = playedKillSound = false;
    hub().addObserver(objectRef(), "ForceAllEnemiesToExitNotification", [this] {
        if (mover) mover->flee();
    });
    hub().addObserver(objectRef(), "GameOverNotification", [this] { deactivateGuns(); });
}

void EnemyController::OnEnterPool(ComponentObjectPool& pool) {
    stopLoopSound();
    transform().setPosition(parkPosition);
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

// ---- Reset
// -------------------------------------------------------------------------------------

void EnemyController::reset() {
    if (!deathHandler) deathHandler = getComponent<EnemyDeathHandler>();
    hub().postNotification("EnemyWasSpawnedNotification", this);
    canBeHit = true;
    if (geometry) geometry->setActive(true);
    killed = false;
    EnemyInfoController* registry = EnemyInfoController::instance();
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
    enableCollisions(false);
    gunsNeedActivation = false;
    sceneObject().sendMessage("enemyDidReset");
    offCourseVector = {};
    showShadowForTerrain();
    cacheRenderersForCockpit();
}

void EnemyController::markForPowerup() {
    if (!enemyHooks::planeShouldDropPowerup()) return;
    shouldDropPowerup = true;
    ObjectFactory* factory = ObjectFactory::instance();
    auto key = EnvironmentController::stringForKey("enemy target template");
    engine::SceneObject* marker = factory && key ? factory->pooledObject(*key) : nullptr;
    if (!marker) return;
    targetReticule = marker;
    marker->transform().setParent(&transform(), false);
    marker->transform().setLocalPosition({});
}

void EnemyController::showShadowForTerrain() {
    if (hasShadow && shadow) shadow->setActive(enemyHooks::terrainHasShadows());
}

void EnemyController::cacheRenderersForCockpit() {
    if (!enemyHooks::cockpitIsVisible() || !renderers.empty()) return;
    // The layer is looked up once per world and shared by every actor.
    static const engine::PerWorld<int> enemyPlaneLayer;
    static const engine::PerWorld<bool> gotLayerNum;
    if (!*gotLayerNum) {
        *enemyPlaneLayer = engine::World::current().physics().layerIndex("enemyPlane");
        *gotLayerNum = true;
    }
    std::vector<engine::MeshRenderer*> found;
    sceneObject().getComponentsInChildren(found, true);
    for (engine::MeshRenderer* r : found) {
        renderers.emplace_back(r);
        if (*enemyPlaneLayer >= 0) r->sceneObject().setLayer(*enemyPlaneLayer);
    }
}

engine::Routine EnemyController::reenableHits() {
    co_await engine::seconds(0.2);
    canBeHit = true;
}

// ---- Each frame
// --------------------------------------------------------------------------------

bool EnemyController::checkOffScreen() const {
    GameController* game = GameController::instance();
    if (!game || !game->enemyColliderWaypointAnchor) return false;
    engine::Vector3 anchor = game->enemyColliderWaypointAnchor->transform().position();
    engine::Vector3 p = transform().position();
    return p.z < anchor.z && p.x > -anchor.x && p.x < anchor.x;
}

void EnemyController::update() {
    if (killed) return;
    if (mover) mover->updatePosition();
    if (killed) return;
    const bool inside = checkOffScreen();
    if (mainCollider && !mainCollider->enabled() && inside) {
        enableCollisions(true);
        if (gunsNeedActivation) turnOnGuns(gunBulletSpeed);
    }
    if (killed) return;
    if (!inside && gunsNeedActivation) turnOnGuns(gunBulletSpeed);
    if (killed) return;
    if (!inside && !playedAppearSound) {
        playedAppearSound = true;
        if (SoundController* sound = SoundController::instance()) sound->playEnemyAppearEvent(enemyID);
    }
    if (killed) return;
    stepOffCourse();
}

void EnemyController::stepOffCourse() {
    if (std::isnan(offCourseVector.x) || std::isnan(offCourseVector.y) || std::isnan(offCourseVector.z))
        offCourseVector = {};
    if (!geometry) return;
    engine::Transform& g = geometry->transform();
    if (Tarnwick::MathfExtensions::Approximately(g.localPosition(), offCourseVector)) return;
    g.setLocalPosition(engine::Vector3::lerp(g.localPosition(), offCourseVector, 0.2f));
    if (Tarnwick::MathfExtensions::Approximately(offCourseVector, engine::Vector3{}))
        offCourseVector = {};
    else
        offCourseVector = engine::Vector3::lerp(offCourseVector, {}, engine::World::current().deltaTime());
}

// ---- Guns
// --------------------------------------------------------------------------------------

void EnemyController::turnOnGuns(float bulletSpeed) {
    if (!sceneObject().isActive()) sceneObject().setActive(true);
    gunBulletSpeed = bulletSpeed;
    if (mainCollider && !mainCollider->enabled() && !gunsNeedActivation) {
        gunsNeedActivation = true;
        return;
    }
    for (const auto& gun : guns) {
        if (!gun) {
            Tarnwick::VDebug::LogRed("ALARM: the enemy's guns list has an empty entry");
            Tarnwick::VDebug::LogRed(
                "You need to attach the guns to the array "
                "properly or shit will bust");
            Tarnwick::VDebug::LogRed("This is enemy: " + sceneObject().name());
            continue;
        }
        if (!gun->sceneObject().isActive()) continue;
        gun->enemyID = enemyID;
        gun->restart();
        gun->bulletSpeed = gunBulletSpeed;
        gun->activateShooting(true);
    }
}

void EnemyController::deactivateGuns() {
    for (const auto& gun : guns) {
        if (!gun) {
            Tarnwick::VDebug::LogRed("ALARM: the enemy's guns list has an empty entry");
            Tarnwick::VDebug::LogRed("GUNS ARRAY HAS A 'NONE' AHHHHHHHHHHHHHHHHH");
            Tarnwick::VDebug::LogRed("This is enemy: " + sceneObject().name());
            continue;
        }
        gun->stop();
    }
}

void EnemyController::singleShot(float bulletSpeed) {
    for (const auto& gun : guns) {
        if (!gun || !gun->sceneObject().isActive()) continue;
        gun->bulletSpeed = bulletSpeed;
        gun->shootOnce();
    }
}

void EnemyController::setInitialShotDelayOnGuns(float delay) {
    for (const auto& gun : guns)
        if (gun) gun->initialShotDelay *= delay;
}

// ---- Hits
// ----------------------------------------------------------------------------------------

void EnemyController::onTriggerEnter(engine::Collider& other) {
    if (!canBeHit || killed) return;
    auto* bullet = other.sceneObject().getComponent<Bullet>();
    if (!bullet || bullet->isExploded) return;
    hitByBramblefordMagicMissile = bullet->sceneObject().tag() == "BramblefordMagicMissile";
    const float damage = bullet->damage;
    bullet->explode(sceneObject());
    takeDamage(damage);
}

void EnemyController::takeDamage(float damage) {
    if (!canTakeDamage) return;
    if (isBoss && damage >= 0) damage += damage * (enemyHooks::bossHunterMagnitude() / 100.0f);
    health -= damage;
    if (damage < 0) showHealingEffect();
    health = std::min(health, maxhealth);
    if (hitHandler) hitHandler->enemyWasHit(damage);
    startRoutine(flash());
    if (!killed && health <= 0) die();
}

engine::Routine EnemyController::flash() {
    changeMaterial(flashMaterial.get());
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    changeMaterial(normalMaterial.get());
}

void EnemyController::placeEffect(engine::SceneObject& effect, float returnAfter) {
    effect.transform().setParent(nullptr);
    if (geometry) effect.transform().setPosition(geometry->transform().position());
    engine::Component* host = effect.getComponent<PooledComponent>();
    if (!host) host = ObjectFactory::instance();
    if (!host) return;
    engine::Ref<engine::SceneObject> placed(&effect);
    Tarnwick::AnimationHelper::playAfterDelay(*host, returnAfter, [placed] {
        if (ObjectFactory* factory = ObjectFactory::instance(); factory && placed)
            factory->returnPooledObject(placed.get());
    });
}

void EnemyController::showHealingEffect() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    engine::SceneObject* effectTemplate =
        healingEffect ? healingEffect.get() : factory->defaultExplosionTemplate.get();
    engine::SceneObject* effect = effectTemplate ? factory->pooledObject(effectTemplate) : nullptr;
    if (!effect) return;
    placeEffect(*effect, 2);
    effect->sendMessage("startSystem");
    enemyHooks::explodeHealth(geometry ? geometry->transform().position() : transform().position(), 5);
}

// ---- The ends of a life
// ------------------------------------------------------------------------

EnemyBossController* EnemyController::bossController() const { return getComponent<EnemyBossController>(); }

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
    if (postedID_.kind() != engine::Value::Kind::text || postedID_.asText() != enemyID) postedID_ = enemyID;
    hub().postNotification("EnemyWithIDDiedNotification", postedID_);
    sceneObject().sendMessage("enemyDidDie");
    if (!deathHandler) {
        defaultDeath();
        hub().postNotification("TryToDropPowerupNotification", this);
        startRoutine(returnToPoolAfter(3));
        return;
    }
    engine::Ref<EnemyController> self(this);
    deathHandler->handleDeath(*this, [self] {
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
    if (geometry) geometry->setActive(false);
}

engine::Routine EnemyController::explodeNextFrame() {
    co_await engine::nextFrame();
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

void EnemyController::cull() {
    deathCleanUp();
    sceneObject().sendMessage("enemyDidCull");
    hub().postNotification("EnemyWasCulledNotification", this);
    leavePlay();
}

bool EnemyController::canBeTargeted() const {
    return mainCollider && mainCollider->enabled() && mover && mover->hasBeenVisible;
}

// ---- Knock offsets
// -----------------------------------------------------------------------------

void EnemyController::knockbackFromPosition(engine::Vector3 explosionSource, float power,
                                            float propigationSpeed, float damage) {
    if (!geometry) return;
    const float distance = std::max(
        engine::Vector3::distance(flattened(geometry->transform().position()), flattened(explosionSource)),
        nearestBlastDistance);
    const float dimishedPower = power / distance;
    if (dimishedPower < 0.25f) return;
    GameController* game = GameController::instance();
    engine::Vector3 player =
        game && game->playerTarget ? game->playerTarget->transform().position() : engine::Vector3{};
    const float delay = propigationSpeed > 0 ? distance / propigationSpeed : 0.0f;
    startRoutine(delayedKnockback(flattened(player), delay, dimishedPower, damage / distance));
}

engine::Routine EnemyController::delayedKnockback(engine::Vector3 playerPosition, float delay, float power,
                                                  float damage) {
    co_await engine::seconds(delay);
    if (geometry) {
        engine::Vector3 direction =
            (playerPosition - flattened(geometry->transform().position())).normalized();
        offCourseVector = offCourseVector + direction * (power * offCourseVectorHack);
    }
    co_await engine::nextFrame();
    takeDamage(damage);
}

void EnemyController::setOffcoursePosition(engine::Vector3 worldPosition) {
    if (!geometry) return;
    engine::Vector3 g = geometry->transform().position();
    offCourseVector = engine::Vector3{g.x - worldPosition.x, 0, g.z - worldPosition.z} * offCourseVectorHack;
}

// ---- Boss and secondary motion
// -----------------------------------------------------------------

void EnemyController::enteredMovementZone() {
    if (EnemyBossController* boss = bossController()) boss->startBossActions(health);
}

void EnemyController::connectSecondaryMovement(const engine::Value& secondary) {
    if (auto movement = secondary.asRef<SecondaryMovement>()) secondaryMover = movement;
}

// ---- Sounds
// ------------------------------------------------------------------------------------

void EnemyController::startFlavourSounds() {
    stopRoutine(flavorSoundPlayer_);
    flavorSoundPlayer_ = startRoutine(flavourSounds());
}

engine::Routine EnemyController::flavourSounds() {
    for (;;) {
        co_await engine::seconds(
            engine::World::current().random().range(minFlavourInterval, maxFlavourInterval));
        if (SoundController* sound = SoundController::instance()) sound->playEnemyFlavorEvent(enemyID);
    }
}

void EnemyController::startLoopSound() {
    stopLoopSound();
    if (SoundController* sound = SoundController::instance())
        loopController = sound->playEnemyLoopEvent(enemyID);
}

void EnemyController::stopLoopSound() {
    loopController.stopSource();
    loopController = {};
}

// ---- Models and collider
// -----------------------------------------------------------------------

void EnemyController::changeMaterial(engine::Material* material) {
    if (modelAnimation && material) modelAnimation->changeMaterialOnAllFrames(material);
}

void EnemyController::attachGeometry(const engine::SceneObject& modelTemplate) {
    engine::Transform* holder = floaty ? &floaty->transform() : &transform();
    engine::SceneObject& model = engine::World::current().instantiate(modelTemplate, holder);
    model.transform().setLocalPosition({});
    model.transform().setLocalRotation({});
    model.transform().setLocalScale({1, 1, 1});
    addModel(model);
}

void EnemyController::addModel(engine::SceneObject& model) {
    if (!modelAnimation) return;
    if (!modelAnimation->modelsToSwap.empty()) model.setActive(false);
    modelAnimation->modelsToSwap.emplace_back(&model);
}

void EnemyController::destroyModels() {
    if (modelAnimation) modelAnimation->destroyFrames();
}

void EnemyController::moveModelsToPosition(engine::Vector3 position) {
    if (!modelAnimation) return;
    for (const auto& frame : modelAnimation->modelsToSwap)
        if (frame) frame->transform().setLocalPosition(position);
}

engine::Bounds EnemyController::autoSizeCollider(float sizeFactor) {
    std::vector<engine::MeshRenderer*> found;
    sceneObject().getComponentsInChildren(found);
    engine::Bounds bounds{transform().position(), {}};
    bool first = true;
    for (engine::MeshRenderer* r : found) {
        if (first)
            bounds = r->bounds();
        else
            bounds.encapsulate(r->bounds());
        first = false;
    }
    if (shouldUpdateColliderAutomatically && mainCollider) {
        engine::Transform& c = mainCollider->transform();
        c.setLocalPosition({});
        c.setLocalRotation({});
        c.setLocalScale({1, 1, 1});
        mainCollider->setSize(bounds.size() * sizeFactor);
    }
    return bounds;
}

}  // namespace zorbly
