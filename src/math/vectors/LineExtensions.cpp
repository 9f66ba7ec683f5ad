/*
 * Replaces a line renderer's points from a span or from a list that may be null.
 */
#include "math/vectors/LineExtensions.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace Tarnwick {

void LineExtensions::SetPositions(engine::LineRenderer& self, std::span<const engine::Vector3> points) {
    if (points.size() < 2)
        self.positions.clear();
    else
        self.positions.assign(points.begin(), points.end());
}

void LineExtensions::SetPositions(engine::LineRenderer& self, const std::vector<engine::Vector3>* points) {
    if (points && points->size() >= 2) self.positions = *points;
}

}  // namespace Tarnwick
