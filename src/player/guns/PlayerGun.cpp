/*
 * Runs the player's guns: a paced routine calls playerRoutineTurn(), which fires through
 * shootBullet(), and subclasses replace one or the other to change what a turn does. Muzzle
 * flashes run beside the shots and are tracked by muzzleIsFlashing, waitingToStop and
 * muzzleCountdown, which the gun's routines share. The beam gun keeps one pooled bullet and lights
 * it again instead of firing new ones, and the multi-bullet gun steps through its firing points.
 * AutoGunDelegate fires nothing itself and passes start, power-down and stop on as messages.
 */
#include "player/guns/PlayerGun.hpp"
#include "player/PlayerLinks.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/SoundController.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/bullets/BulletKinds.hpp"

namespace zorbly {

ENGINE_REGISTER(PlayerGun);
ENGINE_REGISTER(PlayerGunLaserBeam);
ENGINE_REGISTER(PlayerGunMultiBullet);
ENGINE_REGISTER(AutoGunDelegate);

std::span<const engine::EnumName> enumNames(PlayerGun::GunSoundType) {
    // Static because the returned span points into this array after the call ends. The numbers
    // match the values of the enum.
    static constexpr engine::EnumName names[] = {{"basicGun", 0}, {"machineGun", 1}, {"laserGun", 2}};
    return names;
}

void PlayerGun::describe(engine::Type<PlayerGun>& type) {
    type.field<&PlayerGun::muzzleSystems>("muzzleSystems")
        .field<&PlayerGun::gunLevel>("gunLevel")
        .field<&PlayerGun::isMainGun>("isMainGun")
        .field<&PlayerGun::wingCatMuzzleFlash>("wingCatMuzzleFlash")
        .field<&PlayerGun::GunType>("GunType")
        .field<&PlayerGun::firingTransforms>("firingTransforms");
}

// awake() calls this, so a subclass that overrides it must call it too, or its muzzle systems stay
// as the scene left them.
void PlayerGun::wakeStep() {
    for (auto& system : muzzleSystems)
        if (system) system->sceneObject().setActive(false);
}

void PlayerGun::restart() {
    AutoGun::restart();
    // A gun without firing points shoots from its own object. The entry stays in the list, so
    // later restarts do not add another.
    if (firingTransforms.empty()) firingTransforms.emplace_back(&sceneObject());
    activateMuzzleFlash(false);
}

void PlayerGun::stop() {
    AutoGun::stop();
    activateMuzzleFlash(false);
}

// The old canShoot is compared before it is overwritten, so repeated calls with the same value do
// not restart or stop the flash.
void PlayerGun::activateShooting(bool shoot) {
    if (canShoot != shoot) activateMuzzleFlash(shoot);
    canShoot = shoot;
}

// Switching on is immediate. Switching off stops the systems at once but leaves the deactivation
// of the object to a routine, which needs an active, enabled gun to run on.
void PlayerGun::activateMuzzleFlash(bool isActive) {
    muzzleIsFlashing = isActive;
    for (auto& system : muzzleSystems) {
        if (!system) continue;
        if (isActive) {
            system->sceneObject().setActive(true);
            system->play(true);
            continue;
        }
        system->stop(true);
        // The first routine marks the deactivation pending, so one call deactivates one system.
        if (!waitingToStop && isActiveAndEnabled()) startRoutine(deactivateOnEnd(system));
    }
}

// The object stays active for the system's duration after it was told to stop. The reference is
// checked again after the wait because the system may be gone by then.
engine::Routine PlayerGun::deactivateOnEnd(engine::Ref<engine::ParticleSystem> system) {
    waitingToStop = true;
    co_await engine::seconds(system ? system->duration : 0);
    if (system) system->sceneObject().setActive(false);
    waitingToStop = false;
}

// Plays the systems without touching muzzleIsFlashing and without planning a deactivation, so
// shootSequenceBullet() does not take this flash for its own.
void PlayerGun::activateWingCatMuzzleFlash() {
    for (auto& system : muzzleSystems) {
        if (!system) continue;
        system->sceneObject().setActive(true);
        system->play(true);
    }
}

// Every shot refills the countdown, and one flashTheMuzzle() routine serves them all, so steady
// fire keeps a single flash lit. At 5 bullets per second the countdown is 0.2, which lasts two
// steps of 0.1 seconds after the latest shot.
void PlayerGun::shootSequenceBullet(float bulletsPerSecond) {
    shootBullet();
    muzzleCountdown = 1 / bulletsPerSecond;
    if (!muzzleIsFlashing && isActiveAndEnabled()) startRoutine(flashTheMuzzle());
}

engine::Routine PlayerGun::flashTheMuzzle() {
    activateMuzzleFlash(true);
    while (muzzleCountdown > 0) {
        muzzleCountdown -= 0.1f;
        co_await engine::seconds(0.1);
    }
    activateMuzzleFlash(false);
}

float PlayerGun::playerShotDelay() const { return shotDelay; }

engine::Routine PlayerGun::zorbly() { return playerRoutine(); }

engine::Routine PlayerGun::playerRoutine() {
    // The delays are taken once, so a later change to shotDelay counts only when the routine is
    // started again.
    Delays delays = activeDelays(playerShotDelay());
    co_await engine::seconds(delays.initial);
    isShooting = true;
    for (;;) {
        // A paused game is polled every 0.1 seconds and takes no turn. A shot wait that is already
        // running is not cut short by the pause.
        if (gameIsPaused()) {
            co_await engine::seconds(0.1);
            continue;
        }
        playerRoutineTurn();
        co_await engine::seconds(delays.shot + extraShotWait());
    }
}

// While canShoot is false the turn passes without a shot and the rhythm carries on.
void PlayerGun::playerRoutineTurn() {
    if (canShoot) shootBullet();
}

void PlayerGun::fireFrom(engine::Transform& point, bool allowRed) {
    // increaseBulletDamage() is asked only when allowRed is set. Its answer picks template and
    // damage together, so a red bullet does not go out with the plain damage.
    bool red = allowRed && increaseBulletDamage();
    const Bullet* shot = red ? redBulletTemplate.get() : bulletTemplate.get();
    BulletController::shootBullet(shot, point, red ? newBulletDamage() : bulletDamage, bulletSpeed, "player");
}

// Each firing point asks for a red bullet on its own through fireFrom(). The sound and the message
// go out once per volley, whatever the number of points.
void PlayerGun::shootBullet() {
    if (wingCatMuzzleFlash) activateWingCatMuzzleFlash();
    for (auto& point : firingTransforms)
        if (point) fireFrom(point->transform(), true);
    playerLinks::playSound(shootSound);
    sendMessage("autogunDidShoot");
}

void PlayerGunLaserBeam::describe(engine::Type<PlayerGunLaserBeam>& type) {
    type.field<&PlayerGunLaserBeam::fireEveryOtherCycle>("fireEveryOtherCycle")
        .operation<&PlayerGunLaserBeam::resetBulletFire>("resetBulletFire");
}

// The beam is given up when the player dies and when the run is cleared: the clear pools it, and a
// gun that still held it would light an inactive object in the next run.
void PlayerGunLaserBeam::wakeStep() {
    PlayerGun::wakeStep();
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(objectRef(), "PlayerDidDieNotification", [this] { resetBulletFire(); });
    hub.addObserver(objectRef(), "GameShouldClearNotification", [this] { resetBulletFire(); });
}

// flipFlop starts true and turns on every call, so with fireEveryOtherCycle the first call acts,
// the second does nothing and the third acts again. The beam is taken from the pool only while
// firedBulletOnce is false; later calls just light the held one again. The flag is set only after
// the spawn, so a failed attempt is repeated on the next acting call.
void PlayerGunLaserBeam::shootBullet() {
    bool acts = flipFlop;
    flipFlop = !flipFlop;
    if (fireEveryOtherCycle && !acts) return;
    if (!firedBulletOnce) {
        if (!bulletTemplate) return;
        bulletObject = BulletController::pooledBullet(bulletTemplate->sceneObject());
        theBullet = bulletObject ? bulletObject->getComponent<BulletPlayerLaserBeam>() : nullptr;
        if (!theBullet) return;
        BulletController::instance()->spawnBullet(*theBullet, transform(), bulletDamage, -1);
        firedBulletOnce = true;
    }
    if (theBullet) theBullet->activateBullet();
    handleSoundEvent();
}

void PlayerGunLaserBeam::restart() {
    PlayerGun::restart();
    // The next shot takes a beam from the pool again rather than using the one held before the
    // restart.
    firedBulletOnce = false;
}

void PlayerGunMultiBullet::describe(engine::Type<PlayerGunMultiBullet>& type) {
    type.field<&PlayerGunMultiBullet::bulletTemplates>("bulletTemplates");
}

// A gun that lists no firing point fires nothing, like the plain player gun.
void PlayerGunMultiBullet::shootBullet() {
    if (firingTransforms.empty()) return;
    auto index = static_cast<std::size_t>(bulletToShootThisTime);
    // The stored index may equal the list size and is wrapped only here, which also covers a list
    // that has become shorter. With three points the guns fire 0, 1 and 2, store 3, and the next
    // call starts over at 0.
    if (index >= firingTransforms.size()) index = 0;
    // Points beyond the end of bulletTemplates use the gun's own template.
    const Bullet* shot = index < bulletTemplates.size() ? bulletTemplates[index].get() : bulletTemplate.get();
    if (engine::SceneObject* point = firingTransforms[index].get())
        BulletController::shootBullet(shot, point->transform(), bulletDamage, bulletSpeed, "player");
    playerLinks::playSound(shootSound);
    // The index moves on even when the point was empty, so one missing point cannot hold up the
    // others.
    bulletToShootThisTime = static_cast<int>(index) + 1;
}

void AutoGunDelegate::describe(engine::Type<AutoGunDelegate>& type) {
    type.field<&AutoGunDelegate::delegateObject>("delegateObject");
}

void AutoGunDelegate::gunWillPowerdown(float time) {
    if (delegateObject) delegateObject->sendMessage("autogunWillStop", time);
}

// Clears the shooting state and the routines before the delegate hears of the stop. The state is
// cleared even without a delegate.
void AutoGunDelegate::stop() {
    canShoot = false;
    isShooting = false;
    stopAllRoutines();
    if (delegateObject) delegateObject->sendMessage("autogunDidStop");
}

// The delegate is switched on before it gets the start message. Without one, only the gun's
// routines are stopped.
void AutoGunDelegate::restart() {
    stopAllRoutines();
    if (!delegateObject) return;
    delegateObject->setActive(true);
    delegateObject->sendMessage("autogunDidStart");
}

}  // namespace zorbly
