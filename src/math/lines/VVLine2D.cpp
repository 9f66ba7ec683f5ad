/*
 * Answers side, intersection and distance queries about a segment held as two ends. Normal and
 * Center first run ResolveCalculations, which recomputes both cached values only while the dirty
 * flag is set, so code that changes an end must also set the flag. The other queries do not use
 * the cache.
 */
#include "math/lines/VVLine2D.hpp"

#include <algorithm>
#include <cmath>

#include "math/lines/VVLine3D.hpp"
#include "math/vectors/Vector2Extensions.hpp"

namespace Tarnwick {

using engine::Vector2;

Vector2 VVLine2D::Normal() {
    ResolveCalculations();
    return normal_;
}

Vector2 VVLine2D::Center() {
    ResolveCalculations();
    return mid_;
}

void VVLine2D::ResolveCalculations() {
    if (!isDirty_) return;
    // From (0, 0) to (2, 0) this gives (0, -1).
    normal_ = Vector2{b_.y - a_.y, -(b_.x - a_.x)}.normalized();
    mid_ = (a_ + b_) / 2;
    isDirty_ = false;
}

void VVLine2D::SetFromXZ(const VVLine3D& other) {
    a_ = {other.A().x, other.A().z};
    b_ = {other.B().x, other.B().z};
    isDirty_ = true;
}

bool VVLine2D::IsLeft(Vector2 p) const { return Vector2Extensions::IsLeft(a_, b_, p); }

// Tests only the box around the two ends, so it places a point on the segment only when the point
// is already known to be on the line.
bool VVLine2D::Covers(Vector2 p) const {
    return p.x >= std::min(a_.x, b_.x) && p.x <= std::max(a_.x, b_.x) && p.y >= std::min(a_.y, b_.y) &&
           p.y <= std::max(a_.y, b_.y);
}

bool VVLine2D::GetIntersection(const VVLine2D& other, Vector2& intersection) const {
    // Solves a + d1 * u = other.a + d2 * s. For (0, 0)-(4, 0) against (1, -1)-(1, 3), den is 16,
    // num is 4, and u and s are both 0.25, which gives (1, 0).
    const Vector2 d1 = b_ - a_, d2 = other.b_ - other.a_, w = a_ - other.a_;
    const float den = d2.y * d1.x - d2.x * d1.y;
    const float num = d2.x * w.y - w.x * d2.y;
    if (den != 0) {
        const float u = num / den;
        if (u < 0 || u > 1) return false;
        const float s = (w.y * d1.x - w.x * d1.y) / den;
        if (s < 0 || s > 1) return false;
        intersection = a_ + d1 * u;
        return true;
    }
    // A zero den means parallel directions; a num other than 0 then puts this a off the other
    // line, so there is no meeting point.
    if (num != 0) return false;
    // Collinear: the segments meet where one holds an end of the other, whatever their directions.
    for (auto [point, on] : {std::pair{a_, &other}, {other.a_, this}, {other.b_, this}})
        if (on->Covers(point)) return intersection = point, true;
    return false;
}

bool VVLine2D::Intersects(const VVLine2D& other) const {
    Vector2 scratch;
    return GetIntersection(other, scratch);
}

float VVLine2D::LineToLineDistance(const VVLine2D& other, Vector2& closestPoint,
                                   Vector2& otherClosestPoint) const {
    return Vector2Extensions::LineToLineDistance(a_, b_, other.a_, other.b_, closestPoint, otherClosestPoint);
}

float VVLine2D::LineToPointDistance(Vector2 p, Vector2& closestPoint) const {
    const Vector2 d = b_ - a_;
    // Without this case a segment of no length would divide 0 by 0 below.
    if (d.x == 0 && d.y == 0) {
        closestPoint = a_;
        return Vector2::distance(a_, p);
    }
    // The projection of p as a fraction of the segment: for (0, 0)-(4, 0) and p (1, 3) it is 4 /
    // 16 = 0.25, so the closest point is (1, 0). Outside 0..1 the nearer end is taken.
    const float t = Vector2::dot(p - a_, d) / Vector2::dot(d, d);
    closestPoint = t < 0 ? a_ : (t > 1 ? b_ : a_ + d * t);
    return Vector2::distance(closestPoint, p);
}

float VVLine2D::LineToPointDistance(Vector2 p) const {
    if (Dot(a_, b_, p) > 0) return Vector2::distance(b_, p);
    if (Dot(b_, a_, p) > 0) return Vector2::distance(a_, p);
    // The cross product is twice the area of the triangle a, b, p; divided by the base it leaves
    // the height of p over the line.
    return std::abs(Cross(a_, b_, p)) / Vector2::distance(a_, b_);
}

float VVLine2D::Dot(Vector2 a, Vector2 b, Vector2 p) { return Vector2::dot(b - a, p - b); }

float VVLine2D::Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b - a).x * (p - a).y - (b - a).y * (p - a).x;
}

}  // namespace Tarnwick
