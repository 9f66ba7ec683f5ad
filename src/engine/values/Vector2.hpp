#pragma once
#include <cmath>

#include "engine/values/Mathf.hpp"

namespace engine {

/// A 2-D vector of floats: screen positions, sizes and directions on a plane.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// The unit vector in this direction, or zero when this is no longer than 1e-5.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float f) { return x *= f, y *= f, *this; }
    constexpr Vector2& operator/=(float f) { return x /= f, y /= f, *this; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    /// Component-wise product and quotient.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float f) { return {a.x * f, a.y * f}; }
    friend constexpr Vector2 operator*(float f, Vector2 a) { return {a.x * f, a.y * f}; }
    friend constexpr Vector2 operator/(Vector2 a, float f) { return {a.x / f, a.y / f}; }
    /// Equal when closer than 1e-5.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// The z of the 3-D cross product: positive when b lies anticlockwise of a.
    static constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return a * b; }
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
        return lerpUnclamped(a, b, mathf::clamp01(t));
    }
    static constexpr Vector2 min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    /// The perpendicular turned anticlockwise.
    static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * dot(normal, direction));
    }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 clampMagnitude(Vector2 v, float maxLength);
    /// The unsigned angle between a and b in degrees, 0..180.
    static float angle(Vector2 from, Vector2 to);
    /// The angle from `from` to `to` in degrees, positive anticlockwise.
    static float signedAngle(Vector2 from, Vector2 to) {
        return angle(from, to) * mathf::sign(cross(from, to));
    }
    static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = mathf::infinity);
};

/// A 2-D vector of ints: grid cells and pixel sizes.
struct Vector2Int {
    int x = 0, y = 0;
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {mathf::wrappingAdd(a.x, b.x), mathf::wrappingAdd(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {mathf::wrappingSub(a.x, b.x), mathf::wrappingSub(a.y, b.y)};
    }
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace engine
