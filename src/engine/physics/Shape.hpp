#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/values/Bounds.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class MeshCollider;

/// A collider's volume in world space, as one pass of contacts or one ray sees it.
struct Shape {
    enum class Kind : std::uint8_t { sphere, box, mesh };
    Kind kind = Kind::sphere;
    Vector3 center{};
    float radius = 0;               // sphere
    std::array<Vector3, 3> axes{};  // box: its unit axes
    Vector3 half{};                 // box: half its size along each axis
    Vector3 min{}, max{};           // the world box around it

    static Shape sphere(const Matrix4x4& toWorld, Vector3 center, float radius);
    static Shape sphere(Vector3 worldCenter, float worldRadius);
    static Shape box(const Matrix4x4& toWorld, Vector3 center, Vector3 size);
    /// The world box around a local box, for volumes that only rays meet.
    static Shape around(const Matrix4x4& toWorld, const Bounds& local);

    Bounds bounds() const { return Bounds::fromMinMax(min, max); }
    /// A box whose axes are the world's, as `box` makes one that is not turned.
    bool unturned() const {
        return axes[0].x == 1 && axes[0].y == 0 && axes[0].z == 0 && axes[1].x == 0 && axes[1].y == 1 &&
               axes[1].z == 0 && axes[2].x == 0 && axes[2].y == 0 && axes[2].z == 1;
    }
    /// A box's half size along the world's axes: its world box is its centre less and plus this.
    Vector3 reach() const;
    bool isFinite() const;
};

struct ShapeHit {
    float distance;
    Vector3 point, normal;
};

/// Whether two spheres or boxes overlap (touching is not overlapping).
bool overlap(const Shape& a, const Shape& b);
/// The same for a sphere given by its world centre and radius, as `Shape::sphere` would make it.
bool overlap(Vector3 center, float radius, const Shape& other);
/// The same against an unturned box (`Shape::unturned`), inline and with fewer operations: its
/// axes' products and sums only add zeros, so the answer is the same to the bit.
inline bool overlapUnturned(Vector3 center, float radius, const Shape& box) {
    if (center.x - radius > box.max.x || box.min.x > center.x + radius || center.y - radius > box.max.y ||
        box.min.y > center.y + radius || center.z - radius > box.max.z || box.min.z > center.z + radius)
        return false;
    const auto nearest = [](float at, float middle, float half) {
        return (middle + std::clamp(at - middle, -half, half)) - at;
    };
    const Vector3 d{nearest(center.x, box.center.x, box.half.x), nearest(center.y, box.center.y, box.half.y),
                    nearest(center.z, box.center.z, box.half.z)};
    return d.sqrMagnitude() < radius * radius;
}
/// Whether two spheres overlap, as `overlap` finds for the shapes they make.
bool spheresOverlap(Vector3 a, float radiusA, Vector3 b, float radiusB);
/// The nearest point of a sphere or box to `point`; the point itself when inside.
Vector3 closestPoint(const Shape& shape, Vector3 point);
/// The first crossing of the surface of a sphere or box within `maxDistance`. A ray that starts
/// inside does not hit.
std::optional<ShapeHit> raycast(const Shape& shape, const Ray& ray, float maxDistance);
/// The first front face of a mesh collider's mesh within `maxDistance`.
std::optional<ShapeHit> raycast(const MeshCollider& collider, const Ray& ray, float maxDistance);
/// The first front face of a triangle (a, b, c faces along (b - a) x (c - a)) within `maxDistance`.
std::optional<float> raycastTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance);

}  // namespace engine
