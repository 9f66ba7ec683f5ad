#pragma once
#include <optional>

#include "engine/values/Ray.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

/// An axis-aligned box: a centre and half-extents. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// A box of the given full size.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void setMinMax(Vector3 min, Vector3 max) { *this = fromMinMax(min, max); }
    constexpr void setSize(Vector3 size) { extents = size * 0.5f; }

    /// Grows to take in a point or another box.
    constexpr void encapsulate(Vector3 p) { setMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }
    constexpr void encapsulate(const Bounds& b) {
        setMinMax(Vector3::min(min(), b.min()), Vector3::max(max(), b.max()));
    }
    /// Grows the full size by `amount` on every axis.
    constexpr void expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// True when the boxes share a point; touching faces intersect.
    constexpr bool intersects(const Bounds& b) const {
        Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    /// The point of the box nearest to p (p itself when inside).
    constexpr Vector3 closestPoint(Vector3 p) const { return Vector3::max(min(), Vector3::min(max(), p)); }
    constexpr float sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }
    /// The distance along the ray to where it enters the box: 0 from inside, none on a miss.
    std::optional<float> intersectRay(const Ray& ray) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
