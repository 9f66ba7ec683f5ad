#pragma once
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// A quadratic Bezier segment from st to en pulled towards ctrl.
class QuadBez {
public:
    static engine::Vector3 Interp(engine::Vector3 st, engine::Vector3 en, engine::Vector3 ctrl, float t);
    /// The derivative with respect to t.
    static engine::Vector3 Velocity(engine::Vector3 st, engine::Vector3 en, engine::Vector3 ctrl, float t);
    static void GizmoDraw(engine::Vector3 st, engine::Vector3 en, engine::Vector3 ctrl, float t);
};

/// A cubic Bezier segment from st to en with two control points.
class CubicBez {
public:
    static engine::Vector3 Interp(engine::Vector3 st, engine::Vector3 en, engine::Vector3 ctrl1,
                                  engine::Vector3 ctrl2, float t);
    static engine::Vector3 Velocity(engine::Vector3 st, engine::Vector3 en, engine::Vector3 ctrl1,
                                    engine::Vector3 ctrl2, float t);
    static void GizmoDraw(engine::Vector3 st, engine::Vector3 en, engine::Vector3 ctrl1,
                          engine::Vector3 ctrl2, float t);
};

}  // namespace Tarnwick
