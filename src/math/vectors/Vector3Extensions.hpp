#pragma once
#include <limits>
#include <span>
#include <string>

#include "engine/values/Bounds.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {
class Transform;
}

namespace Tarnwick {

/// Geometry on 3-D vectors: component arithmetic, length shaping, polylines, rotations, segment
/// geometry and trilateration. Degenerate input flows through as zero vectors, infinities or NaN.
/// Angles are radians for the Rotate and Heading operations, degrees elsewhere.
class Vector3Extensions {
public:
    static constexpr engine::Vector3 Epsilon{std::numeric_limits<float>::denorm_min(),
                                             std::numeric_limits<float>::denorm_min(),
                                             std::numeric_limits<float>::denorm_min()};
    static constexpr engine::Vector3 MinValue{-std::numeric_limits<float>::max(),
                                              -std::numeric_limits<float>::max(),
                                              -std::numeric_limits<float>::max()};
    static constexpr engine::Vector3 MaxValue{std::numeric_limits<float>::max(),
                                              std::numeric_limits<float>::max(),
                                              std::numeric_limits<float>::max()};

    static engine::Vector3 Multiply(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b);
    /// The remainder with the sign of the first vector's component.
    static engine::Vector3 Mod(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 Abs(engine::Vector3 self);
    static engine::Vector3 AddScalar(engine::Vector3 self, float t);
    static engine::Vector3 SubScalar(engine::Vector3 self, float t);
    static engine::Vector3 Set(engine::Vector3, engine::Vector3 target) { return target; }
    static float SqDistance(engine::Vector3 a, engine::Vector3 b);
    static bool Approximately(engine::Vector3 v, engine::Vector3 other);
    static bool IsNAN(engine::Vector3 check);
    /// x, y and z exactly zero; w is ignored.
    static bool IsVector3ofVector4Zero(engine::Vector4 v);
    /// The full size between two corners.
    static engine::Vector3 GetExtents(engine::Vector3 min, engine::Vector3 max);
    static engine::Vector3 SmoothStep(engine::Vector3 f, engine::Vector3 t, float a);
    static engine::Vector3 ClampToBounds(engine::Vector3 v, const engine::Bounds& bounds);
    /// No longer than `max`.
    static engine::Vector3 Limit(engine::Vector3 vector, float max);
    /// No shorter than `min`; a zero vector stays zero.
    static engine::Vector3 LowerLimit(engine::Vector3 vector, float min);
    static engine::Vector3 Clamp(engine::Vector3 vector, float min, float max);
    static engine::Vector3 SetMag(engine::Vector3 target, float len);
    /// A step of `_dist` from a toward b.
    static engine::Vector3 DistanceToMove(engine::Vector3 a, engine::Vector3 b, float _dist);
    static engine::Vector3 Reflection(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 GetDeltaToNearest(engine::Vector3 p, float near);
    static std::string ToStringBetter(engine::Vector3 self);
    static std::string ToStringSimple(engine::Vector3 self);

    /// Component-wise over all points, from the largest (smallest) float; that start for none.
    static engine::Vector3 GetMin(std::span<const engine::Vector3> l);
    static engine::Vector3 GetMax(std::span<const engine::Vector3> l);
    static engine::Vector3 GetMin(std::span<const engine::Transform* const> t);
    static engine::Vector3 GetMax(std::span<const engine::Transform* const> t);
    static engine::Vector3 GetMin(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::min(a, b); }
    static engine::Vector3 GetMax(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::max(a, b); }
    static float CalculateTotalLength(std::span<const engine::Vector3> l);
    static float CalculateTotalLength(std::span<const engine::Transform* const> l);
    static float CalculateTotalSqLength(std::span<const engine::Vector3> l);
    /// The first point whose distance along the polyline is at least `length`; -1 for no points.
    static int GetIndexToLength(std::span<const engine::Vector3> l, float length);

    /// The unsigned angle from a to b, negative when that component of a x b is.
    static float AngleBetterX(engine::Vector3 a, engine::Vector3 b);
    static float AngleBetterY(engine::Vector3 a, engine::Vector3 b);
    static float AngleBetterZ(engine::Vector3 a, engine::Vector3 b);
    static float Heading2DXY(engine::Vector3 vec3);
    static float Heading2DXZ(engine::Vector3 vec3);
    static float Heading2DYZ(engine::Vector3 vec3);
    static engine::Vector3 RotateX(engine::Vector3 v, float angle);
    static engine::Vector3 RotateY(engine::Vector3 v, float angle);
    static engine::Vector3 RotateZ(engine::Vector3 v, float angle);
    static engine::Vector3 RotateAround(engine::Vector3 v, engine::Vector3 pivot,
                                        engine::Vector3 eulerAngles);
    /// Turns the vector to the nearest multiple of `snapAngle` measured from up.
    static engine::Vector3 SnapTo(engine::Vector3 vector, float snapAngle);

    static engine::Vector3 ClosestPointOnLineSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static float SqDistLineSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static float DistLineSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    /// In x and y only; the tolerance is on the cross product, so it scales with the length.
    static bool IsPointBetweenTwoPoints(engine::Vector3 p, engine::Vector3 end1, engine::Vector3 end2,
                                        float floatErrorFactor);
    /// Line 1 is limited to its segment, line 2 is not.
    static bool LineLineIntersection(engine::Vector3& intersection, engine::Vector3 linePoint1,
                                     engine::Vector3 lineVec1, engine::Vector3 linePoint2,
                                     engine::Vector3 lineVec2, float planarErrorFactor,
                                     bool includeEndPoints);
    /// The unit vector, or zero when the length is exactly 0.
    static engine::Vector3 NormalifyForTrilateration(engine::Vector3 v);
    /// The two points at distances r1, r2, r3 from P1, P2, P3: 2 of them, or 0 (and two zero
    /// points) when the spheres have no common point.
    static int Trilateration(engine::Vector3 P1, engine::Vector3 P2, engine::Vector3 P3, float r1, float r2,
                             float r3, engine::Vector3& S1, engine::Vector3& S2);
};

}  // namespace Tarnwick
