#pragma once
#include "engine/values/Bounds.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Random points in a box and random colours, from the engine's generator. A two-axis point takes
/// the box centre's value on the axis it leaves out.
class RandomExtensions {
public:
    static bool Bool(float chance);
    static engine::Vector3 GetXYInBounds(const engine::Bounds& box);
    static engine::Vector3 GetYZInBounds(const engine::Bounds& box);
    static engine::Vector3 GetXZInBounds(const engine::Bounds& box);
    static engine::Vector3 GetXYZInBounds(const engine::Bounds& box);
    /// Opaque, each channel in [0, 1].
    static engine::Color GetColor();
    /// Opaque, each channel in [min, max].
    static engine::Color GetColor(float min, float max);
    /// Each channel, alpha included, between the two colours' values.
    static engine::Color GetColor(engine::Color min, engine::Color max);
};

}  // namespace Tarnwick
