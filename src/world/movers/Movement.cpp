/*
 * Runs the shared life of a mover: set-up on first use, then per frame a pause test, a cull test
 * and either flight or fleeing. `restart` resets the state for reuse and takes the present facing
 * as the new course. Subclasses mostly replace `updateWhileAlive` and inherit the rest. Removal is
 * only requested, by sending the object a "cull" message.
 */
#include "world/movers/Movement.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Vector3.hpp"
#include "world/movers/PlayField.hpp"
#include "world/movers/WorldLinks.hpp"

namespace zorbly {

using engine::Vector3;

ENGINE_REGISTER(Movement);

void Movement::describe(engine::Type<Movement>& type) {
    type.field<&Movement::speed>("speed")
        .field<&Movement::fleeSpeedFactor>("fleeSpeedFactor")
        .operation<&Movement::setSpeed>("setSpeed")
        .operation<&Movement::setExitSpeed>("setExitSpeed")
        .operation<&Movement::startEnemyGuns>("startEnemyGuns")
        .operation<&Movement::makeYourPeace>("makeYourPeace");
}

namespace {
constexpr float restartCullCountdown = 0.6f;  // seconds
constexpr float neverSeenRadius = 10;         // units from the origin
constexpr float fleeArrival = 0.7f;           // units
}  // namespace

float Movement::frameStep(float unitsPerSecond) const {
    // At 3.5 units per second, world speed 2 and a 0.02 s frame, the step is 0.14 units.
    return unitsPerSecond * playField::gameSpeed() * world().deltaTime();
}

void Movement::cull() { sceneObject().sendMessage("cull"); }

void Movement::startUp() {
    direction = transform().forward();
    position = transform().position();
    // The hook runs after direction and position are set, so an override may read or replace them.
    initializeMover();
    hasStartedUp = true;
    engine::SceneObject* geometry = nullptr;
    if (auto enemy = worldLinks::enemyOn(sceneObject())) geometry = worldLinks::geometryOf(enemy);
    cullTransform = geometry ? geometry : &sceneObject();
}

void Movement::updatePosition() {
    if (!hasStartedUp) startUp();
    // Returning before the cull test also freezes `playTime` and the cull countdown during a
    // pause.
    if (!canUpdate || playField::gameIsPaused()) return;
    checkForCull();
    if (fleeing)
        moveToFleeZone();
    else
        updateWhileAlive();
}

void Movement::restart() {
    if (!hasStartedUp) startUp();
    playTime = 0;
    fleeing = false;
    hasBeenVisible = false;
    speedFactor = 1;
    canUpdate = true;
    cullingCountdown = restartCullCountdown;
    myEnemy = worldLinks::enemyOn(sceneObject());
    direction = transform().forward();
    position = transform().position();
}

void Movement::updateWhileAlive() {
    position += direction * frameStep(speed);
    transform().setPosition(position);
}

void Movement::checkForCull() {
    float dt = world().deltaTime();
    playTime += dt;
    Vector3 p = cullTransform ? cullTransform->transform().position() : transform().position();
    // Either point on screen is enough, as the geometry can sit away from the object itself.
    if (playField::isOnScreen(p) || playField::isOnScreen(transform().position())) {
        hasBeenVisible = true;
        return;
    }
    if (hasBeenVisible) {
        // Time off screen adds up over several exits: coming back into view does not refill the
        // 0.6 s, only `restart` does.
        cullingCountdown -= dt;
        if (cullingCountdown < 0) cull();
        return;
    }
    float d = p.magnitude();
    // An object not yet seen loses time only while beyond 10 units and moving outwards, so one
    // still flying in from afar is kept.
    if (d > neverSeenRadius && d > distanceFromZero) {
        cullingCountdown -= dt;
        if (cullingCountdown < 0) {
            stopAllRoutines();
            cull();
            return;
        }
    }
    distanceFromZero = d;
}

void Movement::flee() {
    if (fleeing) return;
    fleeing = true;
    fleeZone = worldLinks::fleeTarget();
}

void Movement::moveToFleeZone() {
    if (!fleeZone) return;
    Vector3 target = fleeZone->transform().position();
    // With the default values it flees at 1.5 * 3.5 = 5.25 units per second before the world
    // speed.
    Vector3 next = Vector3::moveTowards(transform().position(), target, frameStep(fleeSpeedFactor * speed));
    transform().setPosition(next);
    if (Vector3::distance(next, target) < fleeArrival) cull();
}

void Movement::startEnemyGuns(float bulletSpeed) {
    if (myEnemy) worldLinks::turnOnGuns(myEnemy, bulletSpeed);
}

void Movement::makeYourPeace() {
    canUpdate = false;
    stopAllRoutines();
}

}  // namespace zorbly
