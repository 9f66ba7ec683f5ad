/*
 * Evaluates quadratic and cubic Bezier segments and their derivatives as weighted sums of the
 * points, and draws them with their control arms. Parameters come as start, end, then controls,
 * not in the order along the curve, so a caller with a path must reorder them. t is not clamped:
 * outside 0 to 1 the curve runs on past its ends.
 */
#include "math/splines/Beziers.hpp"

#include "math/splines/CurveGizmo.hpp"

namespace Tarnwick {

using engine::Vector3;

Vector3 QuadBez::Interp(Vector3 st, Vector3 en, Vector3 ctrl, float t) {
    const float u = 1 - t;
    // The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return st * (u * u) + ctrl * (2 * u * t) + en * (t * t);
}

Vector3 QuadBez::Velocity(Vector3 st, Vector3 en, Vector3 ctrl, float t) {
    // Gives 2 * (ctrl - st) at t = 0 and 2 * (en - ctrl) at t = 1.
    return (st * 2 - ctrl * 4 + en * 2) * t + ctrl * 2 - st * 2;
}

void QuadBez::GizmoDraw(Vector3 st, Vector3 en, Vector3 ctrl, float t) {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    sink->setColor(engine::Color::red());
    sink->drawLine(st, ctrl);
    sink->drawLine(ctrl, en);
    drawCurveGizmo([&](float s) { return Interp(st, en, ctrl, s); },
                   [&](float s) { return Velocity(st, en, ctrl, s); }, t);
}

Vector3 CubicBez::Interp(Vector3 st, Vector3 en, Vector3 ctrl1, Vector3 ctrl2, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    return st * (u * u * u) + ctrl1 * (3 * u * u * t) + ctrl2 * (3 * u * t * t) + en * (t * t * t);
}

Vector3 CubicBez::Velocity(Vector3 st, Vector3 en, Vector3 ctrl1, Vector3 ctrl2, float t) {
    // Gives 3 * (ctrl1 - st) at t = 0 and 3 * (en - ctrl2) at t = 1.
    return (st * -3 + ctrl1 * 9 - ctrl2 * 9 + en * 3) * (t * t) + (st * 6 - ctrl1 * 12 + ctrl2 * 6) * t -
           st * 3 + ctrl1 * 3;
}

void CubicBez::GizmoDraw(Vector3 st, Vector3 en, Vector3 ctrl1, Vector3 ctrl2, float t) {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    sink->setColor(engine::Color::red());
    sink->drawLine(st, ctrl1);
    sink->drawLine(ctrl2, en);
    drawCurveGizmo([&](float s) { return Interp(st, en, ctrl1, ctrl2, s); },
                   [&](float s) { return Velocity(st, en, ctrl1, ctrl2, s); }, t);
}

}  // namespace Tarnwick
