#pragma once
#include "engine/values/Vector3.hpp"

namespace engine {

/// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    /// The direction is normalised; a zero direction stays zero.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
