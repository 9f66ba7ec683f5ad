/*
 * Turns a line of points into a flat ribbon mesh with two vertices per point. The input is either
 * one centre line, widened by a width curve across the view direction, or two lines used directly
 * as the sides. SetPositions stores shared point lists and sets dirty; update then rebuilds, and
 * both geometry paths end in Finish, which adds texture coordinates, colours and triangles and
 * fills the mesh. After EndCurrentTrail, each rebuild also applies a fade step, until the
 * countdown in update runs out and the whole scene object is destroyed.
 */
#include "toolkit/lines/VVLineRenderer.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "math/vectors/Vector3Extensions.hpp"
#include "toolkit/meshes/MeshData.hpp"

ENGINE_REGISTER(Tarnwick::VVLineRenderer);

namespace Tarnwick {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Scratch buffers for one rebuild. Point k owns entries 2k and 2k + 1, one for each side of the
// ribbon, while along holds a single value per point.
struct VVLineRenderer::Arrays {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    std::vector<float> along;  // u of each point
    explicit Arrays(std::size_t n) : vertices(2 * n), normals(2 * n), uv(2 * n), colors(2 * n), along(n) {}
};

void VVLineRenderer::describe(engine::Type<VVLineRenderer>& type) {
    type.field<&VVLineRenderer::meshFilter>("meshFilter")
        .field<&VVLineRenderer::castShadows>("castShadows")
        .field<&VVLineRenderer::receiveShadows>("receiveShadows")
        .field<&VVLineRenderer::material>("material")
        .field<&VVLineRenderer::startVertColor>("startVertColor")
        .field<&VVLineRenderer::endVertColor>("endVertColor")
        .field<&VVLineRenderer::computeLeftRightSide>("computeLeftRightSide")
        .field<&VVLineRenderer::closeLineLoop>("closeLineLoop")
        .field<&VVLineRenderer::lineWidth>("lineWidth", engine::required)
        .field<&VVLineRenderer::lineWidthMultiplier>("lineWidthMultiplier")
        .field<&VVLineRenderer::useSideNormals>("useSideNormals")
        .field<&VVLineRenderer::dirty>("dirty")
        .field<&VVLineRenderer::constantUpdate>("constantUpdate")
        .field<&VVLineRenderer::worldSpace>("worldSpace")
        .field<&VVLineRenderer::cam>("cam")
        .field<&VVLineRenderer::killingTime>("killingTime")
        .field<&VVLineRenderer::alignment>("alignment")
        .field<&VVLineRenderer::rollupStyle>("rollupStyle")
        .field<&VVLineRenderer::debugDrawLine>("debugDrawLine")
        .operation<&VVLineRenderer::KillMe>("KillMe")
        .operation<&VVLineRenderer::EndCurrentTrail>("EndCurrentTrail")
        .operation<&VVLineRenderer::Clear>("Clear");
}

void VVLineRenderer::awake() {
    if (!meshFilter) meshFilter = getComponent<engine::MeshRenderer>();
    if (!meshFilter) {
        // The shadow flags apply only to a renderer made here; one that already exists keeps its
        // own.
        auto& made = sceneObject().addComponent<engine::MeshRenderer>();
        made.castShadows = castShadows;
        made.receiveShadows = receiveShadows;
        meshFilter = &made;
    }
    // A mesh found on the renderer is reused, and its contents are replaced by the ribbon.
    if (!meshFilter->mesh) meshFilter->mesh = &NewGeneratedMesh(world());
    mesh = meshFilter->mesh;
    if (material) meshFilter->sharedMaterial = material;
    rawLine = std::make_shared<std::vector<Vector3>>();
    if (alignment == Alignment::CAMERA && !cam) cam = engine::Camera::main();
}

void VVLineRenderer::update() {
    // The fade countdown sits below this check, so it advances only in frames where the line is
    // dirty or constantUpdate is on.
    if (!dirty && !constantUpdate) return;
    // Rebuilding before the time is subtracted lets the first fade step see the full killingTime.
    Rebuild();
    if (killing) {
        currentkillingTime -= world().deltaTime();
        if (currentkillingTime <= 0) IveMadeMyPeace();
    }
    dirty = false;
}

void VVLineRenderer::Rebuild() {
    // Stands in for a line that is not set, so a null pointer is handled like an empty list.
    static const std::vector<Vector3> nothing;
    auto view = [](const SharedLine& line) {
        return line ? std::span<const Vector3>(*line) : std::span(nothing);
    };
    if (computeLeftRightSide)
        RebuildTrailGeometry(view(rawLine));
    else
        RebuildTrailGeometry(view(left), view(right));
}

void VVLineRenderer::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!debugDrawLine || !sink || !rawLine) return;
    sink->setColor(Color{1, 0.92f, 0.016f, 1});
    GizmoExtensions::DrawLineArray(std::span<const Vector3>(*rawLine));
}

void VVLineRenderer::SetPositions(SharedLine line, bool forceRebuild) {
    // The vector is shared with the caller, not copied, so points changed in place later appear at
    // the next rebuild.
    rawLine = std::move(line);
    dirty = true;
    if (!forceRebuild) return;
    Rebuild();
    // The mesh is now up to date, so the next update need not build it again.
    dirty = false;
}

void VVLineRenderer::SetPositions(SharedLine leftSide, SharedLine rightSide) {
    left = std::move(leftSide), right = std::move(rightSide);
    // Surplus points on the longer side are ignored.
    const std::size_t n = std::min(left ? left->size() : 0, right ? right->size() : 0);
    if (!rawLine) rawLine = std::make_shared<std::vector<Vector3>>();
    // The midline is refreshed in place: cut if too long, then overwritten and extended as needed.
    // Sides at (0, 0, 0) and (2, 0, 0) give (1, 0, 0). A vector handed in through the other
    // overload is the one being written here.
    if (rawLine->size() > n) rawLine->resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 mid = ((*left)[i] + (*right)[i]) / 2;
        if (i < rawLine->size())
            (*rawLine)[i] = mid;
        else
            rawLine->push_back(mid);
    }
    dirty = true;
}

void VVLineRenderer::Clear() {
    // The vectors are emptied in place, so a caller that shares them sees them empty as well.
    for (const SharedLine& line : {rawLine, left, right})
        if (line) line->clear();
    dirty = false;
    if (!mesh) return;
    // The mesh has to be emptied by hand, because a rebuild with fewer than two points returns
    // early and would leave the old ribbon standing.
    mesh->clear();
    mesh->setTriangles({});
    mesh->setVertices({}), mesh->setNormals({}), mesh->setUv({}), mesh->setColors({});
    mesh->recalculateBounds();
}

void VVLineRenderer::EndCurrentTrail() {
    killing = true;
    // A further call during the fade starts the countdown again from the full time.
    currentkillingTime = killingTime;
}

void VVLineRenderer::IveMadeMyPeace() { world().destroy(sceneObject()); }

// Points backwards along the line, from the later point to the earlier one, and is not normalised.
// An inner point sums its two neighbouring segments: for x values 0, 1 and 3, the middle one gets
// -1 + -2 = -3.
Vector3 VVLineRenderer::GetDirectionAtLineIndex(std::span<const Vector3> l, std::size_t k) {
    const std::size_t n = l.size();
    if (n < 2) return {};
    if (k == 0) return l[0] - l[1];
    if (k == n - 1) return l[n - 2] - l[n - 1];
    return (l[k - 1] - l[k]) + (l[k] - l[k + 1]);
}

Vector3 VVLineRenderer::ViewVector() const {
    switch (alignment) {
        case Alignment::CAMERA:
            // This case yields a position, not a direction; the caller subtracts it from each
            // point. Without a camera it is the origin.
            return cam ? cam->transform().position() : Vector3{};
        case Alignment::UP:
            return {0, -1, 0};
        case Alignment::DOWN:
            return {0, 1, 0};
        case Alignment::LEFT:
            return {-1, 0, 0};
        case Alignment::RIGHT:
            return {1, 0, 0};
        case Alignment::FORWARD:
            return {0, 0, 1};
        case Alignment::BACKWARDS:
            return {0, 0, -1};
    }
    return {0, 1, 0};
}

Vector3 VVLineRenderer::Local(Vector3 p) const {
    // Mesh vertices are relative to the object, so world points are brought into its space first.
    return worldSpace ? transform().inverseTransformPoint(p) : p;
}

namespace {
// The normalised distance of each point along a line; 0 everywhere on a line of no length.
std::vector<float> distancesAlong(std::span<const Vector3> line, std::size_t n) {
    // Measures just the first n points, so u ends at 1 even when the line is longer. Points at x =
    // 0, 1 and 4 give 0, 0.25 and 1.
    const float total = Vector3Extensions::CalculateTotalLength(line.first(n));
    std::vector<float> u(n);
    float t = 0;
    for (std::size_t k = 0; k < n; ++k) {
        u[k] = total > 0 ? t / total : 0;
        if (k + 1 < n) t += Vector3::distance(line[k], line[k + 1]);
    }
    return u;
}

Vector3 blendedNormal(Vector3 side, Vector3 view, float useSideNormals) {
    // A useSideNormals of 1 gives the pure side direction, 0 the pure view vector, and values
    // between mix them.
    return (side * useSideNormals + view * (1 - useSideNormals)).normalized();
}
}  // namespace

void VVLineRenderer::RebuildTrailGeometry(std::span<const Vector3> inputValues) {
    const std::size_t n = inputValues.size();
    // A single point has no direction; the mesh stays as it was.
    if (n < 2) return;
    Arrays arrays(n);
    arrays.along = distancesAlong(inputValues, n);
    const bool towardsCamera = alignment == Alignment::CAMERA;
    const Vector3 fixed = ViewVector();  // the camera's position for CAMERA
    for (std::size_t k = 0; k < n; ++k) {
        const float u = arrays.along[k];
        const float w = lineWidth.evaluate(u) * lineWidthMultiplier;
        const Vector3 p = Local(inputValues[k]);
        const Vector3 v = towardsCamera ? p - fixed : fixed;
        // The cross product is perpendicular to both the line and the view vector, which turns the
        // flat of the ribbon to the view.
        const Vector3 s = Vector3::cross(GetDirectionAtLineIndex(inputValues, k), v).normalized();
        // The width is applied to each side, so a value of 0.5 makes a ribbon 1 unit across.
        arrays.vertices[2 * k] = p + s * w;
        arrays.vertices[2 * k + 1] = p - s * w;
        arrays.normals[2 * k] = blendedNormal(s, v, useSideNormals);
        arrays.normals[2 * k + 1] = blendedNormal(s * -1.0f, v, useSideNormals);
    }
    Finish(arrays, n);
}

void VVLineRenderer::RebuildTrailGeometry(std::span<const Vector3> a, std::span<const Vector3> b) {
    if (a.empty() || b.empty()) return;
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2) return;
    Arrays arrays(n);
    // Distances come from the first line alone, and both sides share them. The width curve and
    // alignment play no part here, since the two lines already fix the shape.
    arrays.along = distancesAlong(a, n);
    const Vector3 v{0, 1, 0};
    for (std::size_t k = 0; k < n; ++k) {
        arrays.vertices[2 * k] = Local(a[k]);
        arrays.vertices[2 * k + 1] = Local(b[k]);
        const Vector3 across = (arrays.vertices[2 * k] - arrays.vertices[2 * k + 1]).normalized();
        const Vector3 s = Vector3::cross(across, v).normalized();
        arrays.normals[2 * k] = blendedNormal(s, v, useSideNormals);
        arrays.normals[2 * k + 1] = blendedNormal(s * -1.0f, v, useSideNormals);
    }
    Finish(arrays, n);
}

void VVLineRenderer::Finish(Arrays& arrays, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const float u = arrays.along[k];
        arrays.uv[2 * k] = {u, 0};
        arrays.uv[2 * k + 1] = {u, 1};
        // The first point takes the end colour, the last the start colour.
        const Color c = startVertColor + (endVertColor - startVertColor) * (1 - u);
        arrays.colors[2 * k] = arrays.colors[2 * k + 1] = c;
    }
    // Both end pairs move to their common average, so the ends meet without an extra segment. This
    // suits a line whose last point lies near its first, because distant ends would both be pulled
    // to the middle.
    if (closeLineLoop) {
        const Vector3 m0 = (arrays.vertices[0] + arrays.vertices[2 * n - 2]) / 2;
        const Vector3 m1 = (arrays.vertices[1] + arrays.vertices[2 * n - 1]) / 2;
        arrays.vertices[0] = arrays.vertices[2 * n - 2] = m0;
        arrays.vertices[1] = arrays.vertices[2 * n - 1] = m1;
    }
    arrays.indices.reserve(6 * (n - 1));
    // Two triangles join each pair of neighbouring points. For n = 3, j takes 0 and 2, giving (0,
    // 2, 1), (1, 2, 3), (2, 4, 3) and (3, 4, 5): the 12 indices reserved above.
    for (std::uint32_t j = 0; j + 2 < 2 * n; j += 2)
        arrays.indices.insert(arrays.indices.end(), {j, j + 2, j + 1, j + 1, j + 2, j + 3});
    // The fade alters the finished arrays, so it must run before they are moved into the mesh.
    if (killing) FadeStep(arrays, n);
    if (!mesh) return;
    mesh->clear();
    mesh->setVertices(std::move(arrays.vertices));
    mesh->setNormals(std::move(arrays.normals));
    mesh->setUv(std::move(arrays.uv));
    mesh->setColors(std::move(arrays.colors));
    // Set after the vertices, which the indices refer to.
    mesh->setTriangles(std::move(arrays.indices));
    mesh->recalculateBounds();
}

void VVLineRenderer::FadeStep(Arrays& arrays, std::size_t n) {
    previousAmount = amount;
    // The share of time left, falling from 1 towards 0: 0.5 seconds left of 2 gives 0.25.
    // killingTime is the divisor, so a fade needs it above zero.
    amount = currentkillingTime / killingTime;
    amountDelta = previousAmount - amount;
    switch (rollupStyle) {
        case RollupStyle::ScaledUVFront:
            for (Vector2& uv : arrays.uv) uv.x += amountDelta;
            break;
        case RollupStyle::ScaledUVBack:
            for (Vector2& uv : arrays.uv) uv.x -= amountDelta;
            break;
        case RollupStyle::VertexTransitonFront:
        case RollupStyle::VertexScaleIn:
            for (std::size_t j = 0; j + 1 < 2 * n; j += 2) {
                // Takes the unit direction between the two sides, so the step depends on
                // amountDelta and not on the ribbon's width.
                const Vector3 d = (arrays.vertices[j] - arrays.vertices[j + 1]).normalized() * amountDelta;
                arrays.vertices[j] -= d;
                arrays.vertices[j + 1] += d;
            }
            break;
        case RollupStyle::VertexTransitonBack:
            break;
        case RollupStyle::ColorAlphaFade:
            // Replaces the alpha from the vertex colours instead of scaling it.
            for (Color& c : arrays.colors) c.a = amount;
            break;
    }
}

}  // namespace Tarnwick
