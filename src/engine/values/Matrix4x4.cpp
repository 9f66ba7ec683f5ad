/*
 * Builds and combines transforms, leaving projections, inverses, transposes, determinants and
 * matrix products to glm. Both matrix types store 16 floats column by column, so toGlm and fromGlm
 * copy them straight across without reordering. trs fills the columns itself, and lookAt goes
 * through it.
 */
#include "engine/values/Matrix4x4.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

glm::mat4 toGlm(const Matrix4x4& a) { return glm::make_mat4(a.m.data()); }

Matrix4x4 fromGlm(const glm::mat4& g) {
    Matrix4x4 r;
    const float* p = glm::value_ptr(g);
    std::copy(p, p + 16, r.m.begin());
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::trs(Vector3 p, Quaternion q, Vector3 s) {
    Vector3 right = q * Vector3::right() * s.x, up = q * Vector3::up() * s.y,
            forward = q * Vector3::forward() * s.z;
    Matrix4x4 r;
    // Each group of four is a column, not a row: the scaled, rotated axes first, then the
    // position.
    r.m = {right.x,   right.y,   right.z,   0, up.x, up.y, up.z, 0,
           forward.x, forward.y, forward.z, 0, p.x,  p.y,  p.z,  1};
    return r;
}

Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    return fromGlm(glm::perspectiveLH_NO(fovYDegrees * mathf::deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    return fromGlm(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::lookAt(Vector3 from, Vector3 to, Vector3 up) {
    return trs(from, Quaternion::lookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 g = toGlm(*this);
    // Only a determinant of exactly zero counts as singular; a nearly singular matrix is still
    // inverted and can give huge elements.
    return glm::determinant(g) == 0.0f ? Matrix4x4{} : fromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const { return fromGlm(glm::transpose(toGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(toGlm(*this)); }

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector4 h = *this * Vector4{p, 1.0f};
    // For an affine matrix h.w is 1 and the divide changes nothing; for one from perspective it is
    // p.z.
    return h.xyz() / h.w;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return a.column(0) * v.x + a.column(1) * v.y + a.column(2) * v.z + a.column(3) * v.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return fromGlm(toGlm(a) * toGlm(b)); }

}  // namespace engine
