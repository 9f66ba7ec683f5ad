/*
 * Provides four-component float arithmetic in which w is treated like the other three components,
 * in lengths, dot products and comparisons alike. Nearly everything is inline and constexpr; the
 * functions that need a square root are not constexpr, and moveTowards is defined in the source
 * file. Operators take their operands by value, and only the compound assignments and the mutable
 * index change a vector.
 */
#pragma once
#include <cmath>

#include "engine/values/Mathf.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

/// A 4-D vector of floats: homogeneous points, shader parameters and packed values.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    /// A 3-D vector widens with w = 0.
    constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it, so a homogeneous point must be divided by the caller first.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    // There is no range check: any index other than 0, 1 or 2 refers to w.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// The unit vector in this direction, or zero when this is no longer than 1e-5.
    Vector4 normalized() const {
        float m = magnitude();
        // The threshold avoids dividing by zero, so callers can test the result for zero to detect
        // a missing direction.
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // The comma operator runs the assignments left to right and yields *this, which keeps the body
    // a single return statement.
    constexpr Vector4& operator+=(Vector4 o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(Vector4 o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float f) { return x *= f, y *= f, z *= f, w *= f, *this; }
    constexpr Vector4& operator/=(float f) { return x /= f, y /= f, z /= f, w /= f, *this; }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(Vector4 a, float f) { return {a.x * f, a.y * f, a.z * f, a.w * f}; }
    friend constexpr Vector4 operator*(float f, Vector4 a) { return a * f; }
    friend constexpr Vector4 operator/(Vector4 a, float f) { return {a.x / f, a.y / f, a.z / f, a.w / f}; }
    /// Equal when closer than 1e-5.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        // Compares squared lengths to avoid a root; the constant is about 1e-5 squared. Such
        // equality is not transitive: two vectors can each equal a third without equalling one
        // another.
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }

    static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // t outside 0..1 extrapolates past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) {
        return lerpUnclamped(a, b, mathf::clamp01(t));
    }
    static constexpr Vector4 min(Vector4 a, Vector4 b) {
        // Each component is chosen separately, so the result may match neither input: (1, 5, 0, 0)
        // and (3, 2, 0, 0) give (1, 2, 0, 0).
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
    static Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistance);
};

}  // namespace engine
