/*
 * Implements 3-D vector geometry as stateless static functions: each result depends on the
 * arguments alone, and only the line crossing and the trilateration write through reference
 * parameters. Component arithmetic, length shaping and polyline measures go to the ComponentWise
 * helpers, which Vector4Extensions shares, so a change there reaches both classes. Angles,
 * rotations, segment geometry and trilateration are worked out here from dot and cross products.
 * The Transform overloads first copy world positions into a vector and then call the Vector3
 * overloads.
 */
#include "math/vectors/Vector3Extensions.hpp"

#include <cmath>
#include <vector>

#include "engine/scene/Transform.hpp"
#include "engine/values/Quaternion.hpp"
#include "math/MathfExtensions.hpp"
#include "math/vectors/ComponentWise.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;
namespace cw = ComponentWise;

// Each pointer is dereferenced, so the span must hold no nulls. The result is a snapshot that does
// not follow later moves of the transforms.
std::vector<Vector3> positions(std::span<const engine::Transform* const> transforms) {
    std::vector<Vector3> out;
    out.reserve(transforms.size());
    for (const engine::Transform* t : transforms) out.push_back(t->position());
    return out;
}

// A component of exactly 0 keeps the angle positive.
float signedBy(float angle, float component) { return component < 0 ? -angle : angle; }

}  // namespace

Vector3 Vector3Extensions::Multiply(Vector3 a, Vector3 b) { return cw::multiply(a, b); }
Vector3 Vector3Extensions::Divide(Vector3 a, Vector3 b) { return cw::divide(a, b); }
Vector3 Vector3Extensions::Mod(Vector3 a, Vector3 b) { return cw::mod(a, b); }
Vector3 Vector3Extensions::Abs(Vector3 self) { return cw::abs(self); }
Vector3 Vector3Extensions::AddScalar(Vector3 self, float t) { return cw::addScalar(self, t); }
Vector3 Vector3Extensions::SubScalar(Vector3 self, float t) { return cw::addScalar(self, -t); }
float Vector3Extensions::SqDistance(Vector3 a, Vector3 b) { return cw::sqDistance(a, b); }
bool Vector3Extensions::Approximately(Vector3 v, Vector3 other) { return cw::approximately(v, other); }
// One NaN component is enough; infinities do not count.
bool Vector3Extensions::IsNAN(Vector3 check) {
    return std::isnan(check.x) || std::isnan(check.y) || std::isnan(check.z);
}
bool Vector3Extensions::IsVector3ofVector4Zero(engine::Vector4 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
Vector3 Vector3Extensions::GetExtents(Vector3 min, Vector3 max) { return cw::extents(min, max); }
Vector3 Vector3Extensions::SmoothStep(Vector3 f, Vector3 t, float a) { return cw::smoothStep(f, t, a); }

// Each axis is clamped on its own, so a point outside lands on the nearest face, edge or corner
// and a point inside is returned as it was.
Vector3 Vector3Extensions::ClampToBounds(Vector3 v, const engine::Bounds& bounds) {
    Vector3 low = bounds.min(), high = bounds.max();
    return cw::map(v, [&](float c, int i) { return engine::mathf::clamp(c, low[i], high[i]); });
}

Vector3 Vector3Extensions::Limit(Vector3 vector, float max) { return cw::limit(vector, max); }
Vector3 Vector3Extensions::LowerLimit(Vector3 vector, float min) { return cw::lowerLimit(vector, min); }
// The upper limit is applied last, so it wins when min exceeds max: a vector of length 1 with min
// 5 and max 3 grows to 5 and is then cut to 3.
Vector3 Vector3Extensions::Clamp(Vector3 vector, float min, float max) {
    return Limit(LowerLimit(vector, min), max);
}
// A negative len reverses the direction.
Vector3 Vector3Extensions::SetMag(Vector3 target, float len) { return target.normalized() * len; }
Vector3 Vector3Extensions::DistanceToMove(Vector3 a, Vector3 b, float _dist) {
    return cw::distanceToMove(a, b, _dist);
}
Vector3 Vector3Extensions::Reflection(Vector3 a, Vector3 b) { return cw::reflection(a, b); }
Vector3 Vector3Extensions::GetDeltaToNearest(Vector3 p, float near) { return cw::deltaToNearest(p, near); }
std::string Vector3Extensions::ToStringBetter(Vector3 self) { return cw::toStringBetter(self); }

std::string Vector3Extensions::ToStringSimple(Vector3 self) {
    return textForm(self.x) + "," + textForm(self.y) + "," + textForm(self.z);
}

Vector3 Vector3Extensions::GetMin(std::span<const Vector3> l) { return cw::minOf(l); }
Vector3 Vector3Extensions::GetMax(std::span<const Vector3> l) { return cw::maxOf(l); }
Vector3 Vector3Extensions::GetMin(std::span<const engine::Transform* const> t) {
    return GetMin(positions(t));
}
Vector3 Vector3Extensions::GetMax(std::span<const engine::Transform* const> t) {
    return GetMax(positions(t));
}
float Vector3Extensions::CalculateTotalLength(std::span<const Vector3> l) { return cw::totalLength(l); }

float Vector3Extensions::CalculateTotalLength(std::span<const engine::Transform* const> l) {
    return CalculateTotalLength(positions(l));
}

float Vector3Extensions::CalculateTotalSqLength(std::span<const Vector3> l) { return cw::totalSqLength(l); }
int Vector3Extensions::GetIndexToLength(std::span<const Vector3> l, float length) {
    return cw::indexToLength(l, length);
}

float Vector3Extensions::AngleBetterX(Vector3 a, Vector3 b) {
    return signedBy(Vector3::angle(a, b), Vector3::cross(a, b).x);
}
float Vector3Extensions::AngleBetterY(Vector3 a, Vector3 b) {
    return signedBy(Vector3::angle(a, b), Vector3::cross(a, b).y);
}
// From (1,0,0) to (0,1,0) the cross product has z = 1, giving 90; with the arguments swapped z is
// -1, giving -90.
float Vector3Extensions::AngleBetterZ(Vector3 a, Vector3 b) {
    return signedBy(Vector3::angle(a, b), Vector3::cross(a, b).z);
}

// The two minus signs cancel, so the angle runs from the first named axis toward the second:
// (0,1,0) gives pi/2 here.
float Vector3Extensions::Heading2DXY(Vector3 v) { return -std::atan2(-v.y, v.x); }
float Vector3Extensions::Heading2DXZ(Vector3 v) { return -std::atan2(-v.z, v.x); }
float Vector3Extensions::Heading2DYZ(Vector3 v) { return -std::atan2(-v.z, v.y); }

Vector3 Vector3Extensions::RotateX(Vector3 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

// A positive angle turns z toward x, while RotateX turns y toward z and RotateZ turns x toward y.
// A positive RotateY therefore lowers Heading2DXZ, whereas the other two raise their matching
// headings.
Vector3 Vector3Extensions::RotateY(Vector3 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

Vector3 Vector3Extensions::RotateZ(Vector3 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The vector is made relative to the pivot, turned, then moved back; the pivot itself stays fixed.
Vector3 Vector3Extensions::RotateAround(Vector3 v, Vector3 pivot, Vector3 eulerAngles) {
    return engine::Quaternion::euler(eulerAngles) * (v - pivot) + pivot;
}

Vector3 Vector3Extensions::SnapTo(Vector3 vector, float snapAngle) {
    float angle = Vector3::angle(vector, Vector3::up());
    // Near up or down the cross product below shrinks toward zero and gives no usable axis, so
    // these two cases return the exact direction at the same length.
    if (angle < snapAngle / 2) return Vector3::up() * vector.magnitude();
    if (angle > 180 - snapAngle / 2) return Vector3::down() * vector.magnitude();
    // With snapAngle 45, an angle of 50 gives k = 1 and a turn of -5 degrees back toward up. Both
    // 67.5 (1.5 steps) and 112.5 (2.5 steps) give k = 2, hence 90.
    float k = std::nearbyint(angle / snapAngle);  // halves to even
    Vector3 axis = Vector3::cross(Vector3::up(), vector);
    return engine::Quaternion::angleAxis(k * snapAngle - angle, axis) * vector;
}

// Projects c onto a-b, holding off the division until c is known to fall between the ends. For a =
// (0,0,0), b = (10,0,0), c = (4,3,0), t is 40 and length 100, so the result is (4,0,0).
Vector3 Vector3Extensions::ClosestPointOnLineSegment(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a;
    float t = Vector3::dot(c - a, ab);
    // Also catches a equal to b, where t is 0, so the division below never sees a zero length.
    if (t <= 0) return a;
    float length = Vector3::dot(ab, ab);
    if (t >= length) return b;
    return a + ab * t / length;
}

float Vector3Extensions::SqDistLineSegment(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, bc = c - b;
    float e = Vector3::dot(ac, ab);
    if (e <= 0) return Vector3::dot(ac, ac);
    float f = Vector3::dot(ab, ab);
    if (e >= f) return Vector3::dot(bc, bc);
    // Pythagoras without finding the closest point: for a = (0,0,0), b = (10,0,0), c = (4,3,0)
    // this is 25 - 1600 / 100 = 9.
    return Vector3::dot(ac, ac) - e * e / f;
}

float Vector3Extensions::DistLineSegment(Vector3 a, Vector3 b, Vector3 c) {
    return std::sqrt(SqDistLineSegment(a, b, c));
}

bool Vector3Extensions::IsPointBetweenTwoPoints(Vector3 p, Vector3 end1, Vector3 end2,
                                                float floatErrorFactor) {
    engine::Vector2 d = (end2 - end1).xy(), q = (p - end1).xy();
    // The cross product is the distance from the line times the segment length: a point 0.1 off a
    // segment of length 10 gives 1.
    if (std::fabs(q.y * d.x - q.x * d.y) > floatErrorFactor) return false;
    float along = engine::Vector2::dot(q, d);
    return along >= 0 && along <= engine::Vector2::dot(d, d);
}

bool Vector3Extensions::LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1,
                                             Vector3 linePoint2, Vector3 lineVec2, float planarErrorFactor,
                                             bool includeEndPoints) {
    intersection = Vector3::zero();
    Vector3 w = linePoint2 - linePoint1;
    Vector3 c12 = Vector3::cross(lineVec1, lineVec2), cw2 = Vector3::cross(w, lineVec2);
    // The triple product is 0 when both lines share a plane. It grows with the lengths of both
    // direction vectors, so planarErrorFactor must suit their scale.
    float planar = Vector3::dot(w, c12);
    if (planar >= planarErrorFactor || planar <= -planarErrorFactor) return false;
    // The crossing as a fraction of lineVec1: from (0,0,0) along (4,0,0), against (2,-1,0) along
    // (0,2,0), s is 32 / 64 = 0.5 and the crossing (2,0,0).
    float s = Vector3::dot(cw2, c12) / Vector3::dot(c12, c12);
    if (!(s >= 0 && s <= 1)) return false;  // NaN for parallel lines
    intersection = linePoint1 + lineVec1 * s;
    if (includeEndPoints) return true;
    // The crossing has already been written here, so intersection may be non-zero although the
    // answer is false.
    return !Approximately(intersection, linePoint1) && !Approximately(intersection, linePoint2);
}

Vector3 Vector3Extensions::NormalifyForTrilateration(Vector3 v) {
    float length = v.magnitude();
    return length == 0 ? Vector3::zero() : v / length;
}

// The mend of the no-common-point case: a negative root answers 0 with zero points, as the first
// test does, rather than 2 with NaN points.
int Vector3Extensions::Trilateration(Vector3 P1, Vector3 P2, Vector3 P3, float r1, float r2, float r3,
                                     Vector3& S1, Vector3& S2) {
    // Cleared first so that every return of 0 leaves zero points in both outputs.
    S1 = S2 = Vector3::zero();
    Vector3 ex = P2 - P1;
    float d = ex.magnitude();
    // Rejects spheres 1 and 2 when they are too far apart or when the first lies inside the
    // second. The opposite nesting makes x larger than r1 and is caught by the root test below.
    if (r2 < d - r1 || r2 > d + r1) return 0;
    ex = ex / d;
    float i = Vector3::dot(ex, P3 - P1);
    // ex, ey and ez form a frame at P1: ex points to P2, ey lies in the plane of the centres on
    // the side of P3, and ez is normal to it.
    Vector3 ey = NormalifyForTrilateration(P3 - P1 - ex * i);
    float j = Vector3::dot(ey, P3 - P1);
    Vector3 ez = Vector3::cross(ex, ey);
    float x = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    float y = (r1 * r1 - r3 * r3 - x * x + (x - i) * (x - i) + j * j) / (2 * j);
    float square = r1 * r1 - x * x - y * y;
    // Written as a negated test so that NaN fails too. When P3 lies exactly on the line P1-P2, j
    // is 0 and y becomes infinite or NaN, which ends here.
    if (!(square >= 0)) return 0;
    float z = std::sqrt(square);
    // With centres (0,0,0), (4,0,0), (0,4,0) and radii of 3, x = 2, y = 2 and z = 1, giving
    // (2,2,1) and (2,2,-1). A root of 0 gives the same point twice, still counted as 2.
    S1 = P1 + ex * x + ey * y + ez * z;
    S2 = S1 - ez * z * 2;
    return 2;
}

}  // namespace Tarnwick
