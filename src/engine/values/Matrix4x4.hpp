#pragma once
#include <array>

#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {

/// A 4x4 float matrix in column-major order: element (row, column) is at m[column * 4 + row], and
/// it multiplies column vectors, so a * b applies b first.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        return r;
    }
    /// Scale, then rotate, then translate.
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 translate(Vector3 offset) { return trs(offset, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 rotate(Quaternion q) { return trs(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 scale(Vector3 s) { return trs(Vector3::zero(), Quaternion::identity(), s); }
    /// A left-handed projection onto clip space with depth in -1..1; fovY in degrees.
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    /// The camera-to-world matrix of an eye at `from` looking at `to` (+z forward).
    static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::up());

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 row(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr Vector3 translation() const { return {m[12], m[13], m[14]}; }

    /// The inverse; all zeros for a singular matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    /// A point through the full matrix, with the projective divide.
    Vector3 multiplyPoint(Vector3 p) const;
    /// A point through an affine matrix: no divide, the bottom row is ignored.
    constexpr Vector3 multiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// A direction: the translation is ignored.
    constexpr Vector3 multiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace engine
