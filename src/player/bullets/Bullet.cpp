/*
 * Carries one pooled bullet through a flight. reset arms it, bulletUpdate moves it frame by frame,
 * explode shows the hit and schedules the end, and cleanUp switches the object off until the pool
 * lends it again. isExploded freezes movement and culling after a hit, and flight_ ties a delayed
 * clean-up to the flight that asked for it. The mover and the collider are looked up on first use
 * and may be missing, so each step tests for them.
 */
#include "player/bullets/Bullet.hpp"
#include "player/PlayerLinks.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/bullets/BulletController.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(Bullet);

void Bullet::describe(engine::Type<Bullet>& type) {
    type.field<&Bullet::bulletHitSoundEvent>("bulletHitSoundEvent")
        .field<&Bullet::bullet>("bullet")
        .field<&Bullet::explostionTimeToLive>("explostionTimeToLive")
        .field<&Bullet::damage>("damage")
        .field<&Bullet::firedBy>("firedBy")
        .field<&Bullet::mover>("mover")
        .field<&Bullet::explosionParticles>("explosionParticles")
        .field<&Bullet::myCollider>("myCollider")
        .operation<&Bullet::cull>("cull")
        .operation<&Bullet::cleanUp>("cleanUp")
        .operation<&Bullet::reset>("reset");
}

void Bullet::awake() { destructor = getComponent<BulletDestructor>(); }

void Bullet::start() {
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "PlayerDidDieNotification",
                                                         [this] { playerHasDied(); });
    reset();
}

Movement* Bullet::findMover() {
    if (!mover) mover = getComponent<Movement>();
    return mover.get();
}

void Bullet::setBulletSpeed(float speed) {
    if (Movement* m = findMover()) m->setSpeed(speed);
}

// Copies the gun's pose once, so the bullet does not follow a gun that turns or moves after the
// shot.
void Bullet::setDirection(engine::Transform& gunTransform) {
    originalGunTransform = &gunTransform.sceneObject();
    transform().setRotation(gunTransform.rotation());
    transform().setPosition(gunTransform.position());
}

// Does not hand the object back itself: the controller's sweep asks the pool to take back inactive
// objects.
void Bullet::cleanUp() {
    needsCull = true;
    sceneObject().setActive(false);
}

void Bullet::resetExplosionParticles() {
    for (auto& effect : explosionParticles) {
        if (!effect) continue;
        effect->stop(true);
        effect->sceneObject().setActive(false);
    }
}

void Bullet::reset() {
    // Outdates any clean-up still waiting: one scheduled in flight 3 finds 4 here and does
    // nothing.
    ++flight_;
    resetExplosionParticles();
    // Fills mover, which is read directly a few lines below.
    findMover();
    if (bullet) bullet->setActive(true);
    isExploded = false;
    needsCull = false;
    if (mover) mover->restart();
    if (destructor) destructor->reset();
    enableCollider(true);
    sendMessage("startAnimation");  // a flip-book on the bullet starts again
}

// Runs in full at every call, which ExplodingBullet relies on for its repeated bursts; testing
// isExploded is left to the caller.
void Bullet::explode(engine::SceneObject&) {
    sendDidExplode();
    isExploded = true;
    enableCollider(true);  // an exploded bullet keeps its collider; the flag stops further hits
    hideVisiblePart();
    playRandomExplosion();
    scheduleCleanUp();
    playHitSound();
}

void Bullet::bulletUpdate() {
    if (isExploded) return;
    if (Movement* m = findMover()) m->updatePosition();
    if (!sceneObject().isActiveInHierarchy()) return;
    if (sliceTime && GameController::positionIsOutsideCullingBounds(transform().position(), true, true))
        cleanUp();
    sliceTime = !sliceTime;
    engine::Vector3 angles = transform().eulerAngles();
    // Drops any roll but keeps the other two angles: (10, 30, 45) becomes (10, 30, 0).
    angles.z = 0;
    transform().setEulerAngles(angles);
}

void Bullet::sendDidExplode() { sendMessage("bulletDidExplode"); }

engine::Collider* Bullet::collider() {
    if (!myCollider) myCollider = getComponent<engine::Collider>();
    if (!myCollider) myCollider = getComponentInChildren<engine::Collider>(true);
    return myCollider.get();
}

void Bullet::enableCollider(bool on) {
    if (engine::Collider* c = collider()) c->setEnabled(on);
}

void Bullet::hideVisiblePart() {
    if (bullet) bullet->setActive(false);
}

void Bullet::setVisibleScale(engine::Vector3 scale) {
    if (bullet) bullet->transform().setLocalScale(scale);
}

engine::ParticleSystem* Bullet::playRandomExplosion() {
    if (explosionParticles.empty()) return nullptr;
    // The upper bound must be exclusive, as the result is used as an index: three effects give 0,
    // 1 or 2. An empty slot can be drawn, and then no effect plays.
    int index = world().random().range(0, static_cast<int>(explosionParticles.size()));
    engine::ParticleSystem* effect = explosionParticles[static_cast<std::size_t>(index)].get();
    if (!effect) return nullptr;
    effect->sceneObject().setActive(true);
    effect->emissionEnabled = true;
    effect->play(true);
    return effect;
}

// Passes the flight number by value, so the routine compares today's number with the one it finds
// after the delay.
void Bullet::scheduleCleanUp() { startRoutine(cleanUpAfter(explostionTimeToLive, flight_)); }

// A routine, not a timer by name: it ends when the bullet goes inactive, and the flight count
// keeps a clean-up of one flight from ending the next.
engine::Routine Bullet::cleanUpAfter(float delay, std::uint32_t flight) {
    co_await engine::seconds(delay);
    if (flight == flight_) cleanUp();
}

void Bullet::playHitSound() { playerLinks::playSound(bulletHitSoundEvent); }

}  // namespace zorbly
