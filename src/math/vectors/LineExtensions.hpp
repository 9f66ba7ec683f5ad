#pragma once
#include <span>
#include <vector>

#include "engine/values/Vector3.hpp"

namespace engine {
class LineRenderer;
}

namespace Tarnwick {

/// Fills a line renderer from a list of points. The two forms differ on short input: an array of
/// fewer than two points clears the line, a missing or short list leaves it as it was.
class LineExtensions {
public:
    static void SetPositions(engine::LineRenderer& self, std::span<const engine::Vector3> points);
    static void SetPositions(engine::LineRenderer& self, const std::vector<engine::Vector3>* points);
};

}  // namespace Tarnwick
