/*
 * Lends pooled bullets to guns, launches them, and lets a bullet with a destructor be shot down.
 * shootBullet takes an object matching the template from the pool, notes the shooter and passes it
 * to spawnBullet, which places, resets and arms it in a fixed order. A bullet ends by going
 * inactive, and a repeating sweep has the pool take such objects back. The destructor is reset by
 * its bullet at the start of a flight and counts hits down from there.
 */
#include "player/bullets/BulletController.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "player/bullets/Bullet.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {

ENGINE_REGISTER(BulletController);
ENGINE_REGISTER(BulletDestructor);

namespace {
const engine::PerWorld<engine::Ref<BulletController>> sharedInstance;
}

BulletController::BulletController() : objectPool_(ComponentObjectPool::create()) {}
BulletController::~BulletController() = default;

void BulletController::describe(engine::Type<BulletController>& type) {
    type.operation<&BulletController::gameClearNotification>("gameClearNotification");
}

BulletController* BulletController::instance() {
    engine::Ref<BulletController>& cached = *sharedInstance;
    // While no controller is found, each call searches again and logs the error again.
    if (!cached) cached = engine::World::current().findObjectOfType<BulletController>();
    if (!cached)
        Tarnwick::VDebug::LogError(
            "Could not locate a BulletController object. You have to have exactly one BulletController in "
            "the "
            "scene.");
    return cached.get();
}

engine::SceneObject* BulletController::pooledBullet(const engine::SceneObject& bulletTemplate) {
    BulletController* controller = instance();
    if (!controller) return nullptr;
    engine::SceneObject* object = controller->objectPool().nextObjectThatMatches(&bulletTemplate);
    // Spent bullets go inactive, so the object is woken here; resetting and arming it is left to
    // the caller.
    if (object) object->setActive(true);
    return object;
}

void BulletController::shootBullet(const Bullet* bulletTemplate, engine::Transform& gunTransform,
                                   float bulletDamage, float bulletSpeed, std::string_view firedByID) {
    GameController* game = GameController::instance();
    // Only a running pause blocks the shot; with no GameController at all it still fires.
    if ((game && game->gameIsPaused) || !bulletTemplate) return;
    engine::SceneObject* object = pooledBullet(bulletTemplate->sceneObject());
    Bullet* bullet = object ? object->getComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->firedBy.assign(firedByID);
    // instance() needs no test here, because pooledBullet gives an object only when a controller
    // exists.
    instance()->spawnBullet(*bullet, gunTransform, bulletDamage, bulletSpeed);
}

// The order matters. The pose is set before reset restarts the mover, damage and speed come after
// it so that the restart cannot undo them, and bulletDidShoot runs last because kinds change the
// collider and scale that reset has touched. A speed of zero or less keeps the mover's own.
void BulletController::spawnBullet(Bullet& theBullet, engine::Transform& gunTransform, float bulletDamage,
                                   float bulletSpeed) {
    theBullet.sceneObject().setActive(true);
    theBullet.setDirection(gunTransform);
    theBullet.reset();
    theBullet.damage = bulletDamage;
    if (bulletSpeed > 0) theBullet.setBulletSpeed(bulletSpeed);
    theBullet.transform().setParent(&transform());
    theBullet.bulletDidShoot();
}

void BulletController::gameClearNotification() { objectPool_->returnAllObjects(); }

void BulletController::start() {
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "GameShouldClearNotification",
                                                         [this] { gameClearNotification(); });
    startRoutine(sweep());
}

engine::Routine BulletController::sweep() {
    for (;;) {
        objectPool_->returnInactiveObjects();
        co_await engine::seconds(0.2);
    }
}

void BulletDestructor::describe(engine::Type<BulletDestructor>& type) {
    type.field<&BulletDestructor::hitPoints>("hitPoints");
}

Bullet* BulletDestructor::ownBullet() {
    if (!myBullet) myBullet = getComponent<Bullet>();
    return myBullet.get();
}

engine::Collider* BulletDestructor::ownCollider() {
    if (!theCollider) theCollider = getComponent<engine::Collider>();
    return theCollider.get();
}

void BulletDestructor::reset() {
    currentHP = hitPoints;
    if (engine::Collider* c = ownCollider()) c->setEnabled(true);
}

void BulletDestructor::start() { currentHP = hitPoints; }

// With hitPoints 3, the first two bullets explode and leave 2 and then 1; the third brings 0 and
// explodes this bullet as well. Bullets that have already exploded keep their colliders, so they
// are filtered out and cost no hit points.
void BulletDestructor::onTriggerEnter(engine::Collider& other) {
    Bullet* incoming = other.getComponent<Bullet>();
    if (!incoming || incoming->isExploded) return;
    --currentHP;
    incoming->explode(sceneObject());
    if (currentHP > 0) return;
    if (Bullet* own = ownBullet()) own->explode(incoming->sceneObject());
    // Must come after explode, which switches the bullet's collider on again.
    if (engine::Collider* c = ownCollider()) c->setEnabled(false);
}

}  // namespace zorbly
