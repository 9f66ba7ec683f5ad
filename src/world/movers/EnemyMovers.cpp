/*
 * Flies enemies and critters by replacing parts of the `Movement` cycle. Where a mover re-arms,
 * `restart` sets its countdowns and flags; `updateWhileAlive`, which the base calls when the mover
 * is neither paused nor fleeing, runs them down and moves the object. Some movers advance the
 * base's tracked `position`, while others move the transform directly and leave that field behind.
 * Countdowns use plain frame time, but steps through `frameStep` also scale with the world speed,
 * so a faster world covers more ground or angle before the same timer ends. Movers that aim at the
 * player look it up once, in `initializeMover`.
 */
#include "world/movers/EnemyMovers.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/EnvironmentController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "world/movers/PlayField.hpp"
#include "world/movers/WorldLinks.hpp"

namespace zorbly {

using engine::Quaternion;
using engine::Vector3;

ENGINE_REGISTER(MovementSimpleForward);
ENGINE_REGISTER(MovementDelayed);
ENGINE_REGISTER(MovementInvader);
ENGINE_REGISTER(MovementWiggle);
ENGINE_REGISTER(MovementWaitThenTurn);
ENGINE_REGISTER(MovementOutThenBack);
ENGINE_REGISTER(MovementTurnTowardsPlayer);
ENGINE_REGISTER(MovementAlwaysBeTurning);
ENGINE_REGISTER(MovementRedirect);
ENGINE_REGISTER(MovementDriftTowardsPlayer);
ENGINE_REGISTER(MovementAirDrop);
ENGINE_REGISTER(MovementBoss);
ENGINE_REGISTER(MovementCritter);

namespace {

void forwardBy(engine::Transform& transform, float distance) {
    transform.translate(Vector3::forward() * distance);
}

// A timed turn from the present local rotation to `end`, hosted by the mover.
void turnOver(Movement& mover, Quaternion end, float seconds) {
    // Both ends are fixed here, so a rotation made by other code during the turn is overwritten by
    // the next step.
    Quaternion start = mover.transform().localRotation();
    // The callback runs on later frames, when the mover may be gone, so it holds a checked
    // reference and not a bare pointer.
    engine::Ref<Movement> self = &mover;
    Tarnwick::AnimationHelper::lerpMe(&mover, seconds, [self, start, end](float t) {
        if (self) self->transform().setLocalRotation(Quaternion::slerp(start, end, t));
    });
}

}  // namespace

void MovementSimpleForward::describe(engine::Type<MovementSimpleForward>&) {}

// ---- Delayed --------------------------------------------------------------------------------------

void MovementDelayed::describe(engine::Type<MovementDelayed>& type) {
    type.field<&MovementDelayed::timeForDelay>("timeForDelay");
}

void MovementDelayed::restart() {
    countdown = timeForDelay;
    Movement::restart();
}

void MovementDelayed::updateWhileAlive() {
    // The frame that uses up the countdown still only waits. With a delay of 1 and frames of 0.4
    // s, it goes 0.6, 0.2, -0.2, and flight begins on the fourth frame.
    if (countdown > 0)
        countdown -= world().deltaTime();
    else
        delayedMovement();
}

// ---- Invader --------------------------------------------------------------------------------------

void MovementInvader::describe(engine::Type<MovementInvader>& type) {
    type.field<&MovementInvader::horizontalMovementTime>("horizontalMovementTime")
        .field<&MovementInvader::verticalMovementTime>("verticalMovementTime");
}

void MovementInvader::restart() {
    Movement::restart();
    // A zero countdown ends the first sideways phase after one frame to the right. The mover then
    // goes down for `verticalMovementTime` and left for the first full sideways phase.
    countdown = 0;
    left = false;
    movingVert = false;
}

void MovementInvader::updateWhileAlive() {
    float dt = world().deltaTime();
    Vector3 p = transform().position();
    if (!movingVert) p.x += left ? -dt : dt;
    // The fall along z runs in both phases; the vertical phase differs only in leaving x alone.
    p.z -= speed * dt;
    transform().setPosition(p);
    countdown -= dt;
    if (countdown <= 0) switchPhase();
}

void MovementInvader::switchPhase() {
    if (!movingVert) {
        movingVert = true;
        countdown = verticalMovementTime;
        return;
    }
    // The side flips when a vertical phase ends, so successive sideways phases alternate with a
    // descent between them.
    left = !left;
    movingVert = false;
    countdown = horizontalMovementTime;
}

// ---- Wiggle ---------------------------------------------------------------------------------------

void MovementWiggle::describe(engine::Type<MovementWiggle>& type) {
    type.field<&MovementWiggle::turnSpeed>("turnSpeed")
        .field<&MovementWiggle::turnDuration>("turnDuration")
        .field<&MovementWiggle::forwardDuration>("forwardDuration")
        .field<&MovementWiggle::firstTurnDelay>("firstTurnDelay")
        .field<&MovementWiggle::randomTweak>("randomTweak")
        .operation<&MovementWiggle::disableRandomTweakage>("disableRandomTweakage");
}

void MovementWiggle::restart() {
    Movement::restart();
    isTurning = true;
    // The half turn centres the weave on the starting heading. At 125 degrees per second and world
    // speed 1, the first turn gives about 18.75 degrees and later ones about 37.5, so the heading
    // swings between roughly +18.75 and -18.75.
    turnCountdown = turnDuration * 0.5f;
    firstTurnCountdown = firstTurnDelay;
    // The shift of up to 0.2 s either way lets movers restarted together weave out of step.
    if (randomTweak) firstTurnCountdown += world().random().range(-0.2f, 0.2f);
}

// Starts the turn cycle afresh with one more random shift; the cleared flag makes later restarts
// use `firstTurnDelay` unchanged.
void MovementWiggle::disableRandomTweakage() {
    isTurning = true;
    turnCountdown = turnDuration * 0.5f;
    firstTurnCountdown = firstTurnDelay + world().random().range(-0.2f, 0.2f);
    randomTweak = false;
}

void MovementWiggle::updateWhileAlive() {
    float dt = world().deltaTime();
    firstTurnCountdown -= dt;
    if (firstTurnCountdown < 0) wiggle(dt);
    // Forward flight goes on during the first delay and during turns, which makes the turns arcs.
    forwardBy(transform(), frameStep(speed));
}

// Runs one of two phases per frame, each arming the other's countdown as it ends.
void MovementWiggle::wiggle(float dt) {
    if (isTurning) {
        turnCountdown -= dt;
        transform().rotate({0, frameStep(turnSpeed), 0});
        if (turnCountdown <= 0) {
            isTurning = false;
            forwardCountdown = forwardDuration;
        }
        return;
    }
    forwardCountdown -= dt;
    if (forwardCountdown <= 0) {
        isTurning = true;
        // The sign flips on leaving the straight phase, so the next turn undoes the last one.
        turnSpeed = -turnSpeed;
        turnCountdown = turnDuration;
    }
}

// ---- Timed turners --------------------------------------------------------------------------------

void MovementWaitThenTurn::describe(engine::Type<MovementWaitThenTurn>& type) {
    type.field<&MovementWaitThenTurn::waitTime>("waitTime")
        .field<&MovementWaitThenTurn::turnDegrees>("turnDegrees")
        .field<&MovementWaitThenTurn::turnTime>("turnTime")
        .operation<&MovementWaitThenTurn::turn>("turn");
}

void MovementOutThenBack::describe(engine::Type<MovementOutThenBack>& type) {
    type.field<&MovementOutThenBack::waitTime>("waitTime")
        .field<&MovementOutThenBack::turnDegrees>("turnDegrees")
        .field<&MovementOutThenBack::turnTime>("turnTime")
        .operation<&MovementOutThenBack::turn>("turn");
}

// Re-arms the wait and overwrites the tuning fields, `speed` included, from the environment, so
// values set on the fields earlier do not outlast a restart. `keyPrefix_` is only a view: a
// subclass must pass text that outlives the mover, as the string literals here do.
void TimedTurnMovement::restart() {
    Movement::restart();
    isTurning = false;
    if (cancelsTurnOnRestart_) stopAllRoutines();
    // The keys are built in one kept buffer: every spawned enemy restarts its mover.
    thread_local std::string key;
    // Joins prefix and field with a space, giving keys such as "MovementWaitThenTurn waitTime".
    const auto setting = [prefix = keyPrefix_](std::string_view field) {
        key.assign(prefix).append(" ").append(field);
        return EnvironmentController::floatForKey(key);
    };
    waitTime = setting("waitTime");
    turnDegrees = setting("turnDegrees");
    turnTime = setting("turnTime");
    speed = setting("speed");
    waitCountdown = waitTime;
    // Drops the configured sign, because one setting shared by both timed turners picks the side:
    // 35 and -35 both become 35 when "fleet turn left" is true and -35 when it is false.
    float size = std::abs(turnDegrees);
    turnDegrees = EnvironmentController::boolForKey("fleet turn left") ? size : -size;
}

void TimedTurnMovement::updateWhileAlive() {
    waitCountdown -= world().deltaTime();
    // `isTurning` stays true after the turn has finished, so there is one turn until `restart`
    // clears it.
    if (waitCountdown < 0 && !isTurning) turn();
    forwardBy(transform(), frameStep(speed));
}

void TimedTurnMovement::turn() {
    if (isTurning) return;
    isTurning = true;
    // The new turn stands on the left of the product, which applies it in the parent's axes; the
    // other order would turn about the object's own, possibly tilted, up axis.
    turnOver(*this, Quaternion::angleAxis(turnDegrees, Vector3::up()) * transform().localRotation(),
             turnTime);
}

// ---- Towards the player ---------------------------------------------------------------------------

void MovementTurnTowardsPlayer::describe(engine::Type<MovementTurnTowardsPlayer>& type) {
    type.field<&MovementTurnTowardsPlayer::waitTime>("waitTime")
        .field<&MovementTurnTowardsPlayer::turnTime>("turnTime")
        .operation<&MovementTurnTowardsPlayer::turn>("turn");
}

void MovementTurnTowardsPlayer::initializeMover() { thePlayer = playField::playerTarget(); }

void MovementTurnTowardsPlayer::updateWhileAlive() {
    waitTime -= world().deltaTime();
    if (waitTime < 0 && !isTurning) turn();
    forwardBy(transform(), frameStep(speed));
}

// Takes aim once: the end rotation is where the player is now, and later player movement does not
// alter it. Without a player the end equals the start and the heading stays as it is.
void MovementTurnTowardsPlayer::turn() {
    if (isTurning) return;
    isTurning = true;
    Quaternion start = transform().localRotation();
    // Uses the object itself to work out the facing rotation, then puts the old one back so that
    // the timed turn starts from it.
    if (thePlayer) transform().lookAt(thePlayer->transform().position());
    Quaternion end = transform().localRotation();
    transform().setLocalRotation(start);
    turnOver(*this, end, turnTime);
}

void MovementAlwaysBeTurning::describe(engine::Type<MovementAlwaysBeTurning>& type) {
    type.field<&MovementAlwaysBeTurning::turnSpeed>("turnSpeed");
}

// Turn and flight scale with the world speed alike, so that speed changes the pace but not the
// size of the circle. At 3.5 units and 1 degree per second the radius is about 200 units.
void MovementAlwaysBeTurning::updateWhileAlive() {
    transform().rotate({0, frameStep(turnSpeed), 0});
    forwardBy(transform(), frameStep(speed));
}

void MovementRedirect::describe(engine::Type<MovementRedirect>& type) {
    type.field<&MovementRedirect::redirectDelay>("redirectDelay")
        .field<&MovementRedirect::redirectDuration>("redirectDuration")
        .field<&MovementRedirect::turnSpeed>("turnSpeed");
}

// Runs from `startUp`, before the first restart or update goes on, so `steer` already has its
// target.
void MovementRedirect::initializeMover() { thePlayer = playField::playerTarget(); }

void MovementRedirect::restart() {
    Movement::restart();
    needTurn = true;
    turning = false;
    countDownToTurn = redirectDelay;
    turnCountdown = redirectDuration;
}

void MovementRedirect::updateWhileAlive() {
    float dt = world().deltaTime();
    // The base flies along `direction`, which it otherwise sets only at start-up and restart;
    // refreshing it each frame lets the flight follow the steering. It is read before `steer`, so
    // a new heading takes effect on the next frame.
    direction = transform().forward();
    countDownToTurn -= dt;
    // `needTurn` makes this fire once per restart, while `turning` stays set and `turnCountdown`
    // ends the steering.
    if (countDownToTurn < 0 && needTurn) {
        needTurn = false;
        turning = true;
    }
    if (turning) steer(dt);
    Movement::updateWhileAlive();
}

void MovementRedirect::steer(float dt) {
    if (turnCountdown <= 0 || !thePlayer) return;
    turnCountdown -= dt;
    targetHeading = Quaternion::lookRotation(thePlayer->transform().position() - position);
    // Blends a small share per frame: at `turnSpeed` 1 and a 0.02 s frame, 2 percent of the way.
    // The short window therefore bends the course towards the player without necessarily facing
    // them.
    transform().setRotation(Quaternion::lerp(transform().rotation(), targetHeading, dt * turnSpeed));
}

void MovementDriftTowardsPlayer::describe(engine::Type<MovementDriftTowardsPlayer>& type) {
    type.field<&MovementDriftTowardsPlayer::driftSpeed>("driftSpeed");
}

void MovementDriftTowardsPlayer::initializeMover() { thePlayer = playField::playerTarget(); }

void MovementDriftTowardsPlayer::updateWhileAlive() {
    if (!thePlayer) return;
    Vector3 target = thePlayer->transform().localPosition();
    // Moves at a constant rate and stops at the target without passing it.
    transform().setLocalPosition(
        Vector3::moveTowards(transform().localPosition(), target, frameStep(driftSpeed)));
}

void MovementAirDrop::describe(engine::Type<MovementAirDrop>& type) {
    type.field<&MovementAirDrop::driftSpeed>("driftSpeed");
}

void MovementAirDrop::initializeMover() { thePlayer = playField::playerTarget(); }

void MovementAirDrop::updateWhileAlive() {
    if (!thePlayer) return;
    // The clamp matters for height, whose share is five times larger. At t = 0.1 the ground gap
    // closes by 10 percent and the height gap by 50; from t = 0.2 the height is reached in one
    // frame.
    auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
    float t = frameStep(driftSpeed);
    Vector3 p = transform().position();
    Vector3 goal = thePlayer->transform().position();
    transform().setPosition({lerp(p.x, goal.x, t), lerp(p.y, goal.y, 5 * t), lerp(p.z, goal.z, t)});
}

// ---- Boss -----------------------------------------------------------------------------------------

void MovementBoss::describe(engine::Type<MovementBoss>&) {}

void MovementBoss::restart() {
    Movement::restart();
    needToStartGuns = true;
}

// Heads for the anchor's current position every frame, also after the guns have started, so the
// boss keeps following an anchor that moves. Without an anchor it neither moves nor fires.
void MovementBoss::updateWhileAlive() {
    engine::SceneObject* anchor = playField::bossAnchor();
    if (!anchor) return;
    Vector3 goal = anchor->transform().position();
    Vector3 next = Vector3::moveTowards(transform().position(), goal, frameStep(speed));
    transform().setPosition(next);
    // Arrival is judged on the position just set, within 0.5 units, and counts once per restart.
    if (!needToStartGuns || Vector3::distance(next, goal) >= 0.5f) return;
    // `startEnemyGuns` only stores `bulletSpeed` in this mover, so the value must have been sent
    // before arrival.
    if (myEnemy) worldLinks::turnOnGuns(myEnemy, bulletSpeed);
    needToStartGuns = false;
}

// ---- Critter --------------------------------------------------------------------------------------

void MovementCritter::describe(engine::Type<MovementCritter>& type) {
    type.field<&MovementCritter::timeForDelay>("timeForDelay");
}

void MovementCritter::restart() {
    // Values below 0.5 send the critter left, the rest right.
    goRight = !(world().random().value() < 0.5f);
    countdown = timeForDelay;
}

void MovementCritter::updateWhileAlive() {
    if (countdown > 0)
        countdown -= world().deltaTime();
    else
        critterMovement();
}

void MovementCritter::critterMovement() {
    Vector3 p = transform().position();
    Vector3 way = goRight ? transform().right() : -transform().right();
    // Only the x part of the sideways axis is used, so y and z never change here. A critter turned
    // 60 degrees about the up axis runs at half speed, since that part is then 0.5.
    p.x += frameStep(speed) * way.x;
    transform().setPosition(p);
}

}  // namespace zorbly
