/*
 * Solves ray crossings by projecting the centre onto the ray, and leaves the nearest-point search
 * of the triangle test to VVTriangle3D. IntersectRayPositions turns the distances of
 * IntersectRayDistance into points and keeps their order. The surface distance uses the radius
 * alone, not the centre.
 */
#include "math/shapes/VVSphere.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "math/shapes/VVTriangle3D.hpp"

namespace Tarnwick {

using engine::Vector3;

std::optional<std::array<float, 2>> VVSphere::IntersectRayDistance(const engine::Ray& ray) const {
    const Vector3 o = ray.origin - center;
    const float d = Vector3::dot(-o, ray.direction);
    // The bracket is the squared distance from the centre to the ray's line, which holds for a
    // direction of unit length. From (0, 0, -5) along +z at a unit sphere around the origin, d is
    // 5, disc is 1 and the result is [4, 6].
    const float disc = radius * radius - (o.sqrMagnitude() - d * d);
    if (disc < 0) return std::nullopt;
    const float s = std::sqrt(disc);
    const float nearer = d - s, farther = d + s;
    // A sphere wholly behind the origin still gives a value, with both distances negative, so
    // callers must check the sign of the first.
    return nearer > 0 ? std::array{nearer, farther} : std::array{farther, nearer};
}

std::optional<std::array<Vector3, 2>> VVSphere::IntersectRayPositions(const engine::Ray& ray) const {
    auto distances = IntersectRayDistance(ray);
    if (!distances) return std::nullopt;
    const Vector3 u = ray.direction.normalized();
    return std::array{ray.origin + u * (*distances)[0], ray.origin + u * (*distances)[1]};
}

bool VVSphere::IntersectSphereTriangle(const VVTriangle3D& t, Vector3& result) const {
    // Written even when the answer is false.
    result = t.ClosestPointOnSurface(center);
    return (result - center).sqrMagnitude() <= radius * radius;
}

double VVSphere::SurfaceDistanceBetween(engine::Vector2 p, engine::Vector2 q) const {
    // The spherical law of cosines: k is the cosine of the angle between the two points as seen
    // from the centre.
    double k = std::sin(double(p.y)) * std::sin(double(q.y)) +
               std::cos(double(p.y)) * std::cos(double(q.y)) * std::cos(double(p.x) - double(q.x));
    // Rounding can take k just past +-1, where opposite points would read as no distance at all.
    k = std::clamp(k, -1.0, 1.0);
    return std::acos(k) * radius;
}

}  // namespace Tarnwick
