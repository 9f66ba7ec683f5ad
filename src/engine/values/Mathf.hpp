#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

/// Scalar helpers shared by every value type: clamping, interpolation, angles, rounding and the
/// conversions that must be defined for every input.
namespace engine::mathf {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
/// The smallest positive subnormal float.
inline constexpr float epsilon = std::numeric_limits<float>::denorm_min();

/// Relative tolerance of one millionth with a floor of eight subnormals; a NaN is never close.
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
}

inline constexpr float clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
inline constexpr int clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
inline constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
/// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
inline constexpr float inverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : clamp01((value - a) / (b - a));
}

/// 1 for zero and positive values, -1 for negative ones.
inline constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

/// t wrapped into [0, length).
inline float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// t bounced back and forth between 0 and length.
inline float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

/// The shortest signed difference between two angles in degrees, in [-180, 180].
inline float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

/// Interpolates from `from` to `to` with ease-in and ease-out (t is clamped).
inline constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// A critically damped spring towards target; `velocity` carries state between calls. The time
/// step is passed in, since the engine has no global clock.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);

/// Float to int32 for every input: NaN gives 0, values beyond the range saturate, others truncate.
inline constexpr int32_t toInt(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}
/// Double to int64 by the same rules.
inline constexpr int64_t toInt64(double d) {
    if (!(d == d)) return 0;
    if (d >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

/// Nearest whole number, halves to even (2.5 gives 2, 3.5 gives 4).
inline float round(float f) { return std::nearbyint(f); }
inline int32_t roundToInt(float f) { return toInt(std::nearbyint(f)); }
inline int32_t floorToInt(float f) { return toInt(std::floor(f)); }
inline int32_t ceilToInt(float f) { return toInt(std::ceil(f)); }

/// Two's-complement arithmetic on int32 that wraps instead of overflowing.
inline constexpr int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline constexpr int32_t wrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline constexpr int32_t wrappingMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline constexpr int32_t wrappingNeg(int32_t a) { return wrappingSub(0, a); }

inline constexpr bool isPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
/// The smallest power of two at or above value (0 for values below 1, saturating at 2^30).
int32_t nextPowerOfTwo(int32_t value);
int32_t closestPowerOfTwo(int32_t value);

/// Two-dimensional gradient noise in [0, 1], 0.5 on every integer lattice point.
float perlinNoise(float x, float y);

}  // namespace engine::mathf
