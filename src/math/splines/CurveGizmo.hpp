#pragma once
#include "engine/scene/GizmoSink.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

namespace Tarnwick {

/// Draws a curve in white as 20 straight pieces and, in blue, its velocity at t.
template <class Curve, class Speed>
void drawCurveGizmo(Curve curve, Speed velocity, float t) {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    sink->setColor(engine::Color::white());
    engine::Vector3 previous = curve(0.0f);
    for (int i = 1; i <= 20; ++i) {
        engine::Vector3 next = curve(static_cast<float>(i) / 20);
        sink->drawLine(previous, next);
        previous = next;
    }
    sink->setColor(engine::Color::blue());
    engine::Vector3 at = curve(t);
    sink->drawLine(at, at + velocity(t));
}

}  // namespace Tarnwick
