/*
 * Forwards the shared vector operations to detail and computes projection itself.
 */
#include "engine/values/Vector3.hpp"

#include "engine/values/VectorAlgorithms.hpp"

namespace engine {

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return detail::moveTowards(current, target, maxDistance);
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) { return detail::clampMagnitude(v, maxLength); }

Vector3 Vector3::project(Vector3 v, Vector3 onto) {
    float sqrLength = dot(onto, onto);
    // Avoids dividing by zero; projectOnPlane then returns v unchanged.
    if (sqrLength < 1e-30f) return zero();
    // Dividing by the squared length lets onto have any length: (3, 4, 0) onto (2, 0, 0) scales it
    // by 1.5, giving (3, 0, 0).
    return onto * (dot(v, onto) / sqrLength);
}

float Vector3::angle(Vector3 from, Vector3 to) { return detail::angle(from, to); }

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return detail::smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
