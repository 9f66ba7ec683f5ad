/*
 * Moves, limits and compares vectors through their own operators, dot product and magnitudes, so
 * one template body fits vector types of different sizes. The functions keep no state; smoothDamp
 * alone carries something between calls, the velocity its caller stores and hands back.
 */
#pragma once
// The vector algorithms shared by every dimension; included only by the vector sources.
#include <cmath>

#include "engine/values/Mathf.hpp"

namespace engine::detail {

template <typename V>
V moveTowards(V current, V target, float maxDistance) {
    V delta = target - current;
    float distance = delta.magnitude();
    // The zero test matters when maxDistance is negative: without it, equal points would reach the
    // division below.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

template <typename V>
V clampMagnitude(V v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    return v.normalized() * maxLength;
}

template <typename V>
float angle(V from, V to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    float cosine = mathf::clamp(V::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * mathf::rad2Deg;
}

/// The critically damped spring of mathf::smoothDamp, with the speed limit on the vector's length.
template <typename V>
V smoothDamp(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = clampMagnitude(current - target, maxSpeed * smoothTime);
    V goal = current - change;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = goal + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target as seen from current; it is
    // then pinned there with no velocity left.
    if (V::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = V{};
    }
    return output;
}

}  // namespace engine::detail
