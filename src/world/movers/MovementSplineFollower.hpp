#pragma once
#include "world/movers/Movement.hpp"

namespace zorbly {

class SplinePath;

/// Flies an enemy along a spline path at its speed; it waits dormant at the start of the path
/// from `attachToSpline` until its spawn point wakes it.
class MovementSplineFollower : public Movement {
public:
    engine::Ref<SplinePath> splineToFollow;
    float distanceAlongSpline = 0;
    float moveCountdown = 0;  // counted down by the spawn point
    bool loop = false;
    engine::Ref<EnemyController> myController;
    bool needsActivation = true;
    bool canWake = false;

    static void describe(engine::Type<MovementSplineFollower>& type);
    void attachToSpline(SplinePath& thePath, float moveDelay);
    void wakeUp() { canWake = true; }
    void updateWhileAlive() override;
};

}  // namespace zorbly
