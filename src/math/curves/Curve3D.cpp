/*
 * Evaluates three curve combiners, one per axis, as a scaled 3-D point and keeps a polyline of
 * such points. Each update advances the combiners by the frame time and then samples them again,
 * and the gizmo pass draws the stored samples without evaluating anything.
 */
#include "math/curves/Curve3D.hpp"

#include "engine/scene/World.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

namespace Tarnwick {

using engine::Vector3;

ENGINE_REGISTER(Curve3D);

void Curve3D::describe(engine::Type<Curve3D>& type) {
    type.field<&Curve3D::points>("points")
        .field<&Curve3D::lerpXCurveValue>("lerpXCurveValue")
        .field<&Curve3D::curveScale>("curveScale")
        .field<&Curve3D::drawGizmos>("drawGizmos");
}

Vector3 Curve3D::GetVector3AtTime(float t) {
    return cacheValue = {x.EvaluateMultipy(t) * curveScale.x, y.EvaluateMultipy(t) * curveScale.y,
                         z.EvaluateMultipy(t) * curveScale.z};
}

Vector3 Curve3D::GetVector3AtTimeHacked(float t) {
    return cacheValue = {x.EvaluateLerped(t, lerpXCurveValue) * curveScale.x,
                         y.EvaluateMultipy(t) * curveScale.y, z.EvaluateMultipy(t) * curveScale.z};
}

// A negative count is treated as zero. Samples added by growing the list stay at their default
// until the next update fills them.
void Curve3D::ResetCachePoints() { cachedPoints.resize(static_cast<std::size_t>(std::max(points, 0))); }

void Curve3D::update() {
    ResetCachePoints();
    const float dt = engine::World::current().deltaTime();
    x.Update(dt), y.Update(dt), z.Update(dt);
    for (std::size_t i = 0; i < cachedPoints.size(); ++i)
        cachedPoints[i] = GetVector3AtTime(static_cast<float>(i) / static_cast<float>(points));
}

void Curve3D::onDrawGizmos() {
    if (!drawGizmos) return;
    ResetCachePoints();
    GizmoExtensions::DrawLineArray(std::span<const Vector3>(cachedPoints));
}

}  // namespace Tarnwick
