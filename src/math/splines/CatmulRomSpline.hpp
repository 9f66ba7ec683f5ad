#pragma once
#include <span>

#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// A uniform Catmull-Rom curve from pts[1] to pts[n - 2]; the outer points shape its ends. Fewer
/// than four points give the zero vector.
class CatmulRomSpline {
public:
    static engine::Vector3 Interp(std::span<const engine::Vector3> pts, float t);
    /// The derivative of the current segment by its own parameter, not scaled by the segment count.
    static engine::Vector3 Velocity(std::span<const engine::Vector3> pts, float t);
    /// t shared among the segments by their squared chords.
    static engine::Vector3 InterpConstantSpeed(std::span<const engine::Vector3> pts, float t);
    static void GizmoDraw(std::span<const engine::Vector3> pts, float t);

private:
    static engine::Vector3 Segment(std::span<const engine::Vector3> pts, int k, float u);
    static int SegmentOf(std::span<const engine::Vector3> pts, float t, float& u);
};

}  // namespace Tarnwick
