/*
 * Carries an enemy along a path by turning distance flown into a fraction of the curve's length.
 * `attachToSpline` puts it at the start and makes it dormant, `wakeUp` releases it, and the next
 * update ends the dormancy and starts the flight.
 */
#include "world/movers/MovementSplineFollower.hpp"

#include <limits>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "world/movers/WorldLinks.hpp"
#include "world/spawn/SplinePath.hpp"

namespace zorbly {

ENGINE_REGISTER(MovementSplineFollower);

void MovementSplineFollower::describe(engine::Type<MovementSplineFollower>& type) {
    type.field<&MovementSplineFollower::splineToFollow>("splineToFollow")
        .field<&MovementSplineFollower::loop>("loop")
        .operation<&MovementSplineFollower::wakeUp>("wakeUp");
}

void MovementSplineFollower::attachToSpline(SplinePath& thePath, float moveDelay) {
    splineToFollow = &thePath;
    thePath.placeOnCurve(transform(), 0);
    needsActivation = true;
    canWake = false;
    distanceAlongSpline = 0;
    moveCountdown = moveDelay;
    myController = worldLinks::enemyOn(sceneObject());
    // The matching call with false comes in the first update after waking.
    if (myController) worldLinks::setDormant(myController, true);
}

void MovementSplineFollower::updateWhileAlive() {
    SplinePath* path = splineToFollow.get();
    if (!path) {
        Tarnwick::VDebug::LogError("SPLINE IS NULL " + sceneObject().name());
        return;
    }
    // Pausing, culling and fleeing are handled by the base before this point, so they also apply
    // to a waiting follower.
    if (!canWake) return;
    if (needsActivation && myController) {
        worldLinks::setDormant(myController, false);
        needsActivation = false;
    }
    distanceAlongSpline += frameStep(speed);
    // An unfitted path has length 0, so the follower is at once past its end.
    float fraction = path->curveLength > 0 ? distanceAlongSpline / path->curveLength
                                           : std::numeric_limits<float>::infinity();
    // At distance 5 on a path of length 20 the fraction is 0.25. The object is placed before the
    // end test, so the last call can pass a fraction above 1.
    path->placeOnCurve(transform(), fraction);
    if (fraction <= 1) return;
    if (loop)
        distanceAlongSpline = 0;
    else
        cull();
}

}  // namespace zorbly
