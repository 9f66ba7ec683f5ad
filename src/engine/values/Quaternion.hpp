#pragma once
#include "engine/values/Vector3.hpp"

namespace engine {

/// A rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y; a positive
/// yaw (about +y) turns +z towards +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    /// The rotation about z by degrees.z, then about x by degrees.x, then about y by degrees.y.
    static Quaternion euler(Vector3 degrees);
    static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
    /// The rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
    static Quaternion angleAxis(float degrees, Vector3 axis);
    /// Turns +z to `forward` and +y as near to `up` as it can. A zero forward gives identity, and a
    /// forward along `up` picks another up, so the result is always finite.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The shortest rotation that turns `from` to `to`.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc; cheaper than slerp.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most `maxDegrees`.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// The angle in degrees between two rotations, 0..180.
    static float angle(Quaternion a, Quaternion b);
    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion inverse(Quaternion q) { return q.conjugate(); }
    static Quaternion normalize(Quaternion q);

    /// Euler angles in degrees, each in [0, 360), that give back this rotation.
    Vector3 eulerAngles() const;
    constexpr Quaternion conjugate() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const { return normalize(*this); }
    /// The rotation's angle in degrees and its unit axis.
    void toAngleAxis(float& degrees, Vector3& axis) const;

    /// a * b applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// Rotates a point.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::cross(u, t);
    }
    /// The same orientation: the dot product is within float noise of +-1.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return dot(a, b) > 0.999999f; }
};

}  // namespace engine
