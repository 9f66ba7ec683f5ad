/*
 * Answers plane geometry questions: which side a point lies on, where segments cross, where a line
 * meets a circle, and how far points and segments are apart. The 3D variants project onto two
 * axes, run the 2D test and write the crossing back to those axes. Distances rest on
 * ClosestPointOnLineToPoint and stay squared until the last step, and LineToLineDistance combines
 * the crossing test with four such point queries.
 */
#include "math/vectors/Vector2Extensions.hpp"

#include <cmath>
#include <limits>

#include "math/MathfExtensions.hpp"
#include "math/vectors/ComponentWise.hpp"

namespace Tarnwick {
namespace {

using engine::Vector2;
using engine::Vector3;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// Marks an intersection that does not exist. NaN never equals itself, so it has to be tested with
// std::isnan, not with ==.
constexpr Vector2 none{nan, nan};

// Each pair may come in either order, and ranges that only touch count as overlapping.
bool overlap(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

// Whether `numerator / f` lies in [0, 1], the sign of the denominator deciding the direction.
bool withinParameter(float numerator, float f) {
    return f > 0 ? !(numerator < 0 || numerator > f) : !(numerator > 0 || numerator < f);
}

Vector2 xz(Vector3 v) { return {v.x, v.z}; }
Vector2 yz(Vector3 v) { return {v.y, v.z}; }

// write runs only on a hit, so a miss leaves the caller's point as it was.
template <Vector2 (*project)(Vector3), class Write>
bool intersectProjected(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Write write) {
    Vector2 crossing;
    if (!Vector2Extensions::LineIntersection(project(p1), project(p2), project(p3), project(p4), crossing))
        return false;
    write(crossing);
    return true;
}

Vector2 xy(Vector3 v) { return v.xy(); }

}  // namespace

bool Vector2Extensions::Approximately(Vector2 v, Vector2 other) {
    return MathfExtensions::Approximately(v, other);
}

Vector2 Vector2Extensions::Limit(Vector2 vector, float max) { return ComponentWise::limit(vector, max); }

Vector2 Vector2Extensions::GetMin(std::span<const Vector2> l) { return ComponentWise::minOf(l); }
Vector2 Vector2Extensions::GetMax(std::span<const Vector2> l) { return ComponentWise::maxOf(l); }
float Vector2Extensions::CalculateTotalLength(std::span<const Vector2> l) {
    return ComponentWise::totalLength(l);
}

bool Vector2Extensions::IsLeft(Vector2 a, Vector2 b, Vector2 c) {
    return IsLeft(a.x, a.y, b.x, b.y, c.x, c.y);
}

// The sign of the cross product of b - a and c - a. With a (0,0), b (1,0) and c (0,1) it is 1, so
// c is left; a point exactly on the line gives 0 and is not.
bool Vector2Extensions::IsLeft(float x1, float y1, float x2, float y2, float x3, float y3) {
    return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1) > 0;
}

bool Vector2Extensions::IsLeftXY(Vector3 a, Vector3 b, Vector3 c) { return IsLeft(xy(a), xy(b), xy(c)); }
bool Vector2Extensions::IsLeftXZ(Vector3 a, Vector3 b, Vector3 c) { return IsLeft(xz(a), xz(b), xz(c)); }
bool Vector2Extensions::IsLeftYZ(Vector3 a, Vector3 b, Vector3 c) { return IsLeft(yz(a), yz(b), yz(c)); }

bool Vector2Extensions::LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4,
                                         Vector2& intersection) {
    // A cheap rejection by bounding ranges before any products are formed.
    if (!overlap(p1.x, p2.x, p3.x, p4.x) || !overlap(p1.y, p2.y, p3.y, p4.y)) return false;
    Vector2 A = p2 - p1, B = p3 - p4, C = p1 - p3;
    // f is the common denominator of both segment parameters, d / f along p1-p2 and e / f along
    // p3-p4. For (0,0)-(4,4) against (0,4)-(4,0), f is -32 and d and e are -16, so both parameters
    // are 0.5 and the crossing is (2,2).
    float f = A.y * B.x - A.x * B.y;
    float d = B.y * C.x - B.x * C.y;
    // Parallel segments have f == 0. withinParameter accepts 0 over 0, so collinear segments need
    // the separate test to stay out of the division below; they report no crossing even when they
    // overlap.
    if (!withinParameter(d, f) || f == 0) return false;
    float e = A.x * C.y - A.y * C.x;
    if (!withinParameter(e, f)) return false;
    intersection = {p1.x + A.x * d / f, p1.y + A.y * d / f};
    return true;
}

bool Vector2Extensions::LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                         float y4, Vector2& intersection) {
    return LineIntersection({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, intersection);
}

// Only x and y are written; z keeps whatever the caller had in it.
bool Vector2Extensions::LineIntersectionXY(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                           Vector3& intersection) {
    return intersectProjected<xy>(p1, p2, p3, p4,
                                  [&](Vector2 c) { intersection.x = c.x, intersection.y = c.y; });
}

bool Vector2Extensions::LineIntersectionXZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                           Vector3& intersection) {
    // The projection carries z in the second component, so c.y goes back to z.
    return intersectProjected<xz>(p1, p2, p3, p4,
                                  [&](Vector2 c) { intersection.x = c.x, intersection.z = c.y; });
}

bool Vector2Extensions::LineIntersectionYZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                           Vector3& intersection) {
    return intersectProjected<yz>(p1, p2, p3, p4,
                                  [&](Vector2 c) { intersection.y = c.x, intersection.z = c.y; });
}

int Vector2Extensions::FindLineCircleIntersections(float cx, float cy, float radius, Vector2 point1,
                                                   Vector2 point2, Vector2& intersection1,
                                                   Vector2& intersection2) {
    // Set before any return, so a result that is not found reads as NaN.
    intersection1 = intersection2 = none;
    Vector2 d = point2 - point1;
    float A = d.x * d.x + d.y * d.y;
    // Points that nearly coincide give no direction, and A is a divisor below.
    if (static_cast<double>(A) <= 0.0000001) return 0;
    float B = 2 * ((point1.x - cx) * d.x + (point1.y - cy) * d.y);
    float C = (point1.x - cx) * (point1.x - cx) + (point1.y - cy) * (point1.y - cy) - radius * radius;
    // Discriminant of A t^2 + B t + C = 0, where t runs from 0 at point1 to 1 at point2. t is not
    // limited to that range, so the whole infinite line is tested.
    float disc = B * B - 4 * A * C;
    if (disc < 0) return 0;
    if (disc == 0) {
        intersection1 = point1 + d * (-B / (2 * A));
        return 1;
    }
    float root = std::sqrt(disc);
    // The larger t comes first, the crossing farther along from point1 towards point2. For radius
    // 5 at the origin and points (-10,0) and (10,0), t is 0.75 and 0.25, giving (5,0) and then
    // (-5,0).
    intersection1 = point1 + d * ((-B + root) / (2 * A));
    intersection2 = point1 + d * ((-B - root) / (2 * A));
    return 2;
}

// A tangent counts as a hit, and so does a crossing beyond the two points.
bool Vector2Extensions::TestLineAgainstCircle(Vector2 point1, Vector2 point2, Vector2 center, float radius) {
    Vector2 first, second;
    return FindLineCircleIntersections(center.x, center.y, radius, point1, point2, first, second) > 0;
}

// Scales the direction from the center to the radius, so an inner point moves outwards: (3,4)
// about the origin with radius 10 gives (6,8). pos must differ from center, since its distance is
// the divisor.
Vector2 Vector2Extensions::ClosestPointOnCircle(Vector2 pos, Vector2 center, float radius) {
    return center + (pos - center) / (pos - center).magnitude() * radius;
}

Vector2 Vector2Extensions::ClosestPointOnLineToPoint(Vector2 p, Vector2 a, Vector2 b) {
    // The squared length, which makes t below a fraction of the segment. For a (0,0), b (10,0) and
    // p (3,4) it is 100, t is 30 / 100 and the result is (3,0).
    float length = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    if (MathfExtensions::Approximately(length, 0.0f)) return a;
    float t = Vector2::dot(p - a, b - a) / length;
    // Beyond either end the end itself is closest, so this treats a-b as a segment and not as an
    // infinite line.
    if (t < 0) return a;
    if (t > 1) return b;
    return a + (b - a) * t;
}

float Vector2Extensions::PointToLineDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 closest;
    return PointToLineDistanceSq(p, a, b, closest);
}

float Vector2Extensions::PointToLineDistanceSq(Vector2 p, Vector2 a, Vector2 b, Vector2& closestPointOnLine) {
    closestPointOnLine = ClosestPointOnLineToPoint(p, a, b);
    return SqDistance(p, closestPointOnLine);
}

float Vector2Extensions::PointToLineDistance(Vector2 p, Vector2 a, Vector2 b) {
    return std::sqrt(PointToLineDistanceSq(p, a, b));
}

float Vector2Extensions::PointToLineDistance(Vector2 p, Vector2 a, Vector2 b, Vector2& closestPointOnLine) {
    return std::sqrt(PointToLineDistanceSq(p, a, b, closestPointOnLine));
}

// Four candidates in order; a later one replaces the best only when strictly closer.
float Vector2Extensions::LineToLineDistance(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd,
                                            Vector2& aClose, Vector2& bClose) {
    aClose = aStart;
    bClose = bStart;
    Vector2 crossing;
    // Crossing segments must be caught first, because the end point distances below can all be
    // above zero although the segments meet.
    if (LineIntersection(aStart, aEnd, bStart, bEnd, crossing)) {
        aClose = bClose = crossing;
        return 0;
    }
    float best = std::numeric_limits<float>::max();
    // Without a crossing, the shortest gap has an end point on at least one side, so four point
    // queries are enough. pointOnA says which segment p belongs to, so that p and the closest
    // point c land in the right outputs.
    auto consider = [&](Vector2 p, Vector2 s1, Vector2 s2, bool pointOnA) {
        Vector2 c;
        float d = PointToLineDistanceSq(p, s1, s2, c);
        // On a tie the earlier pair stays: for (0,0)-(4,0) and (0,3)-(4,3) the result is 3,
        // between (0,0) and (0,3).
        if (!(d < best)) return;
        best = d;
        aClose = pointOnA ? p : c;
        bClose = pointOnA ? c : p;
    };
    consider(aStart, bStart, bEnd, true);
    consider(aEnd, bStart, bEnd, true);
    consider(bStart, aStart, aEnd, false);
    consider(bEnd, aStart, aEnd, false);
    return std::sqrt(best);
}

}  // namespace Tarnwick
