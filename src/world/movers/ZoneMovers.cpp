/*
 * Moves enemies to places on the screen, lets them hover there and switches their guns on and off
 * as they arrive and leave. The frustum mover finds its goal by casting a ray through a viewport
 * point; the homing mover and the jumper ask the ZoneController for a zone and receive it through
 * a callback. Each update moves first and then checks proximity, and a change of isProximal
 * triggers the arrival or departure step once. Homing and jumping movers must also be removed from
 * the ZoneController when they die or flee. The Halloween jumper adds fading and makes the enemy
 * unhittable while it is faded.
 */
#include "world/movers/ZoneMovers.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "world/movers/PlayField.hpp"
#include "world/movers/WorldLinks.hpp"
#include "world/zones/ZoneController.hpp"

namespace zorbly {

using engine::Vector3;
using Tarnwick::VDebug;

ENGINE_REGISTER(MovementFrustrum);
ENGINE_REGISTER(MovementZoneHoming);
ENGINE_REGISTER(MovementZoneJumper);
ENGINE_REGISTER(MovementZoneJumperHalloween);

namespace {
// Distance below which a mover counts as being at its zone; exactly 1 is still outside.
constexpr float nearZone = 1;                    // units
constexpr float proximityChangeInterval = 0.6f;  // seconds between a homing mover's arrivals and departures

engine::Ref<engine::SceneObject> objectOf(engine::Transform& transform) { return &transform.sceneObject(); }
}  // namespace

// ---- Shared ---------------------------------------------------------------------------------------

void ZoneMover::startEnemyGuns(float theBulletSpeed) {
    // The speed is kept even when no gun starts now, because arriving at a zone later turns the
    // guns on with it.
    bulletSpeed = theBulletSpeed;
    if (shootsWhileMoving && myEnemy) worldLinks::turnOnGuns(myEnemy, bulletSpeed);
}

void ZoneMover::didEnterZoneProximity() {
    sceneObject().sendMessage("enteredMovementZone");
    // Guns that already fire while moving are simply turned on again with the same speed.
    if (shootsWhileInZone && myEnemy) worldLinks::turnOnGuns(myEnemy, bulletSpeed);
}

void ZoneMover::didExitZoneProximity() {
    // Guns stay on when the enemy also shoots while moving, since leaving a zone must not silence
    // it on the way.
    if (shootsWhileInZone && !shootsWhileMoving && myEnemy) worldLinks::deactivateGuns(myEnemy);
}

// Each call draws a new offset on the ground plane. A hoverAmount.x of 2 gives an x from -2 to 2,
// and y stays 0 so the height does not change.
Vector3 ZoneMover::randomHoverAmount() {
    engine::Random& random = world().random();
    float x = random.range(-hoverAmount.x, hoverAmount.x);
    float z = random.range(-hoverAmount.z, hoverAmount.z);
    return {x, 0, z};
}

void ZoneMover::approach(Vector3 target) {
    Vector3 from = transform().position();
    // The random offset goes on the starting point, not the target, so the mover jitters anew
    // every frame. The step limit applies only to the pull towards the target, not to the jitter.
    if (hoversAroundZone) from += randomHoverAmount();
    transform().setPosition(Vector3::moveTowards(from, target, frameStep(speed)));
}

// ---- Frustum --------------------------------------------------------------------------------------

void MovementFrustrum::describe(engine::Type<MovementFrustrum>& type) {
    type.field<&MovementFrustrum::viewportPosition>("viewportPosition")
        .field<&MovementFrustrum::bulletSpeed>("bulletSpeed")
        .field<&MovementFrustrum::hoversAroundZone>("hoversAroundZone")
        .field<&MovementFrustrum::hoverAmount>("hoverAmount")
        .field<&MovementFrustrum::shootsWhileMoving>("shootsWhileMoving")
        .field<&MovementFrustrum::shootsWhileInZone>("shootsWhileInZone")
        .field<&MovementFrustrum::hoverSpeed>("hoverSpeed");
}

void MovementFrustrum::restart() {
    Movement::restart();
    isProximal = false;
    // The mask is worked out from the layer's name, for example index 5 gives bit value 32. A
    // negative index means the layer was not found and leaves the mask empty, which also avoids
    // shifting by a negative number.
    int layer = world().physics().layerIndex("playerInput");
    playerInputMask.bits = layer >= 0 ? 1u << layer : 0u;
}

void MovementFrustrum::updateWhileAlive() {
    // The game's own camera is preferred, with the engine's main camera as fallback. Without
    // either the mover stays put for this frame.
    engine::Camera* camera = playField::mainCamera();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    // The goal is found anew each frame, so it follows a moving camera. Only the masked layer
    // counts, up to 150 units away; on a miss the mover waits where it is.
    raycastRay = camera->viewportPointToRay({viewportPosition.x, viewportPosition.y, 0});
    auto hit = world().physics().raycast(raycastRay, 150, playerInputMask);
    if (!hit) return;
    theHit = *hit;
    destinationPosition = hit->point;
    Vector3 p = transform().position();
    // A new hover offset is drawn only within 0.25 units of the current one, so the mover drifts
    // from point to point instead of shaking.
    if (hoversAroundZone && Vector3::distance(p, destinationPosition + hoverOffset) < 0.25f)
        hoverOffset = randomHoverAmount();
    // Uses the proximity state of the previous frame, as the check runs after the move; the slower
    // or faster hover pace therefore starts one frame after arrival.
    float step = frameStep(isProximal ? hoverSpeed : speed);
    transform().setPosition(Vector3::moveTowards(p, destinationPosition + hoverOffset, step));
    checkForProximity();
}

void MovementFrustrum::checkForProximity() {
    // Measured to the goal without the hover offset. An offset longer than 1 unit can thus carry
    // the mover out of the zone and trigger a departure.
    bool near = Vector3::distance(transform().position(), destinationPosition) < nearZone;
    if (near && !isProximal) {
        isProximal = true;
        didEnterZoneProximity();
    } else if (!near && isProximal) {
        // Leaving only when no longer near, as the other zone movers do: otherwise a mover that
        // stays at its zone would arrive and leave on alternate frames.
        isProximal = false;
        didExitZoneProximity();
    }
}

// ---- Homing ---------------------------------------------------------------------------------------

void MovementZoneHoming::describe(engine::Type<MovementZoneHoming>& type) {
    type.field<&MovementZoneHoming::zoneType>("zoneType")
        .field<&MovementZoneHoming::loiterTime>("loiterTime")
        .field<&MovementZoneHoming::exitSpeed>("exitSpeed")
        .field<&MovementZoneHoming::bulletSpeed>("bulletSpeed")
        .field<&MovementZoneHoming::hoversAroundZone>("hoversAroundZone")
        .field<&MovementZoneHoming::hoverAmount>("hoverAmount")
        .field<&MovementZoneHoming::redirectDuration>("redirectDuration")
        .field<&MovementZoneHoming::turnSpeed>("turnSpeed")
        .field<&MovementZoneHoming::shootsWhileMoving>("shootsWhileMoving")
        .field<&MovementZoneHoming::shootsWhileInZone>("shootsWhileInZone")
        .operation<&MovementZoneHoming::enemyDidDie>("enemyDidDie")
        .operation<&MovementZoneHoming::enemyDidCull>("enemyDidCull");
}

// Starts in homing mode and asks for a zone. The answer should be in before the first live update,
// which gives up homing if zoneTarget is still null.
void MovementZoneHoming::restart() {
    Movement::restart();
    homingMode = true;
    isProximal = false;
    countDown = loiterTime;
    engine::Ref<MovementZoneHoming> self = this;
    if (ZoneController* zones = ZoneController::instance())
        zones->lookingForZone(*this, zoneType, [self](engine::Transform& zone) {
            // The callback may run after the mover is gone, so it tests its reference before
            // storing the zone.
            if (self) self->zoneTarget = objectOf(zone);
        });
}

// Has two phases. While homing, the mover approaches its zone until the countdown ends; after that
// it flies along its own forward axis at exitSpeed and no longer checks zones.
void MovementZoneHoming::updateWhileAlive() {
    if (!homingMode) {
        transform().translate(Vector3::forward() * frameStep(exitSpeed));
        return;
    }
    if (!zoneTarget) {
        VDebug::LogError(
            "[MovementZoneHoming] zoneTarget is null while homingMode is true. This should never happen so "
            "something super bad has happened.");
        // Leaving homing mode here means the error is logged once instead of every frame, and the
        // mover flies off straight.
        homingMode = false;
        return;
    }
    approach(zoneTarget->transform().position());
    checkForProximity();
    // The loiter time runs from the restart and so includes the trip to the zone: with 5 seconds
    // and a 2 second trip, about 3 are left there.
    countDown -= world().deltaTime();
    if (countDown < 0) leaveForThePlayer();
}

// Runs the departure step whether or not the zone was reached, then gives up the zone. homingMode
// is cleared before the player is looked up, so that without a player the mover still leaves, on
// the heading it has.
void MovementZoneHoming::leaveForThePlayer() {
    didExitZoneProximity();
    if (ZoneController* zones = ZoneController::instance()) zones->remove(*this);
    homingMode = false;
    engine::SceneObject* player = playField::playerTarget();
    if (!player) {
        VDebug::LogError(
            "[MovementZoneHoming] GameController.instance.playerTarget is null while homingMode is true. "
            "This "
            "should never happen so something super bad has happened.");
        return;
    }
    // Aims once at where the player is now. The exit flight does not follow later moves of the
    // player.
    transform().lookAt(player->transform().position());
}

// Limits how often arrivals and departures can follow each other. After an arrival, a jitter out
// of the zone 0.1 seconds later is ignored, and the state is compared again only once 0.6 seconds
// have passed. Without this, hovering at the edge could switch the guns every frame.
void MovementZoneHoming::checkForProximity() {
    proximityChangeCountdown -= world().deltaTime();
    if (proximityChangeCountdown > 0) return;
    bool near = Vector3::distance(transform().position(), zoneTarget->transform().position()) < nearZone;
    if (near == isProximal) return;
    isProximal = near;
    proximityChangeCountdown = proximityChangeInterval;
    if (near)
        didEnterZoneProximity();
    else
        didExitZoneProximity();
}

void MovementZoneHoming::flee() {
    // The zone is given up before the base class takes over the flight, so a fleeing mover does
    // not keep it.
    enemyDidDie();
    Movement::flee();
}

void MovementZoneHoming::enemyDidDie() {
    if (ZoneController* zones = ZoneController::instance()) zones->remove(*this);
}

// ---- Jumper ---------------------------------------------------------------------------------------

void MovementZoneJumper::describe(engine::Type<MovementZoneJumper>& type) {
    type.field<&MovementZoneJumper::zoneType>("zoneType")
        .field<&MovementZoneJumper::loiterTime>("loiterTime")
        .field<&MovementZoneJumper::bulletSpeed>("bulletSpeed")
        .field<&MovementZoneJumper::hoversAroundZone>("hoversAroundZone")
        .field<&MovementZoneJumper::hoverAmount>("hoverAmount")
        .field<&MovementZoneJumper::shootsWhileMoving>("shootsWhileMoving")
        .field<&MovementZoneJumper::shootsWhileInZone>("shootsWhileInZone")
        .operation<&MovementZoneJumper::swapZones>("swapZones")
        .operation<&MovementZoneJumper::enemyDidDie>("enemyDidDie")
        .operation<&MovementZoneJumper::enemyDidCull>("enemyDidCull");
}

void MovementZoneJumper::restart() {
    Movement::restart();
    // Clearing the old zone keeps the mover still until the callback delivers a new one.
    zoneTarget = nullptr;
    isProximal = false;
    countDown = loiterTime;
    swapZones();
}

// Resets the countdown before asking, so the next frame does not ask again. The old zone stays the
// target until the callback replaces it.
void MovementZoneJumper::swapZones() {
    countDown = loiterTime;
    engine::Ref<MovementZoneJumper> self = this;
    if (ZoneController* zones = ZoneController::instance())
        zones->lookingForZone(*this, zoneType, [self](engine::Transform& zone) {
            if (self) self->zoneTarget = objectOf(zone);
        });
}

void MovementZoneJumper::updateWhileAlive() {
    if (!zoneTarget) return;
    approach(zoneTarget->transform().position());
    checkForProximity();
    // Tested after the proximity check, which is where the countdown runs, so the jump is
    // requested in the same frame that the loiter time ends.
    if (countDown < 0) swapZones();
}

// The loiter time runs only within 1 unit of the zone, so unlike the homing mover the trip does
// not use it up. Arrivals and departures are reported at once, with no minimum interval.
void MovementZoneJumper::checkForProximity() {
    float d = Vector3::distance(transform().position(), zoneTarget->transform().position());
    if (d < nearZone) {
        countDown -= world().deltaTime();
        if (isProximal) return;
        isProximal = true;
        didEnterZoneProximity();
    } else if (isProximal) {
        isProximal = false;
        didExitZoneProximity();
    }
}

void MovementZoneJumper::didEnterZoneProximity() {
    // While canUpdate is false the arrival message and the guns are skipped, though isProximal has
    // already been set.
    if (canUpdate) ZoneMover::didEnterZoneProximity();
}

void MovementZoneJumper::flee() {
    enemyDidDie();
    Movement::flee();
}

void MovementZoneJumper::enemyDidDie() {
    if (ZoneController* zones = ZoneController::instance()) zones->remove(*this);
}

void MovementZoneJumper::enemyDidCull() {
    // The level is tested first so that the text is not built when it would not be logged.
    if (VDebug::LogsInformation())
        VDebug::Log("enemyDidCull: " + std::to_string(zoneIndex) + " " + std::to_string(slot()));
    enemyDidDie();
    // Also runs the departure step, so guns that fire only in the zone are turned off when the
    // enemy is culled there.
    didExitZoneProximity();
}

// ---- Halloween jumper -----------------------------------------------------------------------------

void MovementZoneJumperHalloween::describe(engine::Type<MovementZoneJumperHalloween>& type) {
    type.field<&MovementZoneJumperHalloween::swapper>("swapper")
        .field<&MovementZoneJumperHalloween::duration>("duration")
        .field<&MovementZoneJumperHalloween::fadedAlpha>("fadedAlpha")
        .field<&MovementZoneJumperHalloween::unfadedAlpha>("unfadedAlpha");
}

void MovementZoneJumperHalloween::start() {
    // Looked up only if not already known, and before fadeOut, which needs it to make the enemy
    // unhittable.
    if (!enemyController) enemyController = worldLinks::enemyOn(sceneObject());
    fadeOut();
}

void MovementZoneJumperHalloween::restart() {
    MovementZoneJumper::restart();
    if (!enemyController) enemyController = worldLinks::enemyOn(sceneObject());
    fadeOut();
}

void MovementZoneJumperHalloween::didEnterZoneProximity() {
    MovementZoneJumper::didEnterZoneProximity();
    // The fade in runs even when the base step was skipped because canUpdate is false.
    fadeIn();
}

void MovementZoneJumperHalloween::didExitZoneProximity() {
    MovementZoneJumper::didExitZoneProximity();
    fadeOut();
}

void MovementZoneJumperHalloween::fadeOutAction(float alpha) {
    if (swapper) swapper->setAlphaOnAllFrames(alpha);
}

// Runs one fade at a time: routines on this mover are stopped first, so an earlier fade does not
// keep writing alpha against the new one. Alpha goes from one value to the other with t; from 1 to
// 0.2 it is 0.6 at t 0.5.
void MovementZoneJumperHalloween::fade(float from, float to, std::function<void()> then) {
    stopAllRoutines();
    engine::Ref<MovementZoneJumperHalloween> self = this;
    auto& helper = *Tarnwick::AnimationHelper::instance();
    Tarnwick::AnimationHelper::lerpMe(
        this, duration, helper.easeInEaseOut,
        [self, from, to](float t) {
            if (self) self->fadeOutAction(from + (to - from) * t);
        },
        std::move(then));
}

void MovementZoneJumperHalloween::fadeOut() {
    // Switched off before the fade begins, so the enemy cannot be hit while it is still partly
    // visible.
    if (enemyController) worldLinks::setHittable(enemyController, false);
    engine::Ref<MovementZoneJumperHalloween> self = this;
    // Once faded out, a 6 second wait leads to a fade in even if no zone was reached, so the enemy
    // does not stay hidden for good. Each callback tests the reference again, as the mover may be
    // gone by then.
    fade(unfadedAlpha, fadedAlpha, [self] {
        if (self)
            Tarnwick::AnimationHelper::playAfterDelay(*self, 6, [self] {
                if (self) self->fadeIn();
            });
    });
}

void MovementZoneJumperHalloween::fadeIn() {
    engine::Ref<MovementZoneJumperHalloween> self = this;
    fade(fadedAlpha, unfadedAlpha, [self] {
        // Hits count again only when the fade in has finished; a fade that is stopped early is not
        // expected to get here.
        if (self && self->enemyController) worldLinks::setHittable(self->enemyController, true);
    });
}

}  // namespace zorbly
