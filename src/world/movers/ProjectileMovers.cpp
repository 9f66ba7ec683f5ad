/*
 * Moves shots, mines and pickups, one step per live frame. Each restart puts the per-flight state
 * back, such as countdowns, speed or the gun, so that an object can fly again; updateWhileAlive
 * then moves it and ends it when its time or the field runs out. Homing movers first find a
 * target, then turn by a fraction of the remaining angle each frame through a shared helper.
 * Depending on the mover, the end is a cull, a deactivation, an explosion or a message to return
 * to the pool.
 */
#include "world/movers/ProjectileMovers.hpp"

#include <algorithm>
#include <string>

#include "engine/platform/Log.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/TextForm.hpp"
#include "world/movers/PlayField.hpp"
#include "world/movers/WorldLinks.hpp"

namespace zorbly {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

ENGINE_REGISTER(MovementPlayerBullet);
ENGINE_REGISTER(MovementPlayerBulletCurve);
ENGINE_REGISTER(MovementPlayerMissile);
ENGINE_REGISTER(MovementSaturnMissile);
ENGINE_REGISTER(MovementMineBullet);
ENGINE_REGISTER(MovementLerpToEnemy);
ENGINE_REGISTER(MovementFixedPosition);
ENGINE_REGISTER(MovementPlayerTransformFollower);
ENGINE_REGISTER(MovementPowerup);

namespace {

// The step is along the object's own forward axis, so turning the transform is all it takes to
// change the flight path.
void forwardBy(engine::Transform& transform, float distance) {
    transform.translate(Vector3::forward() * distance);
}

// Stores the full look rotation in heading but applies only a fraction of the turn. With 0.8 a
// shot that is 50 degrees off is left about 10 degrees off after one frame; with a fraction of
// 0.02 it would still be about 49 off.
void turnTowards(engine::Transform& transform, Vector3 target, float fraction, Quaternion& heading) {
    heading = Quaternion::lookRotation(target - transform.position());
    transform.setRotation(Quaternion::lerp(transform.rotation(), heading, fraction));
}

// The explosion's end: the trail stops and the object switches itself off a second later.
void endAfterExplosion(Movement& mover, engine::ParticleSystem* trail) {
    if (trail) trail->stop();
    // The callback holds a reference and tests it when the second is over, because the object may
    // be gone by then.
    engine::Ref<SceneObject> object = &mover.sceneObject();
    Tarnwick::AnimationHelper::playAfterDelay(mover, 1, [object] {
        if (object) object->setActive(false);
    });
}

// A missing container counts as no enemies, so callers need no check of their own.
bool enemiesAreAround() {
    SceneObject* container = playField::enemyContainer();
    return container && container->transform().childCount() > 0;
}

}  // namespace

void MovementPlayerBullet::describe(engine::Type<MovementPlayerBullet>&) {}

void MovementPlayerBullet::updateWhileAlive() {
    // The kept position is the source, not the transform, so a position written to the transform
    // elsewhere is lost on the next frame.
    position += direction * (speed * world().deltaTime());
    transform().setPosition(position);
}

// ---- Curved bullet --------------------------------------------------------------------------------

void MovementPlayerBulletCurve::describe(engine::Type<MovementPlayerBulletCurve>& type) {
    type.field<&MovementPlayerBulletCurve::angleOverTime>("angleOverTime")
        .field<&MovementPlayerBulletCurve::axis>("axis")
        .field<&MovementPlayerBulletCurve::timeToLive>("timeToLive");
}

void MovementPlayerBulletCurve::restart() {
    Movement::restart();
    rotation = 0;
    world().log().info("RESTART rotation: " + Tarnwick::textForm(rotation));
    lerpValue = 0;
    engine::Random& random = world().random();
    // One curve and one axis are drawn per flight and kept until the next restart. The drawn
    // number is used as an index, so the range must exclude its upper bound. Empty lists are
    // skipped, leaving the previous index and axis in place.
    if (!angleOverTime.empty()) angleOverTimeToUse = random.range(0, static_cast<int>(angleOverTime.size()));
    if (!axis.empty())
        axisToUse = axis[static_cast<std::size_t>(random.range(0, static_cast<int>(axis.size())))];
    currentTimeToLive = timeToLive;
}

void MovementPlayerBulletCurve::updateWhileAlive() {
    float dt = world().deltaTime();
    // lerpValue is the age in seconds, and the curve is read at the age before this frame's time
    // is added, so the first frame reads it at 0. Without curves rotation stays at the 0 set by
    // restart and the bullet flies straight.
    if (!angleOverTime.empty())
        rotation = angleOverTime[static_cast<std::size_t>(angleOverTimeToUse)].evaluate(lerpValue);
    // Turning comes before moving, so the step already follows the new heading.
    transform().rotate(axisToUse * frameStep(rotation));
    forwardBy(transform(), frameStep(speed));
    lerpValue += dt;
    currentTimeToLive -= dt;
    if (currentTimeToLive <= 0) cull();
}

// ---- Player missile -------------------------------------------------------------------------------

void MovementPlayerMissile::describe(engine::Type<MovementPlayerMissile>& type) {
    type.field<&MovementPlayerMissile::accelerationRate>("accelerationRate")
        .field<&MovementPlayerMissile::timeToLive>("timeToLive");
}

// Homing raises speed during a flight, so it has to go back to initialSpeed here; otherwise a
// reused missile would start at the speed it last reached.
void MovementPlayerMissile::restart() {
    Movement::restart();
    enemyTargeted = nullptr;
    countdown = timeToLive;
    enemyTagetCountdown = 3;
    speed = initialSpeed;
}

// Moves first, then tests the bounds, then homes, so a new heading takes effect on the next
// frame's step.
void MovementPlayerMissile::updateWhileAlive() {
    forwardBy(transform(), speed * world().deltaTime());
    // A missile can leave in any direction, so the upper and side bounds are tested as well as the
    // lower one.
    if (playField::isOutsideCullingBounds(transform().position(), true, true)) {
        sceneObject().setActive(false);
        return;
    }
    // Once either counter is below zero the missile no longer steers and flies straight on until
    // it leaves the field. The search counter goes 3, 2, 1, 0, -1, which gives four frames without
    // a target.
    if (enemyTagetCountdown < 0 || countdown < 0) return;
    if (!enemyTargeted) pickEnemy();
    if (!enemyTargeted) {
        --enemyTagetCountdown;
        return;
    }
    home();
}

// Needs a target, which updateWhileAlive has checked just before. The time to live runs down only
// here, so frames spent searching do not use it up. The frame time is also the turn fraction: at
// 0.02 seconds the missile closes about 2 percent of the angle per frame.
void MovementPlayerMissile::home() {
    float dt = world().deltaTime();
    countdown -= dt;
    turnTowards(transform(), enemyTargeted->transform().position(), dt, targetHeading);
    speed += dt * accelerationRate;
}

// Can leave the target null even when enemies are around, so the caller tests it again.
void MovementPlayerMissile::pickEnemy() {
    if (enemiesAreAround()) enemyTargeted = playField::randomEnemyTarget();
}

// ---- Saturn missile and mine ----------------------------------------------------------------------

void MovementSaturnMissile::describe(engine::Type<MovementSaturnMissile>& type) {
    type.field<&MovementSaturnMissile::timeToLive>("timeToLive")
        .field<&MovementSaturnMissile::trail>("trail")
        .operation<&MovementSaturnMissile::bulletDidExplode>("bulletDidExplode");
}

void MovementSaturnMissile::restart() {
    Movement::restart();
    countdown = timeToLive;
    if (trail) trail->play();
}

// Looks up the enemy's controller once at targeting time; steer tries again later if none was
// found.
void MovementSaturnMissile::targetEnemy(SceneObject* newTarget) {
    enemyTargeted = newTarget;
    if (newTarget) myEnemy = worldLinks::enemyOn(*newTarget);
}

void MovementSaturnMissile::updateWhileAlive() {
    countdown -= world().deltaTime();
    // Switching the object off does not end the method, so this last frame still moves and steers.
    if (countdown < 0) sceneObject().setActive(false);
    forwardBy(transform(), speed * world().deltaTime());
    if (enemyTargeted) steer();
}

// Steers only while a live enemy controller is known. Without one the missile keeps its heading.
void MovementSaturnMissile::steer() {
    if (!myEnemy) myEnemy = worldLinks::enemyOn(*enemyTargeted);
    if (!myEnemy) return;
    // When the enemy is killed both references are dropped together, and the missile flies
    // straight on until its countdown ends.
    if (worldLinks::isKilled(myEnemy)) {
        enemyTargeted = nullptr;
        myEnemy = nullptr;
        return;
    }
    // Aims at the enemy's visible body where there is one, since that may be away from the enemy's
    // own origin.
    SceneObject* geometry = worldLinks::geometryOf(myEnemy);
    Vector3 aim = geometry ? geometry->transform().position() : enemyTargeted->transform().position();
    turnTowards(transform(), aim, 0.8f, targetHeading);
}

void MovementSaturnMissile::bulletDidExplode() { endAfterExplosion(*this, trail.get()); }

void MovementMineBullet::describe(engine::Type<MovementMineBullet>& type) {
    type.field<&MovementMineBullet::timeToLive>("timeToLive")
        .field<&MovementMineBullet::trail>("trail")
        .operation<&MovementMineBullet::bulletDidExplode>("bulletDidExplode");
}

void MovementMineBullet::restart() {
    Movement::restart();
    countdown = timeToLive;
    if (trail) trail->play();
}

void MovementMineBullet::targetEnemy(SceneObject* newTarget) {
    enemyTargeted = newTarget;
    if (newTarget) myEnemy = worldLinks::enemyOn(*newTarget);
}

// While the countdown lasts the mine flies forward. When it drops below zero a live bullet is
// exploded and the mine takes that frame's step; once the bullet is no longer live the early
// return keeps it where it is. An object without a bullet counts as not live and just stops.
void MovementMineBullet::updateWhileAlive() {
    countdown -= world().deltaTime();
    if (countdown < 0) {
        if (!worldLinks::bulletIsLive(sceneObject())) return;
        worldLinks::explodeBullet(sceneObject());
        world().log().info("BOOM!");
    }
    forwardBy(transform(), speed * world().deltaTime());
}

void MovementMineBullet::bulletDidExplode() { endAfterExplosion(*this, trail.get()); }

// ---- Held at the gun ------------------------------------------------------------------------------

void MovementLerpToEnemy::describe(engine::Type<MovementLerpToEnemy>& type) {
    type.field<&MovementLerpToEnemy::accelerationRate>("accelerationRate")
        .field<&MovementLerpToEnemy::timeToLive>("timeToLive");
}

void MovementLerpToEnemy::restart() {
    Movement::restart();
    enemyTargeted = nullptr;
    // The gun is looked up again on each restart, because a reused shot may come from another gun.
    // It is null if the object has no bullet or the bullet has no gun.
    fireTransform = worldLinks::gunOfBullet(sceneObject());
    countdown = timeToLive;
    speed = initialSpeed;
}

void MovementLerpToEnemy::pickEnemy() {
    if (enemiesAreAround()) enemyTargeted = playField::randomEnemyTarget();
}

// Waits in place until there is a target, and the countdown runs only on frames that have one.
// After that the shot sits on the gun's position and only its rotation follows the enemy.
void MovementLerpToEnemy::updateWhileAlive() {
    if (!enemyTargeted) pickEnemy();
    if (!enemyTargeted) return;
    // Tested before the gun is used below, so a shot whose gun is missing ends here.
    if (countdown < 0 || !fireTransform) {
        sceneObject().setActive(false);
        return;
    }
    float dt = world().deltaTime();
    transform().setPosition(fireTransform->transform().position());
    countdown -= dt;
    // accelerationRate scales the turn here, not the speed: at 0.02 seconds a rate of 5 closes
    // about a tenth of the angle per frame.
    turnTowards(transform(), enemyTargeted->transform().position(), dt * accelerationRate, targetHeading);
}

void MovementFixedPosition::describe(engine::Type<MovementFixedPosition>&) {}

void MovementFixedPosition::restart() {
    Movement::restart();
    fireTransform = worldLinks::gunOfBullet(sceneObject());
}

void MovementFixedPosition::updateWhileAlive() {
    // Only the position is copied, so the shot keeps its own rotation. Without a gun it stays
    // where it is.
    if (fireTransform) transform().setPosition(fireTransform->transform().position());
}

// ---- Followers of the player ----------------------------------------------------------------------

void MovementPlayerTransformFollower::describe(engine::Type<MovementPlayerTransformFollower>& type) {
    type.field<&MovementPlayerTransformFollower::followTransform>("followTransform")
        .field<&MovementPlayerTransformFollower::followOffset>("followOffset")
        .field<&MovementPlayerTransformFollower::followSpeed>("followSpeed")
        .field<&MovementPlayerTransformFollower::timeToLive>("timeToLive");
}

void MovementPlayerTransformFollower::restart() {
    Movement::restart();
    currentTimeToLive = timeToLive;
}

void MovementPlayerTransformFollower::updateWhileAlive() {
    float dt = world().deltaTime();
    // An assigned transform takes precedence; the player is looked up each frame only when none is
    // set.
    SceneObject* followed = followTransform ? followTransform.get() : worldLinks::playerObject();
    if (followed) {
        Vector3 goal = followed->transform().position() + followOffset;
        // Covers a share of the remaining gap each frame, so the motion slows near the goal. With
        // 0.02 seconds and a followSpeed of 0.5 the share is 0.04; a larger followSpeed follows
        // more slowly. The cap at 1 keeps a long frame from overshooting.
        transform().setPosition(
            Vector3::lerp(transform().position(), goal, std::min(dt / followSpeed, 1.0f)));
    }
    currentTimeToLive -= dt;
    if (currentTimeToLive <= 0) cull();
}

// ---- Pickups --------------------------------------------------------------------------------------

void MovementPowerup::describe(engine::Type<MovementPowerup>& type) {
    type.field<&MovementPowerup::startMovementDelay>("startMovementDelay")
        .field<&MovementPowerup::vaccuumSpeedPercent>("vaccuumSpeedPercent");
}

void MovementPowerup::restart() {
    Movement::restart();
    moveCountdown = startMovementDelay;
}

void MovementPowerup::updateWhileAlive() {
    float dt = world().deltaTime();
    // The pickup holds still until the delay is used up, and the frame that uses it up does not
    // move yet.
    if (moveCountdown > 0) {
        moveCountdown -= dt;
        return;
    }
    Vector3 p = transform().position();
    p.z -= frameStep(speed);
    // Outside x of -3 to 3 the pickup drifts back at a quarter of its speed: at speed 4 that is 1
    // unit per second. Inside the band x is left alone.
    if (p.x < -3) p.x += speed * 0.25f * dt;
    if (p.x > 3) p.x -= speed * 0.25f * dt;
    // Written before the pull, which reads the position back from the transform and adds to the
    // fall.
    transform().setPosition(p);
    SceneObject* target = playField::playerTarget();
    if (target && worldLinks::playerIsCollecting()) {
        Vector3 goal = target->transform().localPosition();
        float pull = frameStep(speed * vaccuumSpeedPercent);
        transform().setLocalPosition(Vector3::moveTowards(transform().localPosition(), goal, pull));
    }
    // Tested last, on the position after both the fall and the pull, and only against the lower
    // bound, so a pickup above or beside the field is kept.
    if (playField::isOutsideCullingBounds(transform().position()))
        sceneObject().sendMessage("returnSelfToPool");
}

}  // namespace zorbly
