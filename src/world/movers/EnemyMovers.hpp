#pragma once
#include <string_view>

#include "engine/values/Quaternion.hpp"
#include "world/movers/Movement.hpp"

// The movers that fly enemies and critters: each replaces a step or two of the base's flight.

namespace zorbly {

/// Straight on along the heading it had at restart.
class MovementSimpleForward : public Movement {
public:
    static void describe(engine::Type<MovementSimpleForward>& type);
};

/// Waits (in unscaled seconds), then flies straight.
class MovementDelayed : public Movement {
public:
    float timeForDelay = 1;
    float countdown = 1;

    static void describe(engine::Type<MovementDelayed>& type);
    void restart() override;
    void updateWhileAlive() override;
    void delayedMovement() { Movement::updateWhileAlive(); }
};

/// The invader zigzag: sideways phases at 1 unit per second, alternating with downward phases,
/// always falling at its speed; the world speed does not apply.
class MovementInvader : public Movement {
public:
    float horizontalMovementTime = 1;
    float verticalMovementTime = 1;
    bool movingVert = false;
    float countdown = 0;
    bool left = false;

    static void describe(engine::Type<MovementInvader>& type);
    void restart() override;
    void updateWhileAlive() override;

private:
    void switchPhase();
};

/// Turns one way, flies straight, turns the other way, and so on; the first turn is half as long.
class MovementWiggle : public Movement {
public:
    float turnSpeed = 125;  // degrees per second
    float turnDuration = 0.3f;
    float forwardDuration = 0.3f;
    float firstTurnDelay = 0.5f;
    bool randomTweak = true;
    float turnCountdown = 0;
    float forwardCountdown = 0;
    bool isTurning = true;
    float firstTurnCountdown = 0;

    static void describe(engine::Type<MovementWiggle>& type);
    void restart() override;
    void updateWhileAlive() override;
    void disableRandomTweakage();

private:
    void wiggle(float dt);
};

/// Flies straight for a configured time, then makes one timed turn about the parent's up axis;
/// its tuning is read from the environment at every restart, under its own key prefix.
class TimedTurnMovement : public Movement {
public:
    float waitTime = 2;
    float turnDegrees = 35;
    float turnTime = 1;
    bool isTurning = false;
    float waitCountdown = 0;

    void restart() override;
    void updateWhileAlive() override;
    void turn();

protected:
    TimedTurnMovement(std::string_view keyPrefix, bool cancelsTurnOnRestart)
        : keyPrefix_(keyPrefix), cancelsTurnOnRestart_(cancelsTurnOnRestart) {}

private:
    std::string_view keyPrefix_;
    bool cancelsTurnOnRestart_;
};

class MovementWaitThenTurn : public TimedTurnMovement {
public:
    MovementWaitThenTurn() : TimedTurnMovement("MovementWaitThenTurn", true) {}
    static void describe(engine::Type<MovementWaitThenTurn>& type);
};

/// A timed turner whose restart leaves a turn under way alone.
class MovementOutThenBack : public TimedTurnMovement {
public:
    MovementOutThenBack() : TimedTurnMovement("MovementOutThenBack", false) {}
    static void describe(engine::Type<MovementOutThenBack>& type);
};

/// Waits, then turns once to face the player. Its wait is never re-armed: reused, it flies straight.
class MovementTurnTowardsPlayer : public Movement {
public:
    float waitTime = 2;
    float turnTime = 1;
    bool isTurning = false;
    engine::Ref<engine::SceneObject> thePlayer;

    static void describe(engine::Type<MovementTurnTowardsPlayer>& type);
    void initializeMover() override;
    void updateWhileAlive() override;
    void turn();
};

/// Circles: turns about its own up axis while it flies forward.
class MovementAlwaysBeTurning : public Movement {
public:
    float turnSpeed = 1;  // degrees per second

    static void describe(engine::Type<MovementAlwaysBeTurning>& type);
    void updateWhileAlive() override;
};

/// After a delay, steers towards the player for a short time, then flies straight on.
class MovementRedirect : public Movement {
public:
    engine::Quaternion targetHeading = engine::Quaternion::euler(0, 0, 0);
    float redirectDelay = 0.75f;
    float redirectDuration = 0.25f;
    float turnSpeed = 1;
    engine::Ref<engine::SceneObject> thePlayer;
    float countDownToTurn = 0;
    float turnCountdown = 0.5f;
    bool needTurn = false;
    bool turning = false;

    static void describe(engine::Type<MovementRedirect>& type);
    void initializeMover() override;
    void restart() override;
    void updateWhileAlive() override;

private:
    void steer(float dt);
};

/// Drifts towards the player.
class MovementDriftTowardsPlayer : public Movement {
public:
    float driftSpeed = 1;
    engine::Ref<engine::SceneObject> thePlayer;

    static void describe(engine::Type<MovementDriftTowardsPlayer>& type);
    void initializeMover() override;
    void updateWhileAlive() override;
};

/// Drops onto the player: the height closes five times faster than the ground position.
class MovementAirDrop : public Movement {
public:
    float driftSpeed = 1;
    engine::Ref<engine::SceneObject> thePlayer;

    static void describe(engine::Type<MovementAirDrop>& type);
    void initializeMover() override;
    void updateWhileAlive() override;
};

/// Flies to the boss anchor and starts the guns on arrival.
class MovementBoss : public Movement {
public:
    bool needToStartGuns = true;
    float bulletSpeed = 0;

    static void describe(engine::Type<MovementBoss>& type);
    void restart() override;
    void startEnemyGuns(float theBulletSpeed) override { bulletSpeed = theBulletSpeed; }
    void updateWhileAlive() override;
};

/// The critter's mover: after a short wait it runs sideways, left or right at random.
class MovementCritter : public Movement {
public:
    float timeForDelay = 0.3f;
    bool goRight = false;
    float countdown = 0.3f;

    static void describe(engine::Type<MovementCritter>& type);
    void restart() override;
    void updateWhileAlive() override;
    void critterMovement();
};

}  // namespace zorbly
