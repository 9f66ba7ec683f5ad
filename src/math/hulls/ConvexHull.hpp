#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/values/Vector2.hpp"

namespace Tarnwick {

/// The convex outline of points in the plane by gift wrapping, and a spiral walk through all of
/// them by the same step.
class ConvexHull {
public:
    /// Counter-clockwise from the first point of smallest x, which it repeats at the end.
    static std::optional<std::vector<engine::Vector2>> ComputeHull(std::span<const engine::Vector2> points) {
        return CH2(points, false);
    }
    /// Every point, peeled from the outside inwards.
    static std::optional<std::vector<engine::Vector2>> ComputeSpiral(
        std::span<const engine::Vector2> points) {
        return CH2(points, true);
    }
    /// None for no points.
    static std::optional<std::vector<engine::Vector2>> CH2(std::span<const engine::Vector2> inputPoints,
                                                           bool removeFirst);
    static engine::Vector2 CH2Init(std::span<const engine::Vector2> points);
    /// The point reached by the smallest turn from the direction `rot`, which it then takes.
    static std::optional<engine::Vector2> CH2Step(engine::Vector2 current,
                                                  std::span<const engine::Vector2> points, double& rot);
    /// From +y towards +x, in [0, 2 pi).
    static double ComputeAngle(engine::Vector2 p);
};

}  // namespace Tarnwick
