/*
 * Builds meshes at run time out of objects in the scene. The grid maker runs once, at creation: it
 * names its four corner objects, adds the points between them, sorts all of them by name and cuts
 * the sorted list into quads for a mesh builder. The builder works every frame: its quads check
 * their corners, stale ones refill their own arrays, and BuildMesh joins those arrays into the one
 * mesh kept on its renderer. The dirty flag links these steps, raised by a changed setting or quad
 * and lowered at the end of the update. Apart from these, a combiner merges the meshes under a
 * root into a new one.
 */
#include "toolkit/meshes/CreateMeshFromTransforms.hpp"

#include <algorithm>
#include <charconv>

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/extensions/Comparers.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/vectors/Vector3Extensions.hpp"
#include "toolkit/gizmos/GizmoComponents.hpp"
#include "toolkit/meshes/MeshData.hpp"
#include "toolkit/meshes/MeshSubdivider.hpp"
#include "toolkit/meshes/UVTools.hpp"
#include "toolkit/spatial/TransformHelpers.hpp"
#include "toolkit/tweak/NetworkSettingsEncoders.hpp"

ENGINE_REGISTER(Tarnwick::CreateMeshFromTransforms);
ENGINE_REGISTER(Tarnwick::TesselateTransforms);
ENGINE_REGISTER(Tarnwick::VVCombinedMesh);

namespace Tarnwick {

using engine::Vector3;

// The dirty flag and the Cache members are left out, as they are working state of the update.
// BuildMesh is exposed as an operation, so it can also run outside the frame update; it then joins
// whatever arrays the quads hold.
void CreateMeshFromTransforms::describe(engine::Type<CreateMeshFromTransforms>& type) {
    type.field<&CreateMeshFromTransforms::quads>("quads")
        .field<&CreateMeshFromTransforms::material>("material")
        .field<&CreateMeshFromTransforms::makeMaterialInstance>("makeMaterialInstance")
        .field<&CreateMeshFromTransforms::injectUvs>("injectUvs")
        .field<&CreateMeshFromTransforms::useInjectedUvs>("useInjectedUvs")
        .field<&CreateMeshFromTransforms::collision>("collision")
        .field<&CreateMeshFromTransforms::flipWindingOrder>("flipWindingOrder")
        .field<&CreateMeshFromTransforms::worldSpaceUvs>("worldSpaceUvs")
        .field<&CreateMeshFromTransforms::worldSpaceUvsScale>("worldSpaceUvsScale")
        .field<&CreateMeshFromTransforms::createRenderer>("createRenderer")
        .field<&CreateMeshFromTransforms::rendererCastShadows>("rendererCastShadows")
        .field<&CreateMeshFromTransforms::rendererReceiveShadows>("rendererReceiveShadows")
        .field<&CreateMeshFromTransforms::subdivisionLevel>("subdivisionLevel")
        .field<&CreateMeshFromTransforms::rebuildEveryFrame>("rebuildEveryFrame")
        .field<&CreateMeshFromTransforms::gizmoDrawFaces>("gizmoDrawFaces")
        .operation<&CreateMeshFromTransforms::BuildMesh>("BuildMesh");
}

namespace {
// Reports a difference once: the new value is stored with the report, so the same value gives
// false on the next call.
template <class T>
bool changed(T value, T& cache) {
    if (value == cache) return false;
    cache = value;
    return true;
}
}  // namespace

void CreateMeshFromTransforms::UpdateVertPositions() {
    if (rebuildEveryFrame) dirty = true;
    // Each setting that changed marks the mesh, and all of them are brought up to date.
    const bool settings[] = {
        changed(worldSpaceUvsScale, worldSpaceUvsScaleCache), changed(worldSpaceUvs, worldSpaceUvsCache),
        changed(flipWindingOrder, flipWindingOrderCache), changed(collision, collisionCache)};
    // The array is complete before it is searched. Chaining the calls with || would stop at the
    // first change and leave later caches stale, which would cost another rebuild in the next
    // frame.
    if (std::ranges::any_of(settings, [](bool b) { return b; })) dirty = true;
    // Handed over before the loop, so a face that rebuilds in this frame does so with its source
    // of UVs in place.
    if (useInjectedUvs)
        for (TransformQuad& quad : quads) quad.InjectUvs(injectUvs.get());
    for (std::size_t k = 0; k < quads.size(); ++k) {
        quads[k].Check(transform());
        // Once one face has changed, dirty stays true and every later face rebuilds as well. With
        // five faces and a change in face 2, faces 2, 3 and 4 rebuild while 0 and 1 keep their
        // arrays, which BuildMesh reads again.
        if (!quads[k].Rebuild() && !dirty) continue;
        dirty = true;
        quads[k].BuildMeshQuad(transform(), static_cast<int>(k), flipWindingOrder, subdivisionLevel);
    }
    if (dirty) BuildMesh();
    dirty = false;
}

// Finds or makes the renderer and its mesh. The material and shadow settings are applied only to a
// renderer added here; one that was already on the object keeps its own.
engine::Mesh& CreateMeshFromTransforms::Holder() {
    auto* holder = getComponent<engine::MeshRenderer>();
    if (!holder) {
        holder = &sceneObject().addComponent<engine::MeshRenderer>();
        // Without a renderer of its own the object only holds the mesh.
        holder->setEnabled(createRenderer);
        holder->sharedMaterial = material;
        // Called for its effect on the renderer; the returned material is not needed here.
        if (material && makeMaterialInstance) holder->material();
        holder->castShadows = rendererCastShadows;
        holder->receiveShadows = rendererReceiveShadows;
    }
    // The mesh is made once and refilled by later builds, so references to it stay good across
    // rebuilds.
    if (!holder->mesh) holder->mesh = &NewGeneratedMesh(world());
    return *holder->mesh;
}

// Only looks, unlike Holder: null until a renderer with a mesh exists.
engine::Mesh* CreateMeshFromTransforms::mesh() const {
    auto* holder = getComponent<engine::MeshRenderer>();
    return holder ? holder->mesh.get() : nullptr;
}

// Reassembles the whole mesh from the arrays stored in the quads, without rebuilding any quad.
// With no quads the mesh ends up empty.
void CreateMeshFromTransforms::BuildMesh() {
    engine::Mesh& m = Holder();
    m.clear();
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> triangles;
    for (const TransformQuad& quad : quads) {
        // A subdivided face counts from its own first vertex; it starts where the faces before end.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // If the faces before hold 16 vertices, local index 5 becomes 21. Indices that are not
        // local are taken as counting from the start of the whole mesh already.
        const std::uint32_t shift = quad.IndicesAreLocal() ? first : 0;
        for (std::uint32_t i : quad.Triangles()) triangles.push_back(i + shift);
        vertices.insert(vertices.end(), quad.Vertices().begin(), quad.Vertices().end());
        normals.insert(normals.end(), quad.Normals().begin(), quad.Normals().end());
        uv.insert(uv.end(), quad.Uv().begin(), quad.Uv().end());
        colors.insert(colors.end(), quad.Colors().begin(), quad.Colors().end());
    }
    m.setVertices(std::move(vertices));
    m.setNormals(std::move(normals));
    m.setUv(std::move(uv));
    m.setColors(std::move(colors));
    m.setTriangles(std::move(triangles));
    // From here the order matters: tangents follow from normals and UVs, so both must be final
    // before the solver runs.
    if (worldSpaceUvs) WorldSpaceUvs::CreateBoxUvs(&transform(), m, worldSpaceUvsScale);
    if (useInjectedUvs) m.recalculateNormals();
    TangentSolver::Solve(m);
    m.recalculateBounds();
    if (!collision) return;
    auto* collider = getComponent<engine::MeshCollider>();
    if (!collider) collider = &sceneObject().addComponent<engine::MeshCollider>();
    // Assigned after the mesh is filled, so the collider is given finished geometry and not the
    // cleared mesh.
    collider->mesh = &m;
}

void CreateMeshFromTransforms::onDrawGizmos() {
    if (!gizmoDrawFaces) return;
    for (const TransformQuad& quad : quads) quad.DrawGizmos(flipWindingOrder);
}

void TesselateTransforms::describe(engine::Type<TesselateTransforms>& type) {
    type.field<&TesselateTransforms::edges>("edges", engine::required)
        .field<&TesselateTransforms::xCount>("xCount")
        .field<&TesselateTransforms::zCount>("zCount")
        .field<&TesselateTransforms::meshCreator>("meshCreator")
        .field<&TesselateTransforms::injectUVs>("injectUVs")
        .field<&TesselateTransforms::uvCamera>("uvCamera");
}

// The padding makes text order agree with number order up to 99: without it "10" would sort before
// "9". Column 3, row 10 gives "03_10".
std::string TesselateTransforms::PointName(int column, int row) {
    auto twoDigits = [](int n) { return n < 10 && n >= 0 ? "0" + std::to_string(n) : std::to_string(n); };
    return twoDigits(column) + "_" + twoDigits(row);
}

namespace {
// Column and row of a name "x_z"; -1 for a part that is no number.
std::pair<int, int> gridPlace(const std::string& name) {
    // "03_10" splits into 3 and 10. from_chars leaves the value untouched when it finds no digits,
    // which is how -1 survives.
    const std::size_t cut = name.find('_');
    auto number = [](std::string_view text) {
        int value = -1;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    if (cut == std::string::npos) return {-1, -1};
    return {number(std::string_view(name).substr(0, cut)), number(std::string_view(name).substr(cut + 1))};
}
}  // namespace

// True for a point on any side of the grid, corners included. With 4 by 4 cells "02_04" is on the
// border and "02_03" is not.
bool TesselateTransforms::EdgeName(const std::string& name) const {
    const auto [x, z] = gridPlace(name);
    if (x != 0 && z != 0) return x == xCount || z == zCount;
    return true;
}

bool TesselateTransforms::EdgeZ(const std::string& name) const {
    const int z = gridPlace(name).second;
    return z == 0 || z == zCount;
}

bool TesselateTransforms::EdgeX(const std::string& name) const {
    const int x = gridPlace(name).first;
    return x == 0 || x == xCount;
}

// Corners are the objects given in edges, so the grid must not create them a second time.
bool TesselateTransforms::NotCorner(int x, int z) const {
    return !((x == 0 || x == xCount) && (z == 0 || z == zCount));
}

void TesselateTransforms::awake() {
    // Four corners and at least one cell each way are required; the counts are divisors below.
    // Otherwise no grid is made.
    if (edges.size() < 4 || xCount <= 0 || zCount <= 0) return;
    allPoints.assign(edges.begin(), edges.begin() + 4);
    const Vector3 origin = edges[0]->transform().position();
    const Vector3 step = Vector3Extensions::GetExtents(origin, edges[3]->transform().position());
    const float stepX = step.x / static_cast<float>(xCount), stepZ = step.z / static_cast<float>(zCount);
    addGridPoints(origin, stepX, stepZ);
    // The corners must carry grid names before the sort, or they would not fall into their places
    // among the created points.
    edges[0]->setName(PointName(0, 0));
    edges[2]->setName(PointName(0, zCount));
    edges[3]->setName(PointName(xCount, zCount));
    edges[1]->setName(PointName(xCount, 0));
    // Sorted names run column by column with the row changing fastest, the layout buildQuads
    // counts on.
    std::stable_sort(allPoints.begin(), allPoints.end(), [](const auto& a, const auto& b) {
        return Transform_SortByName{}(&a->transform(), &b->transform()) < 0;
    });
    // The radius is the diagonal of one cell, with the full height difference of the corners added
    // in. Level cells of 2 by 2 give about 2.83: enough for diagonal neighbours, but short of
    // points two steps away at 4.
    fitAverages(Vector3{stepX, step.y, stepZ}.magnitude());
    if (injectUVs)
        for (const auto& p : allPoints) p->addComponent<UVTransform>().uvWithinCamera = uvCamera;
    if (meshCreator) buildQuads();
}

// Makes every point except the corners, those along the border included: 21 of the 25 points for 4
// by 4 cells. They become children of this object and start at the height of the origin.
void TesselateTransforms::addGridPoints(Vector3 origin, float stepX, float stepZ) {
    for (int i = 0; i <= xCount; ++i)
        for (int j = 0; j <= zCount; ++j) {
            if (!NotCorner(i, j)) continue;
            engine::SceneObject& point = world().createObject(PointName(i, j), &transform());
            point.transform().setPosition(
                origin + Vector3{stepX * static_cast<float>(i), 0, stepZ * static_cast<float>(j)});
            point.addComponent<DrawAxisGizmo>();
            point.addComponent<AverageTransformPositions>();
            point.addComponent<NetworkSettingsTransformEncoder>();  // so a live-tweak link can move it
            allPoints.push_back(&point);
        }
}

void TesselateTransforms::fitAverages(float radius) {
    std::vector<engine::Transform*> transforms;
    // The corners are in this list too, so they can count as neighbours even when they do no
    // averaging themselves.
    for (const auto& p : allPoints) transforms.push_back(&p->transform());
    for (const auto& p : allPoints) {
        auto* average = p->getComponent<AverageTransformPositions>();
        if (!average) continue;
        average->radius = radius;
        average->CalculateClosestTransforms(transforms);
        if (EdgeName(p->name())) {
            average->lockPosition = true;
            average->lockX = EdgeZ(p->name());
            average->lockZ = EdgeX(p->name());
        }
    }
}

// Needs allPoints sorted, with zCount + 1 points to a column. Point p + 1 is then the next row and
// p + c the same row one column on. The builder's previous quads are replaced.
void TesselateTransforms::buildQuads() {
    const std::size_t c = static_cast<std::size_t>(zCount) + 1;
    std::vector<TransformQuad> made;
    for (std::size_t p = 0; p + c < allPoints.size(); ++p) {
        // The last point of a column has no next row, so a quad from it would wrap into the
        // following column. For 4 by 4 cells c is 5 and p = 4 is the first one skipped. This also
        // keeps p + c + 1 inside the list.
        if (p > 0 && (p + 1) % c == 0) continue;
        TransformQuad quad;
        // The corners go round the cell and not across it: for p = 0 and c = 5 they are points 0,
        // 1, 6 and 5.
        quad.verts = {allPoints[p], allPoints[p + 1], allPoints[p + c + 1], allPoints[p + c]};
        made.push_back(std::move(quad));
    }
    meshCreator->quads = std::move(made);
}

void VVCombinedMesh::describe(engine::Type<VVCombinedMesh>& type) {
    type.field<&VVCombinedMesh::root>("root", engine::required)
        .field<&VVCombinedMesh::isBaked>("isBaked")
        .field<&VVCombinedMesh::mergeSubMeshes>("mergeSubMeshes")
        .field<&VVCombinedMesh::useMatrices>("useMatrices");
}

void VVCombinedMesh::awake() {
    if (!isBaked) CombineMeshes();
}

// Gathers the renderers below the root that have a mesh and combines them into a new mesh. With
// useMatrices each part is placed by its world matrix; without it the parts keep their own local
// coordinates.
void VVCombinedMesh::CombineMeshes() {
    std::vector<engine::MeshRenderer*> holders;
    root->getComponentsInChildren(holders);
    std::vector<engine::Mesh::Part> parts;
    for (engine::MeshRenderer* holder : holders)
        if (holder->mesh)
            parts.push_back({holder->mesh.get(), useMatrices ? holder->transform().localToWorld()
                                                             : engine::Matrix4x4::identity()});
    // Hidden only after the parts are collected, so the search sees the root as it was.
    root->setActive(false);
    auto* own = getComponent<engine::MeshRenderer>();
    if (!own) own = &sceneObject().addComponent<engine::MeshRenderer>();
    engine::Mesh& merged = NewGeneratedMesh(world());
    merged.combine(parts);
    own->mesh = &merged;
}

}  // namespace Tarnwick
