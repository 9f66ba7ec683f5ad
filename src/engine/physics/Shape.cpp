/*
 * Builds world-space spheres and boxes from a transform, then answers overlap, nearest-point and
 * ray queries on them. The builders fill in centre, axes, half sizes and the enclosing world box
 * together, and the queries trust that these agree, so changing one field by hand means updating
 * the rest. Overlap rejects by the world boxes first and then picks the sphere test or the
 * separating-axis test by kind. Whatever is not a sphere is handled as a box, mesh shapes
 * included.
 */
#include "engine/physics/Shape.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using V = Vector3;

// The matrix is stored column by column, four floats each, so column 1 is m[4], m[5], m[6]. Its
// direction is where a local axis points and its length is the scale along it.
V column(const Matrix4x4& m, int c) { return {m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]}; }
float largestScale(const Matrix4x4& m) {
    return std::max({column(m, 0).magnitude(), column(m, 1).magnitude(), column(m, 2).magnitude()});
}
V absolute(V v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Whether the shadows of two boxes on the axis are apart: the test of separating axes.
bool separatedOn(V axis, const Shape& a, const Shape& b) {
    // The cross product of parallel edges is about zero. Both sides of the comparison below would
    // then be zero and 0 >= 0 would report a gap, so such an axis must not decide anything.
    if (axis.sqrMagnitude() < 1e-12f) return false;
    const auto shadow = [&axis](const Shape& s) {
        return std::abs(V::dot(s.axes[0], axis)) * s.half.x + std::abs(V::dot(s.axes[1], axis)) * s.half.y +
               std::abs(V::dot(s.axes[2], axis)) * s.half.z;
    };
    // The axis need not be of unit length, since both sides grow with it. With >=, touching counts
    // as apart: two boxes of half size 1 with centres 2 apart give 2 >= 2.
    return std::abs(V::dot(b.center - a.center, axis)) >= shadow(a) + shadow(b);
}

bool boxesOverlap(const Shape& a, const Shape& b) {
    for (const V& axis : a.axes)
        if (separatedOn(axis, a, b)) return false;
    for (const V& axis : b.axes)
        if (separatedOn(axis, a, b)) return false;
    // The face normals miss boxes that are separated only edge to edge; the nine cross products of
    // their axes cover that case.
    for (const V& p : a.axes)
        for (const V& q : b.axes)
            if (separatedOn(V::cross(p, q), a, b)) return false;
    return true;
}

// The nearest point of a box to `point`, inline in the tests of pairs.
[[gnu::always_inline]] inline V closestOnBox(const Shape& box, V point) {
    const V o = point - box.center;
    V result = box.center;
    // Each offset along an axis is held within the half size: 5 along an axis of half size 2
    // becomes 2, while 1 stays 1. A point inside therefore comes back as itself, up to rounding.
    for (int i = 0; i < 3; ++i)
        result += box.axes[i] * std::clamp(V::dot(o, box.axes[i]), -box.half[i], box.half[i]);
    return result;
}

bool sphereOverlaps(Vector3 center, float radius, const Shape& other) {
    if (other.kind == Shape::Kind::sphere) {
        const float reach = radius + other.radius;
        return (other.center - center).sqrMagnitude() < reach * reach;
    }
    // A centre inside the box is its own nearest point, so the distance is about 0 and a positive
    // radius overlaps.
    return (closestOnBox(other, center) - center).sqrMagnitude() < radius * radius;
}

// Strict comparisons let boxes that merely touch through to the exact test, which has the last
// word.
bool boundsApart(V aMin, V aMax, const Shape& b) {
    return aMin.x > b.max.x || b.min.x > aMax.x || aMin.y > b.max.y || b.min.y > aMax.y || aMin.z > b.max.z ||
           b.min.z > aMax.z;
}

// The ray in the box's own frame, where the box spans -half to half.
struct Local {
    V origin, direction;
};
// The dot products with unit axes keep lengths, so a distance found in this frame also holds along
// the world ray.
Local inBox(const Shape& box, const Ray& ray) {
    const V o = ray.origin - box.center;
    return {{V::dot(o, box.axes[0]), V::dot(o, box.axes[1]), V::dot(o, box.axes[2])},
            {V::dot(ray.direction, box.axes[0]), V::dot(ray.direction, box.axes[1]),
             V::dot(ray.direction, box.axes[2])}};
}

// Narrows the stretch of the ray that lies between all three pairs of faces. From -5 in direction
// 1 with half size 1, an axis gives t0 = 4 and t1 = 6; the latest entry and the earliest exit win.
std::optional<ShapeHit> raycastBox(const Shape& box, const Ray& ray, float maxDistance) {
    const Local local = inBox(box, ray);
    float enter = -INFINITY, leave = INFINITY;
    int face = -1;
    for (int i = 0; i < 3; ++i) {
        const float o = local.origin[i], d = local.direction[i], h = box.half[i];
        // A ray parallel to this pair of faces would divide by almost zero. It either stays
        // outside them for good or leaves the stretch unlimited by this axis.
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) enter = t0, face = i;
        leave = std::min(leave, t1);
    }
    // No face means every direction component was about zero. A negative entry means the ray
    // starts inside or the box lies behind it, and an entry after the exit means it passes by.
    if (face < 0 || enter < 0 || enter > leave || enter > maxDistance) return std::nullopt;
    // The normal points against the ray: moving in the positive direction, it enters through the
    // negative face.
    const V normal = box.axes[face] * (local.direction[face] > 0 ? -1.0f : 1.0f);
    return ShapeHit{enter, ray.getPoint(enter), normal};
}

// Relies on a unit-length direction, since `along` is used as a length. With the centre 5 straight
// ahead and radius 1, `along` is 5, the miss is 0 and the hit is at 4.
std::optional<ShapeHit> raycastSphere(const Shape& sphere, const Ray& ray, float maxDistance) {
    const V toCenter = sphere.center - ray.origin;
    const float along = V::dot(toCenter, ray.direction);
    const float r2 = sphere.radius * sphere.radius;
    if (toCenter.sqrMagnitude() <= r2) return std::nullopt;
    const float missBy2 = toCenter.sqrMagnitude() - along * along;
    if (along < 0 || missBy2 > r2) return std::nullopt;
    const float distance = along - std::sqrt(r2 - missBy2);
    if (distance > maxDistance) return std::nullopt;
    const V point = ray.getPoint(distance);
    return ShapeHit{distance, point, (point - sphere.center).normalized()};
}
}  // namespace

// A sphere stays a sphere under uneven scale by taking the largest: radius 0.5 under scale (1, 2,
// 3) becomes 1.5.
Shape Shape::sphere(const Matrix4x4& toWorld, Vector3 center, float radius) {
    return sphere(toWorld.multiplyPoint3x4(center), std::abs(radius) * largestScale(toWorld));
}

Shape Shape::sphere(Vector3 worldCenter, float worldRadius) {
    Shape s;
    s.kind = Kind::sphere;
    s.center = worldCenter;
    s.radius = worldRadius;
    const V r{s.radius, s.radius, s.radius};
    s.min = s.center - r, s.max = s.center + r;
    return s;
}

Shape Shape::box(const Matrix4x4& toWorld, Vector3 center, Vector3 size) {
    Shape s;
    s.kind = Kind::box;
    s.center = toWorld.multiplyPoint3x4(center);
    for (int i = 0; i < 3; ++i) {
        // The scaled column holds both direction and half size, which the next two lines split. A
        // negative size counts by its magnitude.
        const V axis = column(toWorld, i) * (std::abs(size[i]) * 0.5f);
        s.half[i] = axis.magnitude();
        s.axes[i] = s.half[i] > 0 ? axis / s.half[i] : V{};
    }
    // A flat box still has a face normal to test against.
    for (int i = 0; i < 3; ++i)
        if (s.half[i] == 0) s.axes[i] = V::cross(s.axes[(i + 1) % 3], s.axes[(i + 2) % 3]).normalized();
    // Needs the finished axes and half sizes, so it comes after both loops.
    const V r = s.reach();
    s.min = s.center - r, s.max = s.center + r;
    return s;
}

// Absolute values add up the furthest extent in each world direction: a box of half size 1 turned
// 45 degrees about z reaches about 1.414 along x and y.
Vector3 Shape::reach() const {
    return absolute(axes[0]) * half.x + absolute(axes[1]) * half.y + absolute(axes[2]) * half.z;
}

Shape Shape::around(const Matrix4x4& toWorld, const Bounds& local) {
    Shape s = box(toWorld, local.center, local.size());
    s.kind = Kind::mesh;
    return s;
}

// The bounds are enough to look at, because a built shape's centre, radius and half sizes all flow
// into them.
bool Shape::isFinite() const {
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
           std::isfinite(max.y) && std::isfinite(max.z);
}

bool overlap(const Shape& a, const Shape& b) {
    if (boundsApart(a.min, a.max, b)) return false;
    if (a.kind == Shape::Kind::sphere) return sphereOverlaps(a.center, a.radius, b);
    if (b.kind == Shape::Kind::sphere) return sphereOverlaps(b.center, b.radius, a);
    return boxesOverlap(a, b);
}

// The bounds as `Shape::sphere` makes them, so that the answer is the same to the bit.
bool overlap(Vector3 center, float radius, const Shape& other) {
    const V r{radius, radius, radius};
    return !boundsApart(center - r, center + r, other) && sphereOverlaps(center, radius, other);
}

bool spheresOverlap(Vector3 a, float radiusA, Vector3 b, float radiusB) {
    const V ra{radiusA, radiusA, radiusA}, rb{radiusB, radiusB, radiusB};
    const V aMin = a - ra, aMax = a + ra, bMin = b - rb, bMax = b + rb;
    if (aMin.x > bMax.x || bMin.x > aMax.x || aMin.y > bMax.y || bMin.y > aMax.y || aMin.z > bMax.z ||
        bMin.z > aMax.z)
        return false;
    const float reach = radiusA + radiusB;
    return (b - a).sqrMagnitude() < reach * reach;
}

Vector3 closestPoint(const Shape& shape, Vector3 point) {
    if (shape.kind == Shape::Kind::sphere) {
        const V offset = point - shape.center;
        // Returning here also keeps a zero offset from being normalized below.
        if (offset.sqrMagnitude() <= shape.radius * shape.radius) return point;
        return shape.center + offset.normalized() * shape.radius;
    }
    return closestOnBox(shape, point);
}

std::optional<ShapeHit> raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    return shape.kind == Shape::Kind::sphere ? raycastSphere(shape, ray, maxDistance)
                                             : raycastBox(shape, ray, maxDistance);
}

// Möller and Trumbore's test, front faces only.
std::optional<float> raycastTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance) {
    const V ab = b - a, ac = c - a;
    const V p = V::cross(ray.direction, ac);
    const float det = V::dot(ab, p);
    // The determinant is negative for a back face and near zero for a ray in the triangle's plane;
    // both are dropped before the divisions.
    if (det <= 1e-12f) return std::nullopt;
    const V t = ray.origin - a;
    // u and v are the weights of b and c in the hit point, and a has the remaining 1 - u - v, so
    // the point is inside only if none is negative.
    const float u = V::dot(t, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const V q = V::cross(t, ab);
    const float v = V::dot(ray.direction, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = V::dot(ac, q) / det;
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    return distance;
}

}  // namespace engine
