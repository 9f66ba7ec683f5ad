#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector3.hpp"
#include "toolkit/meshes/TransformQuad.hpp"

namespace engine {
class Camera;
class Material;
class Mesh;
}  // namespace engine

namespace Tarnwick {

class InjectUvs;

/// Holds one mesh on its object in step with a list of transform quads: each frame the quads check
/// their corners, the changed ones rebuild and the mesh is assembled again.
class CreateMeshFromTransforms : public engine::Component {
public:
    std::vector<TransformQuad> quads;
    bool dirty = true;
    engine::Ref<engine::Material> material;
    bool makeMaterialInstance = false;
    engine::Ref<InjectUvs> injectUvs;
    bool useInjectedUvs = false;
    bool collision = true;
    bool flipWindingOrder = true;
    bool worldSpaceUvs = true;
    float worldSpaceUvsScale = 1;
    bool collisionCache = true, flipWindingOrderCache = true, worldSpaceUvsCache = true;
    float worldSpaceUvsScaleCache = 1;
    bool createRenderer = true;
    bool rendererCastShadows = true, rendererReceiveShadows = true;
    int subdivisionLevel = 3;  // segments per quad edge
    bool rebuildEveryFrame = false;
    bool gizmoDrawFaces = true;

    static void describe(engine::Type<CreateMeshFromTransforms>& type);
    void update() override { UpdateVertPositions(); }
    void onDrawGizmos() override;

    void UpdateVertPositions();
    void BuildMesh();
    engine::Mesh* mesh() const;

private:
    engine::Mesh& Holder();
};

/// Makes, at creation, a grid of corner objects between four edge objects, links neighbouring
/// points and hands the grid's quads to a mesh builder. Points are named column_row, "03_10".
class TesselateTransforms : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> edges;  // origin, far along x, far along z, opposite
    int xCount = 4, zCount = 4;
    std::vector<engine::Ref<engine::SceneObject>> allPoints;
    engine::Ref<CreateMeshFromTransforms> meshCreator;
    bool injectUVs = false;
    engine::Ref<engine::Camera> uvCamera;

    static void describe(engine::Type<TesselateTransforms>& type);
    void awake() override;

    bool EdgeName(const std::string& name) const;
    bool EdgeZ(const std::string& name) const;
    bool EdgeX(const std::string& name) const;
    bool NotCorner(int x, int z) const;
    int Index(int x, int z) const { return z + x * zCount; }
    static std::string PointName(int column, int row);

private:
    /// The inner points of the grid, each able to average its place between its neighbours.
    void addGridPoints(engine::Vector3 origin, float stepX, float stepZ);
    /// Every point's neighbours within `radius`; the points of an edge keep to it.
    void fitAverages(float radius);
    /// The grid's cells, in the order of the points sorted by name.
    void buildQuads();
};

/// Merges, at creation, every mesh below a root object into one mesh here, and hides the root.
class VVCombinedMesh : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;
    bool isBaked = false;
    bool mergeSubMeshes = true;
    bool useMatrices = true;

    static void describe(engine::Type<VVCombinedMesh>& type);
    void awake() override;
    void CombineMeshes();
};

}  // namespace Tarnwick
