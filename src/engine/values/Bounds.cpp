/*
 * Finds where a ray enters a box by clipping it against the two faces on each axis in turn.
 * Starting `enter` at 0 ignores whatever lies behind the origin.
 */
#include "engine/values/Bounds.hpp"

#include <cmath>

namespace engine {

std::optional<float> Bounds::intersectRay(const Ray& ray) const {
    Vector3 lo = min(), hi = max();
    float enter = 0.0f, leave = mathf::infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis], direction = ray.direction[axis];
        // Nearly parallel to these faces: the ray misses unless its origin lies between them, and
        // the division is avoided.
        if (std::fabs(direction) < 1e-12f) {
            if (origin < lo[axis] || origin > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin) / direction, t1 = (hi[axis] - origin) / direction;
        enter = std::fmax(enter, std::fmin(t0, t1));
        leave = std::fmin(leave, std::fmax(t0, t1));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace engine
