#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class EnemyController;

/// Base of every mover: its owner calls `updatePosition` each frame and `restart` at each reset.
/// It supplies the pause test, culling, fleeing, a straight flight along the direction faced at
/// restart, and the messages through which waves set speeds and start guns.
class Movement : public engine::Component {
public:
    float speed = 3.5f;  // units per second, before the world speed
    float fleeSpeedFactor = 1.5f;
    float speedFactor = 1;
    bool canUpdate = true;
    bool hasStartedUp = false;
    float cullingCountdown = 0;  // seconds left off screen once seen
    engine::Ref<EnemyController> myEnemy;
    engine::Vector3 direction;
    engine::Vector3 position;  // tracked world position of the straight flight
    bool hasBeenVisible = false;
    float playTime = 0;
    float distanceFromZero = 0;
    engine::Ref<engine::SceneObject> cullTransform;
    engine::Ref<engine::SceneObject> fleeZone;
    bool fleeing = false;

    static void describe(engine::Type<Movement>& type);

    void startUp();
    virtual void initializeMover() {}
    virtual void updateWhileAlive();
    virtual void checkForCull();
    virtual void flee();
    virtual void moveToFleeZone();
    virtual void updatePosition();
    virtual void restart();
    virtual void startEnemyGuns(float bulletSpeed);
    virtual void makeYourPeace();
    void setSpeed(float newSpeed) { speed = newSpeed; }
    void setExitSpeed(float newSpeed) { fleeSpeedFactor = newSpeed; }

    engine::Transform& myTransform() { return transform(); }

protected:
    /// This frame's step at `unitsPerSecond`, scaled by the world speed.
    float frameStep(float unitsPerSecond) const;
    void cull();
};

}  // namespace zorbly
