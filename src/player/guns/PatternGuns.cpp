/*
 * Turns guns and fires them in shapes: keyframed patterns, fans over an arc, bursts,
 * back-and-forth sprays, sweeps between two targets, random angles and a beam object that is
 * switched on and off. The burst, spray and sweep guns reset a countdown and their timing in
 * shootBullet(), then start a routine that fires, counts down and waits until the countdown is
 * spent. Fans and random shots finish inside shootBullet() itself, while the pattern gun runs a
 * loop over its keyframes. Shots start from the gun's own transform, so a turn has to come before
 * the shot it is meant for.
 */
#include "player/guns/PatternGuns.hpp"
#include "player/PlayerHooks.hpp"
#include "player/PlayerLinks.hpp"

#include <cmath>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"

namespace zorbly {

ENGINE_REGISTER(PatternGun);
ENGINE_REGISTER(RadialGun);
ENGINE_REGISTER(Player360Gun);
ENGINE_REGISTER(BurstGun);
ENGINE_REGISTER(SprayGun);
ENGINE_REGISTER(PlayerSprayGun);
ENGINE_REGISTER(SweepGun);
ENGINE_REGISTER(RandomAngleGun);
ENGINE_REGISTER(CrazyGun);

namespace {

// The template is a separate argument because a pattern can swap bullets from keyframe to
// keyframe, while damage, speed and enemyID come from the gun.
void fireOne(AutoGun& gun, const Bullet* bullet) {
    BulletController::shootBullet(bullet, gun.transform(), gun.bulletDamage, gun.bulletSpeed, gun.enemyID);
}

// Only the yaw changes, so a gun mounted with a pitch or roll keeps it. The spray routines below
// set both to zero instead.
void setYaw(engine::Transform& t, float yaw) {
    engine::Vector3 e = t.localEulerAngles();
    t.setLocalEulerAngles({e.x, yaw, e.z});
}

}  // namespace

// ---- Keyframed patterns --------------------------------------------------------------------

void GunshotKeyframe::describe(engine::Type<GunshotKeyframe>& type) {
    type.field<&GunshotKeyframe::time>("time")
        .field<&GunshotKeyframe::yAngle>("yAngle")
        .field<&GunshotKeyframe::shouldShoot>("shouldShoot")
        .field<&GunshotKeyframe::bulletTemplate>("bulletTemplate");
}

void PatternGun::describe(engine::Type<PatternGun>& type) {
    type.field<&PatternGun::pattern>("pattern").field<&PatternGun::isPlayer>("isPlayer");
}

// The bullet is chosen first because shootBullet() reads patternBullet. The turn happens even when
// the keyframe or the gun may not shoot, so the angle keeps following the pattern. Pitch and roll
// come from angles, which the routines read once before their loop. The firing range holds back
// only a gun that is not the player's.
void PatternGun::play(const GunshotKeyframe& frame, engine::Vector3 angles) {
    patternBullet = frame.bulletTemplate ? frame.bulletTemplate : bulletTemplate;
    transform().setLocalEulerAngles({angles.x, frame.yAngle, angles.z});
    if ((isPlayer || inFiringRange()) && canShoot && frame.shouldShoot) shootBullet();
}

engine::Routine PatternGun::zorbly() {
    if (pattern.empty()) co_return;
    patternBullet = bulletTemplate;
    // An enemy's first shot waits as the level's shot delay says; a player's pattern ignores levels.
    co_await engine::seconds(isPlayer ? initialShotDelay : initialShotDelay * PlayerHooks::shotDelayFactor());
    std::size_t key = 0;
    float reference = pattern[0].time;
    isShooting = true;
    if (reference > 0) co_await engine::seconds(reference);
    engine::Vector3 angles = transform().localEulerAngles();
    for (;;) {
        const GunshotKeyframe& frame = pattern[key];
        // The key moves on before the current frame is played, so the wait is the gap to the next
        // keyframe. With times 0.5, 1 and 2 the gun waits 0.5 seconds up front, then 0.5 and 1
        // between the shots. After the last one the reference drops to 0, so the wait is 0.5 again
        // and a full round takes 2 seconds, the time of the last keyframe.
        if (++key >= pattern.size()) {
            key = 0;
            reference = 0;
        }
        float wait = pattern[key].time - reference;
        reference = pattern[key].time;
        play(frame, angles);
        co_await engine::seconds(wait);
        while (gameIsPaused()) co_await engine::seconds(0.1);
    }
}

// The object is switched on before the routine starts on it. Unlike the looping routine, this one
// waits the plain initialShotDelay for enemies too.
void PatternGun::shootOnce() {
    sceneObject().setActive(true);
    startRoutine(onePattern());
}

// Each keyframe fires first and then waits the gap to the one before it.
engine::Routine PatternGun::onePattern() {
    if (pattern.empty()) co_return;
    patternBullet = bulletTemplate;
    co_await engine::seconds(initialShotDelay);
    float reference = pattern[0].time;
    isShooting = true;
    if (reference > 0) co_await engine::seconds(reference);
    engine::Vector3 angles = transform().localEulerAngles();
    // The loop refers into the list across its waits, so pattern must not be resized while the
    // routine runs.
    for (const GunshotKeyframe& frame : pattern) {
        float wait = frame.time - reference;
        reference = frame.time;
        play(frame, angles);
        co_await engine::seconds(wait);
        while (gameIsPaused()) co_await engine::seconds(0.1);
    }
}

void PatternGun::shootBullet() {
    fireOne(*this, patternBullet.get());
    handleSoundEvent();
}

// ---- Fans ----------------------------------------------------------------------------------

// One bullet fires straight ahead: there is no arc to spread it over.
void fireFan(AutoGun& gun, int bulletCount, float& arcLengthDegrees) {
    // A nearly still bullet or an empty fan gives neither shot nor sound. The count check also
    // keeps the division by bulletCount below valid.
    if (gun.bulletSpeed < 0.01f || bulletCount < 1) return;
    float arc = arcLengthDegrees;
    float step = 0;
    float first = 0;
    // On a full circle the first and last bullet would meet at the same angle, so the circle is
    // split into bulletCount steps and the start moves in by one. Four bullets over 360 degrees
    // give a step of 90 and yaws of -90, 0, 90 and 180. The rounded-up 360 is written back to the
    // caller's field.
    if (arc > 359) {
        arcLengthDegrees = 360;
        step = 360.0f / static_cast<float>(bulletCount);
        first = step - arc / 2;
    } else if (bulletCount > 1) {
        // An open arc has one gap fewer than bullets, so both edges get a bullet. Five bullets
        // over 45 degrees step by 11.25, from -22.5 to 22.5.
        step = arc / static_cast<float>(bulletCount - 1);
        first = -arc / 2;
    }
    for (int i = 0; i < bulletCount; ++i) {
        setYaw(gun.transform(), first + step * static_cast<float>(i));
        fireOne(gun, gun.bulletTemplate.get());
    }
    // The sound is handled once for the whole fan, not once per bullet.
    gun.handleSoundEvent();
}

void RadialGun::describe(engine::Type<RadialGun>& type) {
    type.field<&RadialGun::bulletCount>("bulletCount")
        .field<&RadialGun::arcLengthDegrees>("arcLengthDegrees");
}

// fireFan() makes the same speed check, but returning here also leaves lastShotTime untouched when
// the bullet speed is too low.
void RadialGun::shootBullet() {
    if (bulletSpeed < 0.01f) return;
    fireFan(*this, bulletCount, arcLengthDegrees);
    lastShotTime = static_cast<float>(now());
}

void Player360Gun::describe(engine::Type<Player360Gun>& type) {
    type.field<&Player360Gun::bulletCount>("bulletCount")
        .field<&Player360Gun::arcLengthDegrees>("arcLengthDegrees");
}

void Player360Gun::shootBullet() { fireFan(*this, bulletCount, arcLengthDegrees); }

// ---- Bursts and sprays ---------------------------------------------------------------------

void BurstGun::describe(engine::Type<BurstGun>& type) {
    type.field<&BurstGun::bulletCount>("bulletCount").field<&BurstGun::burstInterval>("burstInterval");
}

// The interval has a floor of 0.1 seconds, which is stored back in the field. The countdown is
// filled before the routine starts because burst() reads it from the gun.
void BurstGun::shootBullet() {
    if (burstInterval < 0.1f) burstInterval = 0.1f;
    bulletCountdown = bulletCount;
    startRoutine(burst());
}

engine::Routine BurstGun::burst() {
    while (bulletCountdown > 0) {
        baseShot();
        --bulletCountdown;
        co_await engine::seconds(burstInterval);
    }
}

void Spray::describe(engine::Type<Spray>& type) {
    type.field<&Spray::bulletCount>("bulletCount")
        .field<&Spray::arcLengthDegrees>("arcLengthDegrees")
        .field<&Spray::backAndForthCount>("backAndForthCount")
        .field<&Spray::sprayTime>("sprayTime");
}

// Needs a bulletCount of at least 1, which both spray guns check before calling. With the
// defaults, 1 second over 5 bullets waits 0.2 seconds a shot, and 45 degrees times 2 over 5 turns
// 18 degrees a shot. Recomputing angleInterval also restores its sign, which next() may have left
// negative after the last spray.
void Spray::setUp() {
    burstInterval = sprayTime / static_cast<float>(bulletCount);
    angleInterval =
        arcLengthDegrees * static_cast<float>(backAndForthCount) / static_cast<float>(bulletCount);
    bulletCountdown = bulletCount;
}

float Spray::next(float yaw) {
    float half = arcLengthDegrees / 2;
    yaw += angleInterval;
    if (yaw > half) {
        angleInterval = -angleInterval;
        yaw = half + angleInterval;
    }
    if (yaw < -half) {
        angleInterval = -angleInterval;
        yaw = -half + angleInterval;
    }
    return yaw;
}

void SprayGun::describe(engine::Type<SprayGun>& type) { type.field<&SprayGun::spray>("spray"); }

void SprayGun::shootBullet() {
    if (spray.bulletCount < 1) return;
    spray.setUp();
    // The values are set up even on a gun that is inactive in the hierarchy, but no routine is
    // started there.
    if (sceneObject().isActiveInHierarchy()) startRoutine(sprayRoutine(false));
}

// The yaw is applied before the shot and next() is asked after it, so the first bullet leaves at
// the negative edge of the arc.
engine::Routine SprayGun::sprayRoutine(bool withSound) {
    float yaw = -spray.arcLengthDegrees / 2;
    while (spray.bulletCountdown > 0) {
        transform().setLocalEulerAngles({0, yaw, 0});
        if (withSound) playerLinks::playSound(shootSound);
        baseShot();
        --spray.bulletCountdown;
        yaw = spray.next(yaw);
        co_await engine::seconds(spray.burstInterval);
    }
}

void PlayerSprayGun::describe(engine::Type<PlayerSprayGun>& type) {
    type.field<&PlayerSprayGun::spray>("spray");
}

void PlayerSprayGun::shootBullet() {
    if (spray.bulletCount < 1) return;
    spray.setUp();
    startRoutine(sprayRoutine());
}

// Takes its steps in the same order as SprayGun::sprayRoutine(), but plays the shot sound for
// every bullet without a switch.
engine::Routine PlayerSprayGun::sprayRoutine() {
    float yaw = -spray.arcLengthDegrees / 2;
    while (spray.bulletCountdown > 0) {
        transform().setLocalEulerAngles({0, yaw, 0});
        playerLinks::playSound(shootSound);
        baseShot();
        --spray.bulletCountdown;
        yaw = spray.next(yaw);
        co_await engine::seconds(spray.burstInterval);
    }
}

// ---- Sweeps, random angles and the beam ----------------------------------------------------

void SweepGun::describe(engine::Type<SweepGun>& type) {
    type.field<&SweepGun::bulletCount>("bulletCount")
        .field<&SweepGun::sweepTime>("sweepTime")
        .field<&SweepGun::leftToRight>("leftToRight")
        .field<&SweepGun::soundPlayChance>("soundPlayChance")
        .field<&SweepGun::leftTargetTransform>("leftTargetTransform", engine::required)
        .field<&SweepGun::rightTargetTransform>("rightTargetTransform", engine::required);
}

// The target positions are read once here, so a target that moves during the sweep does not bend
// it. Both ends are checked although they are registered as required, and a count below 1 would
// break the division.
void SweepGun::shootBullet() {
    if (!leftTargetTransform || !rightTargetTransform || bulletCount < 1) return;
    engine::Vector3 left = leftTargetTransform->transform().position();
    engine::Vector3 right = rightTargetTransform->transform().position();
    startPos = leftToRight ? left : right;
    endPos = leftToRight ? right : left;
    burstInterval = sweepTime / static_cast<float>(bulletCount);
    bulletCountdown = bulletCount;
    endTime = static_cast<float>(now()) + sweepTime;
    startRoutine(sweep());
}

engine::Routine SweepGun::sweep() {
    for (;;) {
        if (bulletCountdown <= 0) {
            // The direction turns only after a finished sweep, one interval after its last shot,
            // so the next shootBullet() starts from the other end.
            leftToRight = !leftToRight;
            co_return;
        }
        auto t = static_cast<float>(now());
        if (t < endTime) {
            // The factor is the share of sweepTime already passed. Five bullets in 1 second fire
            // at about 0, 0.2, 0.4, 0.6 and 0.8 of the way, so the last one stops short of endPos.
            // Once endTime is reached the gun keeps its last aim, and with a sweepTime of 0 this
            // division is never reached.
            targetPos = engine::Vector3::lerp(startPos, endPos, 1 - (endTime - t) / sweepTime);
            transform().lookAt(targetPos);
        }
        shootTheBullet();
        --bulletCountdown;
        co_await engine::seconds(burstInterval);
    }
}

void SweepGun::shootTheBullet() {
    if (bulletSpeed < 0.01f) return;
    fireOne(*this, bulletTemplate.get());
    handleSoundEvent();
}

void SweepGun::handleSoundEvent() {
    // A value of 4 lets about one shot in four reach the base handler, the one that draws 0. At 1
    // or below, every shot does.
    if (soundPlayChance > 1 && world().random().range(0, soundPlayChance) != 0) return;
    AutoGun::handleSoundEvent();
}

void RandomAngleGun::describe(engine::Type<RandomAngleGun>& type) {
    type.field<&RandomAngleGun::arcDegreesRandomness>("arcDegreesRandomness")
        .field<&RandomAngleGun::intervalRandomness>("intervalRandomness");
}

void RandomAngleGun::shootBullet() {
    if (bulletSpeed < 0.01f) return;
    transform().setLocalEulerAngles(
        {0, world().random().range(-arcDegreesRandomness, arcDegreesRandomness), 0});
    fireOne(*this, bulletTemplate.get());
    handleSoundEvent();
}

// Adds the firing range to the base turn's canShoot check. A turn without a shot still costs its
// wait in playerRoutine().
void RandomAngleGun::playerRoutineTurn() {
    if (inFiringRange() && canShoot) shootBullet();
}

// Drawn anew after each turn, so the gap grows or shrinks from shot to shot around the active
// delay.
float RandomAngleGun::extraShotWait() {
    return world().random().range(-intervalRandomness, intervalRandomness);
}

void CrazyGun::describe(engine::Type<CrazyGun>& type) {
    type.field<&CrazyGun::crazyGunObject>("crazyGunObject", engine::required)
        .field<&CrazyGun::laserMaterial>("laserMaterial");
}

// Stopping the routines ends a running pulse(), which could leave the material at any tint, so the
// colour goes back to white. canShoot has to be set before activateShooting(), which ignores calls
// while it is false.
void CrazyGun::restart() {
    stopAllRoutines();
    canShoot = true;
    if (laserMaterial) laserMaterial->material().setColor({1, 1, 1, 1});
    activateShooting(true);
}

void CrazyGun::activateShooting(bool shoot) {
    if (canShoot && crazyGunObject) crazyGunObject->setActive(shoot);
}

// Switches the beam object off directly, because activateShooting() would do nothing if canShoot
// were already false. From then on activateShooting() has no effect until restart().
void CrazyGun::stop() {
    stopAllRoutines();
    if (crazyGunObject) crazyGunObject->setActive(false);
    canShoot = false;
}

// The time is not used: the pulse goes on until stop() or restart() ends the routines.
void CrazyGun::gunWillPowerdown(float) { startRoutine(pulse()); }

engine::Routine CrazyGun::pulse() {
    engine::Color white{1, 1, 1, 1};
    engine::Color green{0, 1, 0, 1};
    for (;;) {
        for (int half = 0; half < 2; ++half) {
            engine::Color from = half ? green : white;
            engine::Color to = half ? white : green;
            double start = now();
            // Each half lasts half a second, so a full pulse from white to green and back takes
            // one second. At 0.25 seconds into a half, v is 0.5 and the colour lies midway.
            while (now() - start < 0.5) {
                float v = static_cast<float>((now() - start) / 0.5);
                if (laserMaterial) laserMaterial->material().setColor(engine::Color::lerp(from, to, v));
                co_await engine::nextFrame();
            }
        }
    }
}

}  // namespace zorbly
