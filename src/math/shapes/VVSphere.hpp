#pragma once
#include <array>
#include <optional>

#include "engine/values/Ray.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

class VVTriangle3D;

/// A sphere with point, ray and triangle tests and great-circle distances.
class VVSphere {
public:
    /// The mean Earth radius in kilometres, for distances in kilometres.
    static constexpr float EARTH_RADIUS = 6371.009f;

    VVSphere() = default;
    explicit VVSphere(float r) : radius(r) {}
    VVSphere(engine::Vector3 v, float r) : center(v), radius(r) {}

    void Setup(engine::Vector3 p, float r) { center = p, radius = r; }
    /// The surface counts as inside.
    bool ContainsPoint(engine::Vector3 p) const { return (p - center).sqrMagnitude() <= radius * radius; }
    /// The distances to the two crossings: [near, far] when both lie ahead, else [far, near].
    std::optional<std::array<float, 2>> IntersectRayDistance(const engine::Ray& ray) const;
    std::optional<std::array<engine::Vector3, 2>> IntersectRayPositions(const engine::Ray& ray) const;
    /// `result` takes the triangle's point nearest the centre.
    bool IntersectSphereTriangle(const VVTriangle3D& t, engine::Vector3& result) const;
    /// p and q hold a longitude in x and a latitude in y, in radians.
    double SurfaceDistanceBetween(engine::Vector2 p, engine::Vector2 q) const;
    engine::Vector3 TangentPlaneNormalAt(engine::Vector3 q) const { return (q - center).normalized(); }

    engine::Vector3 center;
    float radius = 1;
};

}  // namespace Tarnwick
