/*
 * Records the object's position every frame while tracking is on and turns the recent past into an
 * evenly spaced list of points. Each frame adds a key at the world time, drops keys that are too
 * old and then resamples the curve, in that order, so the points reflect the current position.
 */
#include "math/curves/CurveFromMovingTransform.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

ENGINE_REGISTER(CurveFromMovingTransform);

void CurveFromMovingTransform::describe(engine::Type<CurveFromMovingTransform>& type) {
    type.field<&CurveFromMovingTransform::totalTime>("totalTime")
        .field<&CurveFromMovingTransform::samples>("samples")
        .field<&CurveFromMovingTransform::trackPositions>("trackPositions")
        .field<&CurveFromMovingTransform::drawGizmos>("drawGizmos");
}

void CurveFromMovingTransform::TrackPositions(bool track) {
    trackPositions = track;
    if (!track) Reset();
}

void CurveFromMovingTransform::update() {
    if (!trackPositions) return;
    curve.Add(transform().position(), static_cast<float>(engine::World::current().time()));
    // Runs after the new key is added, since age is counted from the newest one.
    curve.LimitByTime(totalTime);
    UpdatePoints();
}

void CurveFromMovingTransform::UpdatePoints() {
    float t = static_cast<float>(engine::World::current().time());
    const float step = totalTime / static_cast<float>(samples);
    points.clear();
    // Points run from newest to oldest: a totalTime of 10 with 5 samples reads now and 2, 4, 6 and
    // 8 seconds ago.
    for (std::int32_t i = 0; i < samples; ++i, t -= step) points.push_back(curve.Evaluate(t));
}

void CurveFromMovingTransform::onDrawGizmos() {
    if (drawGizmos) Tarnwick::GizmoExtensions::DrawLineArray(std::span<const engine::Vector3>(points));
}
