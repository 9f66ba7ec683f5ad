#pragma once
#include <vector>

#include "engine/values/Vector3.hpp"
#include "player/guns/PlayerGun.hpp"

namespace engine {
class MeshRenderer;
}

namespace zorbly {

/// One step of a keyframed pattern: when it fires, where the gun turns, and with which bullet.
struct GunshotKeyframe {
    float time = 0;    // seconds from the start of the pattern
    float yAngle = 0;  // the gun's local yaw, degrees
    bool shouldShoot = true;
    engine::Ref<Bullet> bulletTemplate;  // none: the gun's own

    static void describe(engine::Type<GunshotKeyframe>& type);
};

/// Fires a keyframed sequence of angles.
class PatternGun : public AutoGun {
public:
    std::vector<GunshotKeyframe> pattern;
    engine::Ref<Bullet> patternBullet;
    bool isPlayer = false;

    static void describe(engine::Type<PatternGun>& type);
    engine::Routine zorbly() override;
    void shootOnce() override;
    void shootBullet() override;

private:
    engine::Routine onePattern();
    /// Turns to the keyframe, takes its bullet and fires it when it may.
    void play(const GunshotKeyframe& frame, engine::Vector3 angles);
};

/// The shared shot of the fan guns: bullets spread evenly over an arc.
void fireFan(AutoGun& gun, int bulletCount, float& arcLengthDegrees);

/// A fan of bullets on the base routine.
class RadialGun : public AutoGun {
public:
    int bulletCount = 5;
    float arcLengthDegrees = 45;

    static void describe(engine::Type<RadialGun>& type);
    void shootBullet() override;
};

/// A fan of bullets on the player routine.
class Player360Gun : public PlayerGun {
public:
    int bulletCount = 5;
    float arcLengthDegrees = 45;

    static void describe(engine::Type<Player360Gun>& type);
    void shootBullet() override;
};

/// Several base shots a short while apart.
class BurstGun : public AutoGun {
public:
    int bulletCount = 5;
    float burstInterval = 0.1f;
    int bulletCountdown = 5;

    static void describe(engine::Type<BurstGun>& type);
    void shootBullet() override;

private:
    engine::Routine burst();
};

/// The shared back-and-forth spray: a set-up and the routine that turns and fires.
struct Spray {
    int bulletCount = 5;
    float arcLengthDegrees = 45;
    int backAndForthCount = 2;
    float sprayTime = 1;
    int bulletCountdown = 5;
    float burstInterval = 0.1f;
    float angleInterval = 0.1f;

    static void describe(engine::Type<Spray>& type);
    void setUp();
    /// The next yaw after `yaw`, turning back at the edges of the arc.
    float next(float yaw);
};

/// A back-and-forth spray on the base routine.
class SprayGun : public AutoGun {
public:
    Spray spray;

    static void describe(engine::Type<SprayGun>& type);
    void shootBullet() override;

protected:
    engine::Routine sprayRoutine(bool withSound);
};

/// The player's spray on the player routine; every bullet also plays the shot sound.
class PlayerSprayGun : public PlayerGun {
public:
    Spray spray;

    static void describe(engine::Type<PlayerSprayGun>& type);
    void shootBullet() override;

private:
    engine::Routine sprayRoutine();
};

/// Sweeps its shots from one target to another, alternating direction.
class SweepGun : public AutoGun {
public:
    int bulletCount = 5;
    float sweepTime = 1;
    bool leftToRight = true;
    int bulletCountdown = 5;
    float burstInterval = 0.1f;
    int soundPlayChance = 1;
    engine::Ref<engine::SceneObject> leftTargetTransform;
    engine::Ref<engine::SceneObject> rightTargetTransform;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Vector3 targetPos;
    float endTime = 0;

    static void describe(engine::Type<SweepGun>& type);
    void shootBullet() override;
    void handleSoundEvent() override;

private:
    engine::Routine sweep();
    void shootTheBullet();
};

/// Fires at random angles at random intervals.
class RandomAngleGun : public PlayerGun {
public:
    float arcDegreesRandomness = 45;
    float intervalRandomness = 2;

    static void describe(engine::Type<RandomAngleGun>& type);
    void shootBullet() override;

protected:
    /// Shoots only within the firing range.
    void playerRoutineTurn() override;
    /// A random part of the interval's randomness either way.
    float extraShotWait() override;
};

/// A continuous beam object, switched on and off.
class CrazyGun : public AutoGun {
public:
    engine::Ref<engine::SceneObject> crazyGunObject;
    engine::Ref<engine::MeshRenderer> laserMaterial;

    static void describe(engine::Type<CrazyGun>& type);
    void restart() override;
    void activateShooting(bool shoot) override;
    void stop() override;
    void gunWillPowerdown(float time) override;

private:
    engine::Routine pulse();
};

}  // namespace zorbly
