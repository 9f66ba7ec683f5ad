#pragma once
#include <optional>

#include "engine/values/Ray.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

/// An infinite plane: the points p with dot(normal, p) + distance = 0, normal of unit length.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    constexpr Plane() = default;
    /// The plane through `point` facing `normal` (normalised here).
    Plane(Vector3 normal_, Vector3 point)
        : normal(normal_.normalized()), distance(-Vector3::dot(normal, point)) {}
    Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}
    /// The plane through three points, facing along cross(b - a, c - a).
    static Plane fromPoints(Vector3 a, Vector3 b, Vector3 c) { return {Vector3::cross(b - a, c - a), a}; }

    /// Positive on the side the normal points to.
    constexpr float getDistanceToPoint(Vector3 p) const { return Vector3::dot(normal, p) + distance; }
    constexpr bool getSide(Vector3 p) const { return getDistanceToPoint(p) > 0; }
    constexpr bool sameSide(Vector3 a, Vector3 b) const { return getSide(a) == getSide(b); }
    constexpr Vector3 closestPointOnPlane(Vector3 p) const { return p - normal * getDistanceToPoint(p); }
    constexpr Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    /// The distance along the ray to the plane; none when the ray is parallel to it or points away.
    std::optional<float> raycast(const Ray& ray) const;
};

}  // namespace engine
