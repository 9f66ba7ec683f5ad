/*
 * Derives the stored normal and distance from a point or three points, and casts rays against
 * them.
 */
#include "math/lines/VVPlane.hpp"

#include "math/MathfExtensions.hpp"
#include "math/lines/VVLine3D.hpp"

using engine::Vector3;

VVPlane::VVPlane(Vector3 a, Vector3 b, Vector3 c) { SetNormalAndPosition(a, Vector3::cross(b - a, c - a)); }

void VVPlane::SetNormalAndPosition(Vector3 position, Vector3 normal) {
    plane.normal = normal.normalized();
    // Makes n . p + d zero at the position: normal (0, 1, 0) through (0, 3, 0) stores -3.
    plane.distance = -Vector3::dot(plane.normal, position);
}

bool VVPlane::SameSide(const Tarnwick::VVLine3D& line) const { return SameSide(line.A(), line.B()); }

bool VVPlane::Raycast(const engine::Ray& ray, float& enter) const {
    const float s = Vector3::dot(ray.direction, plane.normal);
    if (Tarnwick::MathfExtensions::Approximately(s, 0.0f)) return enter = 0, false;
    // Counted in lengths of ray.direction: from (0, 5, 0) along (0, -1, 0) to that plane, (-5 + 3)
    // / -1 = 2.
    enter = (-Vector3::dot(ray.origin, plane.normal) - plane.distance) / s;
    return enter > 0;
}
