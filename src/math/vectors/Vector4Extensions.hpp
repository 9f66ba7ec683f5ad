/*
 * Declares stateless arithmetic for vectors whose fourth component, w, is treated as one more
 * coordinate. Callers use the static functions directly; lists come in as spans, which are only
 * read and never kept.
 */
#pragma once
#include <limits>
#include <span>
#include <string>

#include "engine/values/Vector4.hpp"

namespace Tarnwick {

/// The arithmetic of `Vector3Extensions` for 4-component vectors.
class Vector4Extensions {
public:
    // The smallest positive float, far below rounding error: adding it to 1 leaves 1. It is
    // therefore no use as a tolerance; Approximately is there for comparing.
    static constexpr engine::Vector4 Epsilon{
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()};
    // The most negative finite float, written as -max() because numeric_limits<float>::min() is
    // the smallest positive normal value.
    static constexpr engine::Vector4 MinValue{
        -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    static constexpr engine::Vector4 MaxValue{
        std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

    static engine::Vector4 Multiply(engine::Vector4 a, engine::Vector4 b);
    static engine::Vector4 Divide(engine::Vector4 a, engine::Vector4 b);
    // The remainder takes the sign of the component in a: -7 with 3 gives -1, not 2.
    static engine::Vector4 Mod(engine::Vector4 a, engine::Vector4 b);
    static engine::Vector4 Abs(engine::Vector4 self);
    static engine::Vector4 AddScalar(engine::Vector4 self, float t);
    static engine::Vector4 SubScalar(engine::Vector4 self, float t);
    // Returns target and ignores the vector it replaces; nothing is changed in place, so the
    // caller must use the result.
    static engine::Vector4 Set(engine::Vector4, engine::Vector4 target) { return target; }
    static float SqDistance(engine::Vector4 a, engine::Vector4 b);
    static bool Approximately(engine::Vector4 v, engine::Vector4 other);
    static engine::Vector4 GetExtents(engine::Vector4 min, engine::Vector4 max);
    static engine::Vector4 SmoothStep(engine::Vector4 f, engine::Vector4 t, float a);
    static engine::Vector4 Limit(engine::Vector4 vector, float max);
    static engine::Vector4 LowerLimit(engine::Vector4 vector, float min);
    static engine::Vector4 Clamp(engine::Vector4 vector, float min, float max);
    static engine::Vector4 SetMag(engine::Vector4 target, float len);
    static engine::Vector4 DistanceToMove(engine::Vector4 a, engine::Vector4 b, float _dist);
    static engine::Vector4 Reflection(engine::Vector4 a, engine::Vector4 b);
    static engine::Vector4 GetDeltaToNearest(engine::Vector4 p, float near);
    static std::string ToStringBetter(engine::Vector4 self);
    static engine::Vector4 GetMin(std::span<const engine::Vector4> l);
    static engine::Vector4 GetMax(std::span<const engine::Vector4> l);
    static float CalculateTotalLength(std::span<const engine::Vector4> l);
    static float CalculateTotalSqLength(std::span<const engine::Vector4> l);
    // Counts distance along the points: with points at x = 0, 3 and 7, a length of 4 gives index
    // 2, the first one at least that far along.
    static int GetIndexToLength(std::span<const engine::Vector4> l, float length);
};

}  // namespace Tarnwick
