#pragma once
#include <vector>

#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Quaternion.hpp"
#include "world/movers/Movement.hpp"

namespace engine {
class ParticleSystem;
}

// The movers of the player's bullets and missiles, mines, gun-anchored shots and pickups. The
// straight bullet, the missiles and the mine fly at their own speed, without the world speed.

namespace zorbly {

class MovementPlayerBullet : public Movement {
public:
    static void describe(engine::Type<MovementPlayerBullet>& type);
    void updateWhileAlive() override;
};

/// Turns about a randomly chosen axis at a rate that a randomly chosen curve gives over its age.
class MovementPlayerBulletCurve : public Movement {
public:
    std::vector<engine::AnimationCurve> angleOverTime;  // degrees per second over seconds of age
    int angleOverTimeToUse = 0;
    float rotation = 0;
    float lerpValue = 0;
    std::vector<engine::Vector3> axis;
    engine::Vector3 axisToUse;
    float timeToLive = 0.25f;
    float currentTimeToLive = 0;

    static void describe(engine::Type<MovementPlayerBulletCurve>& type);
    void restart() override;
    void updateWhileAlive() override;
};

/// Homes on a random targetable enemy, accelerating, until its time to live runs out; it gives up
/// searching after four frames without any target.
class MovementPlayerMissile : public Movement {
public:
    engine::Quaternion targetHeading = engine::Quaternion::euler(0, 0, 0);
    engine::Ref<engine::SceneObject> enemyTargeted;
    float accelerationRate = 1;
    float initialSpeed = 1;
    float timeToLive = 10;
    float countdown = 0;
    int enemyTagetCountdown = 3;

    static void describe(engine::Type<MovementPlayerMissile>& type);
    void initializeMover() override { initialSpeed = speed; }
    void restart() override;
    void updateWhileAlive() override;
    void pickEnemy();

private:
    void home();
};

/// Turns hard onto the enemy it was given, and switches itself off when its life runs out.
class MovementSaturnMissile : public Movement {
public:
    engine::Ref<engine::SceneObject> enemyTargeted;
    engine::Quaternion targetHeading = engine::Quaternion::euler(0, 0, 0);
    float timeToLive = 1.2f;
    float countdown = 0;
    engine::Ref<engine::ParticleSystem> trail;

    static void describe(engine::Type<MovementSaturnMissile>& type);
    void restart() override;
    void updateWhileAlive() override;
    void targetEnemy(engine::SceneObject* newTarget);
    void bulletDidExplode();

private:
    void steer();
};

/// Flies a short way, explodes once and stays where it exploded.
class MovementMineBullet : public Movement {
public:
    engine::Ref<engine::SceneObject> enemyTargeted;
    float timeToLive = 0.5f;
    float countdown = 0;
    engine::Ref<engine::ParticleSystem> trail;

    static void describe(engine::Type<MovementMineBullet>& type);
    void restart() override;
    void updateWhileAlive() override;
    void targetEnemy(engine::SceneObject* newTarget);
    void bulletDidExplode();
};

/// A shot held at its gun that turns towards an enemy.
class MovementLerpToEnemy : public Movement {
public:
    engine::Quaternion targetHeading = engine::Quaternion::euler(0, 0, 0);
    engine::Ref<engine::SceneObject> enemyTargeted;
    float accelerationRate = 1;
    float initialSpeed = 1;
    float timeToLive = 10;
    float countdown = 0;
    engine::Ref<engine::SceneObject> fireTransform;

    static void describe(engine::Type<MovementLerpToEnemy>& type);
    void initializeMover() override { initialSpeed = speed; }
    void restart() override;
    void updateWhileAlive() override;
    void pickEnemy();
};

/// Held at the gun that fired it.
class MovementFixedPosition : public Movement {
public:
    engine::Ref<engine::SceneObject> fireTransform;

    static void describe(engine::Type<MovementFixedPosition>& type);
    void restart() override;
    void updateWhileAlive() override;
};

/// Eases after the player (or another transform) for a short life.
class MovementPlayerTransformFollower : public Movement {
public:
    engine::Ref<engine::SceneObject> followTransform;
    engine::Vector3 followOffset;
    float followSpeed = 0.5f;  // seconds
    float timeToLive = 0.25f;
    float currentTimeToLive = 0;

    static void describe(engine::Type<MovementPlayerTransformFollower>& type);
    void restart() override;
    void updateWhileAlive() override;
};

/// Pickups: fall down the screen, drift back into the middle band, and are pulled to the player
/// while no finger is down.
class MovementPowerup : public Movement {
public:
    float startMovementDelay = 0.1f;
    float moveCountdown = 0;
    float vaccuumSpeedPercent = 0.8f;

    static void describe(engine::Type<MovementPowerup>& type);
    void restart() override;
    void updateWhileAlive() override;
};

}  // namespace zorbly
