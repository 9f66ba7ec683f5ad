#include "math/curves/LineRendererFromCurve3DTransform.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "math/curves/Curve3DTransform.hpp"
#include "math/vectors/LineExtensions.hpp"

ENGINE_REGISTER(LineRendererFromCurve3DTransform);

void LineRendererFromCurve3DTransform::describe(engine::Type<LineRendererFromCurve3DTransform>& type) {
    type.field<&LineRendererFromCurve3DTransform::curve3DTransform>("curve3DTransform")
        .field<&LineRendererFromCurve3DTransform::lineRenderer>("lineRenderer")
        .field<&LineRendererFromCurve3DTransform::subdivisionLevel>("subdivisionLevel");
}

void LineRendererFromCurve3DTransform::onEnable() {
    if (!curve3DTransform) curve3DTransform = sceneObject().getComponent<Curve3DTransform>();
    if (!lineRenderer) lineRenderer = sceneObject().getComponent<engine::LineRenderer>();
}

void LineRendererFromCurve3DTransform::update() {
    Tarnwick::LineExtensions::SetPositions(*lineRenderer, curve3DTransform->GetVector3List(subdivisionLevel));
}
