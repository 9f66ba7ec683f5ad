#pragma once
#include "engine/values/Plane.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {
class VVLine3D;
}

/// A plane n . p + d = 0 with side tests and a ray cast.
class VVPlane {
public:
    VVPlane() { plane.normal = {}, plane.distance = 0; }
    VVPlane(engine::Vector3 normal, float distance) {
        plane.normal = normal.normalized(), plane.distance = distance;
    }
    VVPlane(engine::Vector3 position, engine::Vector3 normal) { SetNormalAndPosition(position, normal); }
    /// Through three points, facing along (b - a) x (c - a).
    VVPlane(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

    void SetNormalAndPosition(engine::Vector3 position, engine::Vector3 normal);
    engine::Vector3 Normal() const { return plane.normal; }
    /// Stored as given, not normalised; the distance stays.
    void SetNormal(engine::Vector3 normal) { plane.normal = normal; }
    float Distance() const { return plane.distance; }
    /// d x n: minus the plane's point nearest the origin.
    engine::Vector3 Position() const { return plane.normal * plane.distance; }
    float GetDistanceToPoint(engine::Vector3 point) const {
        return engine::Vector3::dot(plane.normal, point) + plane.distance;
    }
    bool GetSide(engine::Vector3 p) const { return GetDistanceToPoint(p) > 0; }
    bool SameSide(engine::Vector3 a, engine::Vector3 b) const { return GetSide(a) == GetSide(b); }
    bool SameSide(const Tarnwick::VVLine3D& line) const;
    /// `enter` is written also when the plane lies behind the ray; 0 for a parallel ray.
    bool Raycast(const engine::Ray& ray, float& enter) const;

    engine::Plane plane;
};
