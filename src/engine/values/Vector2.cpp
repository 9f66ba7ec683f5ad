/*
 * Forwards the longer vector operations to the detail functions whose names Vector3 also calls.
 * smoothDamp hands the caller's velocity on by reference, so that variable must outlive the call
 * and belongs to one smoothed value.
 */
#include "engine/values/Vector2.hpp"

#include "engine/values/VectorAlgorithms.hpp"

namespace engine {

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return detail::moveTowards(current, target, maxDistance);
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) { return detail::clampMagnitude(v, maxLength); }

float Vector2::angle(Vector2 from, Vector2 to) { return detail::angle(from, to); }

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return detail::smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
