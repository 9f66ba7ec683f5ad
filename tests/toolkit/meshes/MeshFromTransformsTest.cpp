/*
 * Covers the way from corner objects in the scene to a finished mesh: quads, their subdivision,
 * the combined surface, projected and injected texture coordinates, grids of points and merged
 * parts. Components are mostly added to an inactive object, given their settings and then
 * activated, since activation is when they read them. The surface is then assembled in step().
 * Mesh versions tell a frame that reassembled the surface from one that left it alone.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/meshes/CreateMeshFromTransforms.hpp"
#include "toolkit/meshes/MeshData.hpp"
#include "toolkit/meshes/TransformQuad.hpp"
#include "toolkit/meshes/UVTools.hpp"
#include "toolkit/spatial/TransformHelpers.hpp"
#include "toolkit/tweak/NetworkSettingsEncoders.hpp"

namespace Tarnwick {
namespace {

using engine::Vector2;
using engine::Vector3;

class MeshFromTransformsTest : public testing_support::WorldFixture {
protected:
    /// Corners in the x-z plane, counter-clockwise seen from above, starting at `origin`.
    TransformQuad quad(Vector3 origin = {}) {
        TransformQuad q;
        const Vector3 corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
        for (std::size_t i = 0; i < 4; ++i) {
            auto& corner = world().createObject("C" + std::to_string(i));
            corner.transform().setPosition(origin + corners[i]);
            q.verts[i] = &corner;
        }
        return q;
    }
    // Lays the quads side by side along x, each with four corner objects of its own, so neighbours
    // meet in place but share no corner object. Quads and level are set before activation.
    CreateMeshFromTransforms& builder(int quads, int subdivisionLevel) {
        auto& object = world().createObject("Surface");
        object.setActive(false);
        auto& b = object.addComponent<CreateMeshFromTransforms>();
        for (int i = 0; i < quads; ++i) b.quads.push_back(quad({static_cast<float>(i), 0, 0}));
        b.subdivisionLevel = subdivisionLevel;
        object.setActive(true);
        return b;
    }
    engine::Transform& origin() { return world().createObject("Origin").transform(); }
};

TEST_F(MeshFromTransformsTest, AQuadsIndicesNormalsAndTurnedUvs) {
    TransformQuad q = quad();
    q.rotateUvs = 90;
    q.BuildMeshQuad(origin(), 2, false, 0);
    // The 2 is a quad number, not a vertex number: 2 * 4 vertices gives the offset 8. The two
    // triangles share the diagonal from corner 1 to corner 3.
    EXPECT_EQ(q.Triangles(), (std::vector<std::uint32_t>{8, 9, 11, 11, 9, 10}));
    // The corners run counter-clockwise seen from above, and false gives a normal pointing down;
    // true, further below, turns it up.
    for (const Vector3& n : q.Normals()) EXPECT_EQ(n, (Vector3{0, -1, 0}));
    const Vector2 expected[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.Uv()[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(q.Uv()[i].y, expected[i].y, 1e-6);
    }
    q.BuildMeshQuad(origin(), 0, true, 0);
    for (const Vector3& n : q.Normals()) EXPECT_EQ(n, (Vector3{0, 1, 0}));
}

TEST_F(MeshFromTransformsTest, ACornerMovedByLessThanTheToleranceAsksNoRebuild) {
    TransformQuad q = quad();
    engine::Transform& here = origin();
    // A quad that was never built asks for a build at its first check. Later checks compare the
    // corners with those of the last build.
    q.Check(here);
    EXPECT_TRUE(q.Rebuild());
    q.BuildMeshQuad(here, 0, false, 0);
    // The step of 0.000001 survives beside 1.0 in a float, so the corner really differs and it is
    // the tolerance that keeps the quad quiet.
    q.verts[2]->transform().setPosition(Vector3{1, 0, 1} + Vector3{0.000001f, 0, 0});
    q.Check(here);
    EXPECT_FALSE(q.Rebuild());
    q.verts[2]->transform().setPosition({1, 0.5f, 1});
    q.Check(here);
    EXPECT_TRUE(q.Rebuild());
}

TEST_F(MeshFromTransformsTest, SubdividedQuadsIndexTheirOwnVerticesInTheCombinedMesh) {
    for (int level : {0, 1, 3, 4}) {
        CreateMeshFromTransforms& b = builder(3, level);
        step();
        const engine::Mesh& m = *b.mesh();
        ASSERT_FALSE(m.triangles().empty());
        // Every index stays inside the vertices of the quad that wrote it.
        const std::size_t perQuad = m.vertices().size() / 3, indicesPerQuad = m.triangles().size() / 3;
        for (std::size_t i = 0; i < m.triangles().size(); ++i) {
            // Integer division finds the quad that wrote an entry. With 4 vertices and 6 indices a
            // quad, entry 7 would belong to quad 1 and have to lie in 4 to 7; a missed offset
            // would point into quad 0.
            const std::size_t owner = i / indicesPerQuad;
            ASSERT_GE(m.triangles()[i], owner * perQuad) << level;
            ASSERT_LT(m.triangles()[i], (owner + 1) * perQuad) << level;
        }
        EXPECT_EQ(m.tangents().size(), m.vertices().size());
        EXPECT_EQ(b.getComponent<engine::MeshCollider>()->mesh.get(), &m);
    }
}

TEST_F(MeshFromTransformsTest, ASettingChangeReassemblesOnceAndAStillSurfaceNotAtAll) {
    CreateMeshFromTransforms& b = builder(2, 0);
    step();
    // Taken after the first step, which does the first assembly; an equal version later on means
    // that the mesh was not written again.
    const auto version = b.mesh()->version();
    step();
    EXPECT_EQ(b.mesh()->version(), version);
    b.worldSpaceUvsScale = 2;
    step();
    const auto changed = b.mesh()->version();
    EXPECT_NE(changed, version);
    step();
    EXPECT_EQ(b.mesh()->version(), changed);
    // Box-projected from above: the coordinate is (x, z) times the scale.
    EXPECT_EQ(b.mesh()->uv()[2], (Vector2{2, 2}));
}

TEST_F(MeshFromTransformsTest, BoxProjectionPicksTheSideFromTheFirstNormal) {
    engine::Mesh m;
    m.setVertices({{1, 0, 2}, {3, 0, 2}, {1, 0, 5}, {1, 2, 0}, {3, 2, 0}, {1, 4, 0}});
    m.setNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m.setTriangles({0, 1, 2, 3, 4, 5});
    WorldSpaceUvs::CreateBoxUvs(nullptr, m, 2);
    // With a null transform the positions are used as they stand: (1, 0, 2) faces up, so (x, z)
    // times 2 gives (2, 4).
    EXPECT_EQ(m.uv()[0], (Vector2{2, 4}));
    EXPECT_EQ(m.uv()[1], (Vector2{6, 4}));
    EXPECT_EQ(m.uv()[2], (Vector2{2, 10}));
    EXPECT_EQ(m.uv()[4], (Vector2{6, 4}));  // facing -z: (x, y)
}

TEST_F(MeshFromTransformsTest, AGridMakesItsPointsQuadsAndLocks) {
    auto& root = world().createObject("Grid");
    root.setActive(false);
    const Vector3 corners[] = {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, 0, 4}};
    std::vector<engine::Ref<engine::SceneObject>> edges;
    for (Vector3 c : corners) {
        auto& e = world().createObject("Edge", &root.transform());
        e.transform().setPosition(c);
        edges.push_back(&e);
    }
    auto& creator = root.addComponent<CreateMeshFromTransforms>();
    auto& grid = root.addComponent<TesselateTransforms>();
    grid.edges = edges;
    grid.meshCreator = &creator;
    // Activation lays out the points and hands the quads to the creator, so edges and meshCreator
    // must be set before it. The mesh itself waits for step().
    root.setActive(true);
    ASSERT_EQ(grid.allPoints.size(), 25u);
    EXPECT_EQ(root.transform().childCount(), 25u);  // 21 made, 4 given
    ASSERT_EQ(creator.quads.size(), 16u);
    std::vector<std::string> first;
    for (const auto& v : creator.quads[0].verts) first.push_back(v->name());
    // The names are made of the two grid numbers, and the quad goes round its cell rather than row
    // by row. 00_00 is one of the given corners, so these lose the name Edge.
    EXPECT_EQ(first, (std::vector<std::string>{"00_00", "00_01", "01_01", "01_00"}));
    auto locks = [&](const char* name) {
        auto* a = root.transform().find(name)->sceneObject().getComponent<AverageTransformPositions>();
        return std::tuple{a->lockPosition, a->lockX, a->lockZ};
    };
    // A border point keeps to its border: 02_00 is held in x and free in z, 04_02 the other way
    // round, and the inner 02_02 has no lock.
    EXPECT_EQ(locks("02_00"), std::tuple(true, true, false));
    EXPECT_EQ(locks("04_02"), std::tuple(true, false, true));
    EXPECT_EQ(locks("02_02"), std::tuple(false, false, false));
    auto* encoder =
        root.transform().find("02_02")->sceneObject().getComponent<NetworkSettingsTransformEncoder>();
    ASSERT_NE(encoder, nullptr);
    EXPECT_EQ(encoder->EncoderType(), "Transform");
    step();
    EXPECT_EQ(creator.mesh()->vertices().size(), 16u * 16);  // level 3: 16 vertices a quad
}

TEST_F(MeshFromTransformsTest, NeighboursAreTheEdgeCellsOnly) {
    auto& point = world().createObject("03_04");
    auto& a = point.addComponent<AverageTransformPositions>();
    // Accepts one step in one of the two numbers, or none, so the point's own name passes. 04_05
    // is a diagonal and 05_04 is two steps away; names without two numbers are refused.
    for (const char* name : {"03_05", "02_04", "03_04"}) EXPECT_TRUE(a.NeighbourName(name)) << name;
    for (const char* name : {"04_05", "05_04", "rock", "3"}) EXPECT_FALSE(a.NeighbourName(name)) << name;
}

TEST_F(MeshFromTransformsTest, InjectedCoordinatesComeByNameAndAMissingOneIsReported) {
    auto& holder = world().createObject("Sources");
    auto& s = world().createObject("A", &holder.transform()).addComponent<UVTransform>();
    auto& inject = holder.addComponent<InjectUvs>();
    EXPECT_EQ(inject.GetUvForTransform(s.transform()), (Vector2{0, 0}));  // no camera: the corner
    EXPECT_EQ(inject.uvSources.size(), 1u);
    VDebug::SetLogLevel(LogLevel::All);
    auto& other = world().createObject("B");
    inject.GetUvForTransform(other.transform());
    ASSERT_EQ(logged(engine::LogKind::error).size(), 1u);
    EXPECT_NE(logged(engine::LogKind::error)[0].text.find("Cannot find uv for transform : B"),
              std::string::npos);
}

TEST_F(MeshFromTransformsTest, ImportMaterialsGoToTheFirstGroupTheNameHolds) {
    auto& object = world().createObject("Import");
    auto& settings = object.addComponent<ImportVariables>();
    auto rock = std::make_unique<engine::Material>(), rocket = std::make_unique<engine::Material>();
    settings.materialModelList = {{"rock", rock.get()}, {"rocket", rocket.get()}};
    // Matching ignores case and looks for a part of the name. Rocket_01 holds both rock and
    // rocket, so the order of the list decides, and a longer name must stand earlier to win.
    EXPECT_EQ(settings.GetMaterial("Rocket_01"), rock.get());
    settings.excludeFromProcess = {"LOD"};
    EXPECT_FALSE(settings.processMesh("ship_lod1"));
    settings.removeDOWN = {"Floor"};
    EXPECT_TRUE(settings.removeDOWNFaces("big_floor"));
    EXPECT_FALSE(settings.removeUPFaces("big_floor"));
}

TEST_F(MeshFromTransformsTest, CombinedMeshesMergeAndHideTheirRoot) {
    auto& root = world().createObject("Parts");
    for (float x : {0.0f, 2.0f}) {
        auto& part = world().createObject("Part", &root.transform());
        part.transform().setPosition({x, 0, 0});
        auto& r = part.addComponent<engine::MeshRenderer>();
        engine::Mesh& m = NewGeneratedMesh(world());
        m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m.setTriangles({0, 1, 2});
        r.mesh = &m;
    }
    auto& merged = world().createObject("Merged");
    merged.setActive(false);
    auto& combined = merged.addComponent<VVCombinedMesh>();
    combined.root = &root;
    merged.setActive(true);
    EXPECT_FALSE(root.isActive());
    const engine::Mesh& m = *merged.getComponent<engine::MeshRenderer>()->mesh;
    ASSERT_EQ(m.vertices().size(), 6u);
    // Vertex 4 is the second vertex of the second part, (1, 0, 0) moved by that part's x of 2.
    // Vertices are appended, so the counts add up: 3 + 3 = 6.
    EXPECT_EQ(m.vertices()[4], (Vector3{3, 0, 0}));
}

}  // namespace
}  // namespace Tarnwick
