/*
 * Solves dot(normal, origin + t * direction) + distance = 0 for t, giving none for near-parallel
 * rays and negative t.
 */
#include "engine/values/Plane.hpp"

namespace engine {

std::optional<float> Plane::raycast(const Ray& ray) const {
    float along = Vector3::dot(ray.direction, normal);
    if (mathf::approximately(along, 0.0f)) return std::nullopt;
    float enter = -getDistanceToPoint(ray.origin) / along;
    if (enter < 0.0f) return std::nullopt;
    return enter;
}

}  // namespace engine
