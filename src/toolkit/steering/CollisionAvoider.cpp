/*
 * Steers an object by keeping a unit heading and moving along it each frame.
 * CollisionAvoider::update first refreshes the bounds flag and eases both speeds, then hands the
 * frame to Unwind until its timer runs out and to Wander from then on. Wander picks a desired
 * direction, bends it away from listed objects, turns heading towards it at a limited rate and
 * stores the result, with drift, as the next targetHeading. CollisionAvoiderLocomotion steers from
 * outside by overwriting that targetHeading every frame while it has a target.
 */
#include "toolkit/steering/CollisionAvoider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Ray.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/bounds/VVBounds.hpp"
#include "math/random/VVRandom.hpp"

ENGINE_REGISTER(Tarnwick::CollisionAvoider);
ENGINE_REGISTER(Tarnwick::CollisionAvoiderLocomotion);

namespace Tarnwick {

using engine::Quaternion;
using engine::Vector3;

// Treats length and direction separately: the length moves towards the target's by at most
// maxMagnitudeDelta, so 1 towards 3 with a limit of 0.5 gives 1.5. The angle is in radians, and a
// target within reach is met exactly, without overshoot.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float from = current.magnitude(), to = target.magnitude();
    const float length = from + std::clamp(to - from, -maxMagnitudeDelta, maxMagnitudeDelta);
    // A zero vector has no direction to turn from or to, and the divisions below would be by zero.
    if (from == 0 || to == 0) return target.normalized() * length;
    const Vector3 a = current / from, b = target / to;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN;
    // the clamp prevents that.
    const float angle = std::acos(std::clamp(Vector3::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadiansDelta) return b * length;
    Vector3 axis = Vector3::cross(a, b);
    // Opposite directions: any axis across them will do.
    if (axis.sqrMagnitude() < 1e-12f)
        axis = Vector3::cross(a, std::abs(a.y) < 0.9f ? Vector3::up() : Vector3::right());
    // angleAxis takes degrees, hence the conversion. The axis is normalised because the cross
    // product's length shrinks with the sine of the angle.
    return Quaternion::angleAxis(maxRadiansDelta * engine::mathf::rad2Deg, axis.normalized()) * a * length;
}

void CollisionAvoider::describe(engine::Type<CollisionAvoider>& type) {
    type.field<&CollisionAvoider::bounds>("bounds", engine::required)
        .field<&CollisionAvoider::movementSpeed>("movementSpeed")
        .field<&CollisionAvoider::avoidLayer>("avoidLayer")
        .field<&CollisionAvoider::visionDistance>("visionDistance")
        .field<&CollisionAvoider::visionGranularity>("visionGranularity")
        .field<&CollisionAvoider::maxRot>("maxRot")
        .field<&CollisionAvoider::rotAcceleration>("rotAcceleration")
        .field<&CollisionAvoider::maxAcceleration>("maxAcceleration")
        .field<&CollisionAvoider::timeToUnwind>("timeToUnwind")
        .field<&CollisionAvoider::drawGizmos>("drawGizmos")
        .field<&CollisionAvoider::avoidColliders>("avoidColliders")
        .field<&CollisionAvoider::lockX>("lockX")
        .field<&CollisionAvoider::lockY>("lockY")
        .field<&CollisionAvoider::lockZ>("lockZ")
        .field<&CollisionAvoider::lockPosition>("lockPosition")
        .field<&CollisionAvoider::wiggleSpeed>("wiggleSpeed")
        .field<&CollisionAvoider::wiggleAxis>("wiggleAxis")
        .field<&CollisionAvoider::wiggleAmount>("wiggleAmount")
        .field<&CollisionAvoider::headingDrift>("headingDrift")
        .field<&CollisionAvoider::avoidDistance>("avoidDistance")
        .field<&CollisionAvoider::maxAvoidRadiusTurn>("maxAvoidRadiusTurn")
        .field<&CollisionAvoider::avoidTransforms>("avoidTransforms");
}

Vector3 CollisionAvoider::Position() const { return transform().position(); }

// Removes every entry for this object, since AddAvoidTransform does not check for duplicates.
void CollisionAvoider::RemoveAvoidTransform(engine::SceneObject& t) {
    std::erase_if(avoidTransforms, [&](const auto& listed) { return listed.get() == &t; });
}

Vector3 CollisionAvoider::GetRandomTarget() const { return bounds->GetRandomPoint(); }

Vector3 CollisionAvoider::GetRandomHeading() const {
    return LockVectorAxes(GetRandomTarget() - Position(), lockPosition);
}

// Zeroes the locked axes, which suits differences and directions; positions use the other overload
// with lockPosition.
Vector3 CollisionAvoider::LockVectorAxes(Vector3 v) const { return LockVectorAxes(v, Vector3{}); }

Vector3 CollisionAvoider::LockVectorAxes(Vector3 v, Vector3 lockVector) const {
    if (lockX) v.x = lockVector.x;
    if (lockY) v.y = lockVector.y;
    if (lockZ) v.z = lockVector.z;
    return v;
}

// With avoidColliders off nothing counts as dangerous, so FindNonDangerousHeading returns its wish
// after one check and casts no fan.
bool CollisionAvoider::IsDirectionDangerous(Vector3 direction) const {
    if (!avoidColliders) return false;
    return world()
        .physics()
        .raycast(engine::Ray(Position(), direction), visionDistance, avoidLayer)
        .has_value();
}

// Among the free directions of the fan, picks the one closest to the current heading, not to the
// blocked wish. If all are blocked, or visionGranularity is zero or less, the blocked wish itself
// is returned. A blocked frame costs up to 37 raycasts at the default granularity of 36.
Vector3 CollisionAvoider::FindNonDangerousHeading() const {
    const Vector3 desired = isUnwinding ? targetHeadingUnwinding : targetHeading;
    if (!IsDirectionDangerous(desired)) return desired;
    // Larger than any angle between two vectors, so the first free candidate is accepted.
    float best = 360;
    std::optional<Vector3> safest;
    for (int i = 0; i < visionGranularity; ++i) {
        // Spreads the fan over 350 degrees so that it does not close on its first ray. With 36
        // steps they lie about 9.7 degrees apart and the last is at about 340.
        const float angle = 350.0f / static_cast<float>(visionGranularity) * static_cast<float>(i);
        // With y locked the fan lies flat around the world's up; otherwise the heading is swung
        // about the world's forward axis.
        const Vector3 candidate = lockY ? Quaternion::angleAxis(angle, Vector3::up()) * Vector3::forward()
                                        : Quaternion::angleAxis(angle, Vector3::forward()) * heading;
        if (IsDirectionDangerous(candidate)) continue;
        const float off = Vector3::angle(candidate, heading);
        if (off < best) best = off, safest = candidate;
    }
    return safest.value_or(desired);
}

void CollisionAvoider::awake() {
    if (bounds && bounds->Extents().magnitude() == 0)
        VDebug::LogError("The world is too small! Set the world bounds on the collision avoider");
    if (bounds) targetHeading = GetRandomHeading().normalized();
    // The turning rate starts at its limit instead of ramping up from zero.
    targetRotSpeed = rotSpeed = maxRot;
}

// The order matters: Wander needs the fresh inBounds next to last frame's wasInBounds to notice
// the moment of leaving, so wasInBounds is updated at the very end. bounds must be set, as it is
// used unchecked.
void CollisionAvoider::update() {
    const float dt = world().deltaTime();
    inBounds = bounds->Contains(Position());
    // Approaches the target speed by a limited step: with maxAcceleration 2 and a frame of 0.02 s,
    // speed changes by at most 0.04. The turning rate follows the same scheme.
    speed += std::clamp(targetSpeed - speed, -maxAcceleration * dt, maxAcceleration * dt);
    rotSpeed += std::clamp(targetRotSpeed - rotSpeed, -rotAcceleration * dt, rotAcceleration * dt);
    if (isUnwinding)
        Unwind(dt);
    else
        Wander(dt);
    wasInBounds = inBounds;
}

void CollisionAvoider::Unwind(float dt) {
    targetRotSpeed = maxRot, targetSpeed = movementSpeed;
    const auto t = static_cast<float>(world().time());
    // The heading goes round at one radian a second of world time, so a full circle would take
    // about 6.3 s and the default 2 s cover about 115 degrees. Where it begins depends on the time
    // at which the phase starts.
    heading = Vector3{std::sin(t), 0, std::cos(t)}.normalized();
    targetHeadingUnwinding = heading;
    transform().setPosition(LockVectorAxes(Position() + heading * speed * dt, lockPosition));
    unwindTimer += dt;
    if (unwindTimer >= timeToUnwind) isUnwinding = false;
}

void CollisionAvoider::AvoidListed(Vector3& desired, float dt) const {
    // Listed transforms turn the frame's direction away from them, so that the turn reaches the
    // motion instead of being rebuilt from it.
    for (const auto& other : avoidTransforms) {
        if (!other) continue;
        // Locked axes are zeroed before measuring, so distance along them does not count: with y
        // locked, an object far overhead is still near.
        const Vector3 away = LockVectorAxes(Position() - other->transform().position());
        if (away.magnitude() >= avoidDistance) continue;
        // The entries act one after another, each turning the result of the one before, so their
        // order in the list can matter. Normalising discards the length, leaving just the turn.
        desired = RotateTowards(desired, away, maxAvoidRadiusTurn * dt, 10).normalized();
    }
}

void CollisionAvoider::Wander(float dt) {
    Vector3 desired = FindNonDangerousHeading();
    if (!inBounds) {
        // A return point is drawn only when the last frame was still inside. Drawing one every
        // frame outside would keep changing the direction of the way back.
        if (wasInBounds) {
            const engine::Bounds box = bounds->GetBounds();
            cachedRandomTargetposition = box.center + Vector3::scale(VVRandom::InUnitCube(), box.extents);
        }
        // Replaces the direction found by the ray fan, so on the way back colliders are not
        // steered around, though listed objects still are.
        desired = cachedRandomTargetposition - Position();
    }
    targetRotSpeed = maxRot, targetSpeed = movementSpeed;
    AvoidListed(desired, dt);
    // The large magnitude limit does not matter, as the result is normalised; rotSpeed * dt alone
    // limits the turn.
    heading = RotateTowards(heading, desired, rotSpeed * dt, 1000).normalized();
    if (engine::GizmoSink* sink = world().gizmos()) {
        sink->setColor(engine::Color{1, 0, 0, 1});
        sink->drawLine(Position(), Position() + transform().rotation() * wiggleHeading * 3.0f);
    }
    const auto s = static_cast<float>(world().realtimeSinceStartup());
    // Swings the motion to both sides of heading by up to wiggleAmount degrees. heading itself is
    // not changed, so the swing does not build up from frame to frame.
    wiggleHeading =
        Quaternion::angleAxis(std::sin(s * wiggleSpeed) * wiggleAmount, wiggleAxis.normalized()) * heading;
    // Locked axes are set to the coordinates in lockPosition, whatever the step would have made of
    // them.
    transform().setPosition(
        LockVectorAxes(Position() + wiggleHeading.normalized() * speed * dt, lockPosition));
    const float r1 = VVRandom::Next(), r2 = VVRandom::Next(), r3 = VVRandom::Next();
    // Starts from desired and not from the old targetHeading, so a detour around an obstacle
    // becomes the new course instead of springing back afterwards.
    targetHeading =
        (desired + Vector3{headingDrift.x * r1 * dt, headingDrift.y * r2 * dt, headingDrift.z * r3 * dt})
            .normalized();
}

void CollisionAvoider::onDrawGizmos() {
    engine::GizmoSink* sink = world().gizmos();
    if (!sink || !drawGizmos) return;
    sink->setColor(engine::Color{1, 0, 1, 1});
    sink->drawLine(Position(), Position() + heading * visionDistance);
    sink->setColor(engine::Color{0, 1, 0, 1});
    sink->drawLine(Position(), Position() + TargetHeading() * visionDistance);
}

void CollisionAvoiderLocomotion::describe(engine::Type<CollisionAvoiderLocomotion>& type) {
    type.field<&CollisionAvoiderLocomotion::avoider>("avoider")
        .field<&CollisionAvoiderLocomotion::targetTolerance>("targetTolerance")
        .field<&CollisionAvoiderLocomotion::target>("target");
}

void CollisionAvoiderLocomotion::awake() {
    if (!avoider) avoider = getComponent<CollisionAvoider>();
}

// Has to repeat this every frame, because Wander replaces targetHeading with its own result.
void CollisionAvoiderLocomotion::update() {
    if (target == Vector3{} || !avoider) return;
    avoider->targetHeading = (target - avoider->Position()).normalized();
}

// The distance must be strictly below targetTolerance, so a tolerance of zero is never met.
// Without an avoider the answer is false.
bool CollisionAvoiderLocomotion::IsAtTarget() const {
    return avoider && Vector3::distance(target, avoider->Position()) < targetTolerance;
}

void CollisionAvoiderLocomotion::onDrawGizmos() {
    engine::GizmoSink* sink = world().gizmos();
    if (sink && target != Vector3{}) sink->drawWireSphere(target, targetTolerance);
}

}  // namespace Tarnwick
