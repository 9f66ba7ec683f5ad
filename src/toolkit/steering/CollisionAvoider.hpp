#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Mathf.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

class VVBounds;

/// Wanders its object through a box: turns at a limited rate towards a target heading, looks ahead
/// with a ray and takes the nearest free direction of a fan when blocked, wiggles, drifts, comes
/// back when it leaves the box and begins with a short unwinding circle.
class CollisionAvoider : public engine::Component {
public:
    engine::Ref<VVBounds> bounds;
    float movementSpeed = 1;
    engine::LayerMask avoidLayer{~0u};
    float visionDistance = 1;
    int visionGranularity = 36;
    float maxRot = engine::mathf::pi;  // radians a second
    float rotAcceleration = 6 * engine::mathf::pi;
    float maxAcceleration = 2;
    float timeToUnwind = 2;  // seconds
    bool drawGizmos = true;
    bool avoidColliders = true;
    bool lockX = false, lockY = false, lockZ = false;
    engine::Vector3 lockPosition{0, 0, 0};
    bool isUnwinding = true;
    float unwindTimer = 0;
    engine::Vector3 heading{0, 0, 1}, targetHeading{0, 0, 1}, targetHeadingUnwinding{0, 0, 1};
    float targetSpeed = 1, speed = 1;
    float targetRotSpeed = 0, rotSpeed = 0;
    engine::Vector3 wiggleHeading{0, 0, 0};
    float wiggleSpeed = 1;
    engine::Vector3 wiggleAxis{0, 1, 1};
    float wiggleAmount = 15;  // degrees
    engine::Vector3 headingDrift{0.1f, 0, 0.1f};
    float avoidDistance = 2;
    float maxAvoidRadiusTurn = 4 * engine::mathf::pi;
    std::vector<engine::Ref<engine::SceneObject>> avoidTransforms;
    bool inBounds = false, wasInBounds = false;
    engine::Vector3 cachedRandomTargetposition{0, 0, 0};

    static void describe(engine::Type<CollisionAvoider>& type);
    void awake() override;
    void update() override;
    void onDrawGizmos() override;

    engine::Vector3 Heading() const { return heading; }
    void Heading(engine::Vector3 value) { heading = value.normalized(); }
    engine::Vector3 TargetHeading() const { return isUnwinding ? targetHeadingUnwinding : targetHeading; }
    void TargetHeading(engine::Vector3 value) { targetHeading = value.normalized(); }
    engine::Vector3 Position() const;
    float MovementSpeed() const { return movementSpeed; }
    void MovementSpeed(float value) { movementSpeed = value; }
    void AddAvoidTransform(engine::SceneObject& t) { avoidTransforms.push_back(&t); }
    void RemoveAvoidTransform(engine::SceneObject& t);
    engine::Vector3 GetRandomTarget() const;
    engine::Vector3 GetRandomHeading() const;
    engine::Vector3 LockVectorAxes(engine::Vector3 v) const;
    engine::Vector3 LockVectorAxes(engine::Vector3 v, engine::Vector3 lockVector) const;
    bool IsDirectionDangerous(engine::Vector3 direction) const;
    engine::Vector3 FindNonDangerousHeading() const;

private:
    void Unwind(float dt);
    void Wander(float dt);
    void AvoidListed(engine::Vector3& desired, float dt) const;
};

/// Points its avoider's target heading at a chosen point.
class CollisionAvoiderLocomotion : public engine::Component {
public:
    engine::Ref<CollisionAvoider> avoider;
    float targetTolerance = 1;
    engine::Vector3 target{0, 0, 0};  // zero: no target

    static void describe(engine::Type<CollisionAvoiderLocomotion>& type);
    void awake() override;
    void update() override;
    void onDrawGizmos() override;

    engine::Vector3 Target() const { return target; }
    void Target(engine::Vector3 t) { SetTarget(t); }
    void SetTarget(engine::Vector3 t) { target = t; }
    CollisionAvoider* Avoider() const { return avoider.get(); }
    bool IsAtTarget() const;
};

/// Turns a direction towards another by at most an angle, as the engine's vector rotation does.
engine::Vector3 RotateTowards(engine::Vector3 current, engine::Vector3 target, float maxRadiansDelta,
                              float maxMagnitudeDelta);

}  // namespace Tarnwick
