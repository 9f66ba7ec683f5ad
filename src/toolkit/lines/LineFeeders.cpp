/*
 * Supplies geometry to line renderers from moving sources, and builds a disc mesh. Three of the
 * components pass shared point lists to a VVLineRenderer, which marks itself dirty and rebuilds
 * its ribbon in its own update. Another writes two positions straight into an engine line. The
 * disc component is independent of them: it creates or adopts a mesh once, then refills it
 * whenever its radius has changed.
 */
#include "toolkit/lines/LineFeeders.hpp"

#include <cmath>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Mathf.hpp"
#include "math/curves/Curve3DTransform.hpp"
#include "math/curves/CurveFromMovingTransform.hpp"
#include "math/vectors/LineExtensions.hpp"
#include "toolkit/meshes/MeshData.hpp"

ENGINE_REGISTER(Tarnwick::VVLineRendererFromCurve3DTransform);
ENGINE_REGISTER(Tarnwick::VVLineRendererFromMultiCurve3DTransform);
ENGINE_REGISTER(Tarnwick::VVLineRendererFromMultiMovingTransform);
ENGINE_REGISTER(Tarnwick::VVLineRendererFromMovingPoints);
ENGINE_REGISTER(Tarnwick::VVCircleRenderer);

namespace Tarnwick {

using engine::Vector3;

namespace {
// Makes a new vector on each call. The renderer keeps the pointer and may clear or overwrite the
// points, so a list of its own leaves the curve untouched.
SharedLine sampled(const Curve3DTransform& curve, int subdivisionLevel) {
    return std::make_shared<std::vector<Vector3>>(curve.GetVector3List(subdivisionLevel));
}
}  // namespace

void VVLineRendererFromCurve3DTransform::describe(engine::Type<VVLineRendererFromCurve3DTransform>& type) {
    type.field<&VVLineRendererFromCurve3DTransform::curve3DTransform>("curve3DTransform")
        .field<&VVLineRendererFromCurve3DTransform::vvlineRenderer>("vvlineRenderer")
        .field<&VVLineRendererFromCurve3DTransform::subdivisionLevel>("subdivisionLevel");
}

void VVLineRendererFromCurve3DTransform::start() {
    // References that are already set win over components on the same object. Both must be found
    // by one way or the other, because update uses them unchecked.
    if (!curve3DTransform) curve3DTransform = getComponent<Curve3DTransform>();
    if (!vvlineRenderer) vvlineRenderer = getComponent<VVLineRenderer>();
}

void VVLineRendererFromCurve3DTransform::update() {
    // Passing false only marks the ribbon dirty and leaves the building to the renderer's update.
    vvlineRenderer->SetPositions(sampled(*curve3DTransform, subdivisionLevel), false);
}

void VVLineRendererFromMultiCurve3DTransform::describe(
    engine::Type<VVLineRendererFromMultiCurve3DTransform>& type) {
    type.field<&VVLineRendererFromMultiCurve3DTransform::left>("left", engine::required)
        .field<&VVLineRendererFromMultiCurve3DTransform::right>("right", engine::required)
        .field<&VVLineRendererFromMultiCurve3DTransform::vvlineRenderer>("vvlineRenderer", engine::required)
        .field<&VVLineRendererFromMultiCurve3DTransform::subdivisionLevel>("subdivisionLevel");
}

void VVLineRendererFromMultiCurve3DTransform::update() {
    // Both curves are sampled again even if just one moved, since the renderer takes its sides as
    // a pair. Its computeLeftRightSide has to be off for them to be used; otherwise it builds from
    // their midline.
    if (!left->wasDirty && !right->wasDirty) return;
    vvlineRenderer->SetPositions(sampled(*left, subdivisionLevel), sampled(*right, subdivisionLevel));
}

void VVLineRendererFromMultiMovingTransform::describe(
    engine::Type<VVLineRendererFromMultiMovingTransform>& type) {
    type.field<&VVLineRendererFromMultiMovingTransform::vvLineRenderer>("vvLineRenderer", engine::required)
        .field<&VVLineRendererFromMultiMovingTransform::movingTransformLeft>("movingTransformLeft",
                                                                             engine::required)
        .field<&VVLineRendererFromMultiMovingTransform::movingTransformRight>("movingTransformRight",
                                                                              engine::required);
}

// The renderer builds from the left and right lists only while its computeLeftRightSide is false.
void VVLineRendererFromMultiMovingTransform::start() { vvLineRenderer->ComputeLeftRightSide(false); }

void VVLineRendererFromMultiMovingTransform::update() {
    *leftLine_ = movingTransformLeft->points;
    *rightLine_ = movingTransformRight->points;
    // The same two vectors are refilled and handed over every frame. The call is still needed,
    // because it marks the ribbon dirty and recomputes the midline.
    vvLineRenderer->SetPositions(leftLine_, rightLine_);
}

void VVLineRendererFromMovingPoints::describe(engine::Type<VVLineRendererFromMovingPoints>& type) {
    type.field<&VVLineRendererFromMovingPoints::lineRenderer>("lineRenderer", engine::required)
        .field<&VVLineRendererFromMovingPoints::movingTransformLeft>("movingTransformLeft", engine::required)
        .field<&VVLineRendererFromMovingPoints::movingTransformRight>("movingTransformRight",
                                                                      engine::required);
}

void VVLineRendererFromMovingPoints::start() {
    points = {movingTransformLeft->transform().position(), movingTransformRight->transform().position()};
}

void VVLineRendererFromMovingPoints::lateUpdate() {
    // The list is public and may have been resized, so its length is restored before the indexed
    // writes.
    points.resize(2);
    points[0] = movingTransformLeft->transform().position();
    points[1] = movingTransformRight->transform().position();
    LineExtensions::SetPositions(*lineRenderer, std::span<const Vector3>(points));
}

void VVCircleRenderer::describe(engine::Type<VVCircleRenderer>& type) {
    type.field<&VVCircleRenderer::radius>("radius")
        .field<&VVCircleRenderer::resolutionPerRadius>("resolutionPerRadius")
        .field<&VVCircleRenderer::minSegments>("minSegments")
        .field<&VVCircleRenderer::castShadows>("castShadows")
        .field<&VVCircleRenderer::receiveShadows>("receiveShadows")
        .field<&VVCircleRenderer::useMaterial>("useMaterial")
        .operation<&VVCircleRenderer::Rebuild>("Rebuild")
        .operation<&VVCircleRenderer::SetRadius>("SetRadius");
}

void VVCircleRenderer::awake() { Rebuild(); }

void VVCircleRenderer::lateUpdate() {
    if (isDirty) Rebuild();
}

void VVCircleRenderer::SetRadius(float value) {
    // Several changes within a frame lead to one rebuild in lateUpdate. Edits to the other fields
    // do not mark the disc dirty and need a call to Rebuild.
    if (engine::mathf::approximately(value, radius)) return;
    radius = value;
    isDirty = true;
}

void VVCircleRenderer::Init() {
    // Runs once, so later changes to the material or the shadow flags do not reach the renderer.
    if (initialised) return;
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &sceneObject().addComponent<engine::MeshRenderer>();
    if (useMaterial) renderer->sharedMaterial = useMaterial;
    // A mesh already on the renderer is adopted, and Rebuild replaces its contents.
    if (!renderer->mesh) renderer->mesh = &NewGeneratedMesh(world());
    mesh = renderer->mesh;
    renderer->castShadows = castShadows;
    renderer->receiveShadows = receiveShadows;
    initialised = true;
}

void VVCircleRenderer::Rebuild() {
    Init();
    // At least one segment: fewer has no disc to draw.
    const int n = std::max(1, minSegments + static_cast<int>(radius * resolutionPerRadius));
    // With the default fields n is 32 + 1 * 8 = 40, which makes the step 9 degrees.
    const float r = radius, step = 2 * engine::mathf::pi / static_cast<float>(n);
    std::vector<Vector3> vertices{{0, 0, 0}, {r, 0, 0}};
    float a = 0;
    // Adds the n - 1 remaining rim points. For n = 4 they lie at 90, 180 and 270 degrees, giving
    // five vertices with the centre.
    for (int j = 0; j + 2 <= n; ++j) {
        a += step;
        vertices.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    std::vector<std::uint32_t> indices;
    // Fans out from the centre: n = 4 gives (0, 2, 1), (0, 3, 2) and (0, 4, 3). Naming the farther
    // rim point first makes the cross product of the edges point to +y.
    for (std::uint32_t j = 0; j + 2 <= static_cast<std::uint32_t>(n); ++j)
        indices.insert(indices.end(), {0, j + 2, j + 1});
    // Closes the gap from the last rim point back to the first, with the same winding: (0, 1, 4)
    // for n = 4.
    indices.insert(indices.end(), {0, 1, static_cast<std::uint32_t>(n)});
    mesh->clear();
    // The old triangles go before the vertices change and the new ones come after, so no index
    // refers to a vertex that is not there.
    mesh->setTriangles({});
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(indices));
    mesh->recalculateBounds();
    mesh->recalculateNormals();
    isDirty = false;
}

}  // namespace Tarnwick
