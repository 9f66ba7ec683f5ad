/*
 * Fires one gun's bullets, either on a timed routine or singly on request. `restart` starts the
 * routine, which works out its delays once, waits out the first and then shoots whenever the gun
 * is in range and allowed to. By default both ways end in `baseShot`, which picks the plain or red
 * bullet and notes the time. That time outlives a restart and spaces the routine's next shot.
 */
#include "player/guns/AutoGun.hpp"
#include "player/PlayerLinks.hpp"

#include <cmath>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHooks.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/guns/GunBattery.hpp"

namespace zorbly {

ENGINE_REGISTER(AutoGun);

void AutoGun::describe(engine::Type<AutoGun>& type) {
    type.field<&AutoGun::bulletTemplate>("bulletTemplate")
        .field<&AutoGun::redBulletTemplate>("redBulletTemplate")
        .field<&AutoGun::canShoot>("canShoot")
        .field<&AutoGun::customDamage>("customDamage")
        .field<&AutoGun::bulletDamage>("bulletDamage")
        .field<&AutoGun::bulletSpeed>("bulletSpeed")
        .field<&AutoGun::initialShotDelay>("initialShotDelay")
        .field<&AutoGun::shotDelay>("shotDelay")
        .field<&AutoGun::randomShotTweakage>("randomShotTweakage")
        .field<&AutoGun::randomTweakagePercent>("randomTweakagePercent")
        .field<&AutoGun::shootSound>("shootSound")
        .field<&AutoGun::soundPlayPercentage>("soundPlayPercentage")
        .field<&AutoGun::enemyID>("enemyID")
        .operation<&AutoGun::stop>("stop")
        .operation<&AutoGun::restart>("restart")
        .operation<&AutoGun::shootOnce>("shootOnce")
        .operation<&AutoGun::activateShooting>("activateShooting")
        .operation<&AutoGun::gunWillPowerdown>("gunWillPowerdown");
}

bool AutoGun::gameIsPaused() {
    GameController* game = GameController::instance();
    return game && game->gameIsPaused;
}

double AutoGun::now() { return engine::World::current().time(); }

bool AutoGun::inFiringRange() const {
    return GameController::positionIsInFiringRange(transform().position());
}

// Clears `canShoot` as well, and `restart` does not set it again: the routine then runs without
// shooting until `activateShooting(true)`. `shootOnce` ignores the flag.
void AutoGun::stop() {
    canShoot = false;
    isShooting = false;
    stopAllRoutines();
}

// Stopping the old routine first keeps a single one per gun. The red-bullet interval is cleared
// with the count, so the next shot works it out from the current ability.
void AutoGun::restart() {
    stopAllRoutines();
    numberToFireRedBullet = 0;
    countOfBulletsFired = 0;
    startRoutine(zorbly());
}

float AutoGun::calculateShotDelay() const { return shotDelay * PlayerHooks::shotDelayFactor(); }

AutoGun::Delays AutoGun::activeDelays(float calculated) const {
    GameController* game = GameController::instance();
    float scale = game ? game->ProModeTimeBulletScale() : 1.0f;
    Delays delays{calculated * scale, initialShotDelay * scale};
    // The jitter is a share of the unscaled delay, added after scaling. A delay of 1 s with a
    // scale of 1 and a share of 0.15 ends up between 0.85 and 1.15 s.
    if (randomShotTweakage) {
        auto& random = world().random();
        float p = randomTweakagePercent;
        delays.shot += random.range(-p * calculated, p * calculated);
        delays.initial += random.range(-p * initialShotDelay, p * initialShotDelay);
    }
    return delays;
}

// The level's shot delay stretches the wait for the first shot as it does the waits after it.
engine::Routine AutoGun::zorbly() {
    // Drawn once per run: the same jitter holds for every shot until the next `restart`.
    Delays delays = activeDelays(calculateShotDelay());
    if (delays.shot < 0.25f) delays.shot = 0.15f;
    co_await engine::seconds(delays.initial * PlayerHooks::shotDelayFactor());
    isShooting = true;
    // Each round waits for a pause to end, then until the delay since `lastShotTime` has passed,
    // less one frame. The second wait holds back a gun that was restarted just after a shot.
    for (;;) {
        while (gameIsPaused()) co_await engine::seconds(0.1);
        while (now() < lastShotTime + delays.shot - world().deltaTime()) co_await engine::nextFrame();
        // A gun that is out of range or switched off skips this turn, yet still waits the full
        // delay before it checks again.
        if (inFiringRange() && canShoot) shootBullet();
        co_await engine::seconds(delays.shot);
    }
}

void AutoGun::shootBullet() { baseShot(); }

void AutoGun::baseShot() {
    if (bulletSpeed < 0.01f) return;
    bool red = increaseBulletDamage();
    const Bullet* shot = red ? redBulletTemplate.get() : bulletTemplate.get();
    BulletController::shootBullet(shot, transform(), red ? newBulletDamage() : bulletDamage, bulletSpeed,
                                  enemyID);
    handleSoundEvent();
    lastShotTime = static_cast<float>(now());
}

void AutoGun::handleSoundEvent() {
    if (shootSound == SoundEventType::none || world().random().range(0.0f, 1.0f) > soundPlayPercentage)
        return;
    if (shootSound == SoundEventType::enemyCustomShootSound) {
        if (SoundController* sounds = SoundController::instance()) sounds->playEnemyShootEvent(enemyID);
        return;
    }
    playerLinks::playSound(shootSound);
}

// A stacked magnitude of 0 would divide by zero: no red bullets then.
bool AutoGun::increaseBulletDamage() {
    if (!redBulletTemplate) return false;
    std::optional<float> magnitude = PlayerHooks::ability(PilotAbilityType::IncreasedBulletDamage);
    if (!magnitude || *magnitude <= 0) return false;
    // A magnitude of 30 gives 100 / 30, cut to 3, so every third shot is red. Above 100 the result
    // is 0 and no shot is red. A nonzero result is kept until `restart`, even if the ability
    // changes.
    if (numberToFireRedBullet == 0) numberToFireRedBullet = static_cast<int>(std::trunc(100.0f / *magnitude));
    if (numberToFireRedBullet < 1) return false;
    int count = countOfBulletsFired + 1;
    if (count >= numberToFireRedBullet) {
        countOfBulletsFired = 0;
        return true;
    }
    countOfBulletsFired = count;
    return false;
}

// Gives the extra damage, not the total: 10 damage with magnitudes of 20 and 30 gives 2 + 3 = 5. A
// gun that the battery does not list has an empty key and gets the first part alone.
float AutoGun::increasedSpecialWeaponDamage(PlayerGun& gunObject) const {
    float result = 0;
    if (auto m = PlayerHooks::ability(PilotAbilityType::IncreasedSpecialWeaponDamage))
        result = bulletDamage * (*m / 100);
    GameController* game = GameController::instance();
    if (!game || !game->player || !game->player->guns) return result;
    std::string pilot = game->currentCharacterKey;
    std::string weapon = game->player->guns->whichGunAmI(gunObject);
    if (pilot.empty() || weapon.empty()) return result;
    if (auto m = PlayerHooks::ability(PilotAbilityType::IncreasedParticularWeaponDamage, pilot, weapon))
        result += bulletDamage * (*m / 100);
    return result;
}

}  // namespace zorbly
