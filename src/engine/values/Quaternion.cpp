/*
 * Builds, blends and measures rotations held as unit quaternions. Axis-angle input goes through
 * angleAxis, which euler chains three times, while lookRotation builds an orthonormal basis and
 * hands it to fromBasis. The blends and angle treat q and -q as the same rotation, and both blends
 * end in normalize so that rounding does not build up. rotateTowards combines angle with
 * slerpUnclamped. No state is shared between calls.
 */
#include "engine/values/Quaternion.hpp"

#include <cmath>

namespace engine {
namespace {

/// Degrees into [0, 360).
float wrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line turns it into 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which would fall outside the
    // half-open range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

/// The rotation whose matrix has these unit columns (right, up, forward).
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // For a rotation matrix the trace is 4w² - 1. Each branch below takes the root of the
    // component it knows to be large enough and divides by it, so s, four times that component,
    // stays away from zero. Identity has trace 3, giving s = 4 and w = 1; a half turn about y has
    // trace -1 and takes the u.y branch with y = 1.
    float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // normalized() returns zero for a very short axis, which has no direction to turn about.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = degrees * mathf::deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(Vector3 degrees) {
    // The rightmost factor acts first, so z is applied, then x, then y; eulerAngles relies on this
    // order.
    return angleAxis(degrees.y, Vector3::up()) * angleAxis(degrees.x, Vector3::right()) *
           angleAxis(degrees.z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // The rotation matrix is Ry * Rx * Rz: row 1 is (cos x sin z, cos x cos z, -sin x).
    float m10 = 2.0f * (x * y + w * z), m11 = 1.0f - 2.0f * (x * x + z * z), m12 = 2.0f * (y * z - w * x);
    float cosPitch = std::hypot(m10, m11);
    // cosPitch is never negative, so pitch lies in -90..90 before wrapping; a pitch of -30 comes
    // back as 330.
    float pitch = std::atan2(-m12, cosPitch);
    float yaw, roll;
    if (cosPitch > 1e-6f) {
        yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about one axis, so all of it goes to yaw.
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        roll = 0.0f;
    }
    return {wrapDegrees(pitch * mathf::rad2Deg), wrapDegrees(yaw * mathf::rad2Deg),
            wrapDegrees(roll * mathf::rad2Deg)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f).normalized();
    // The cross product vanishes when up is parallel to f or zero, leaving no right axis to build
    // a basis from.
    if (r.sqrMagnitude() == 0.0f) return fromToRotation(Vector3::forward(), f);
    return fromBasis(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // For opposite vectors the cross product vanishes, so a half turn about any axis perpendicular
    // to a is used. Crossing with right fails only when a lies along x, and then up serves.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    // For an angle θ this is (sin θ · axis, 1 + cos θ), which points the same way as the
    // half-angle quaternion. At 90 degrees about z it is (0, 0, 1, 1), normalised to about (0, 0,
    // 0.707, 0.707).
    return normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::normalize(Quaternion q) {
    float length = std::sqrt(dot(q, q));
    if (length < 1e-20f) return identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
    // shorter arc.
    float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float s = 1.0f - t, u = t * sign;
    return normalize({a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u});
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    return lerpUnclamped(a, b, mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = dot(a, b);
    float sign = cosine < 0.0f ? -1.0f : 1.0f;
    cosine *= sign;
    // sin(theta) approaches zero for close rotations and would spoil the divisions below. The
    // original b is passed on because lerpUnclamped works out the sign itself.
    if (cosine > 0.9995f) return lerpUnclamped(a, b, t);
    float theta = std::acos(cosine);
    float s = std::sin((1.0f - t) * theta) / std::sin(theta);
    float u = std::sin(t * theta) / std::sin(theta) * sign;
    return normalize({a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u});
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    return slerpUnclamped(a, b, mathf::clamp01(t));
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot product above 1, where acos returns NaN.
    float d = std::fmin(std::fabs(dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * mathf::rad2Deg;
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float total = angle(from, to);
    // Avoids dividing by zero below; angle reports 0 for differences under roughly 0.16 degrees,
    // so those snap to the target.
    if (total == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return slerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / total));
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    // Flipping to w >= 0 keeps the reported angle within 0..180.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    degrees = 2.0f * std::acos(mathf::clamp(q.w, -1.0f, 1.0f)) * mathf::rad2Deg;
    Vector3 v{q.x, q.y, q.z};
    axis = v.sqrMagnitude() > 1e-12f ? v.normalized() : Vector3::right();
}

}  // namespace engine
