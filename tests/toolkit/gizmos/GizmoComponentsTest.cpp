/*
 * Draws gizmo components into a recording sink and checks the shapes that arrive. Each test builds
 * a few objects, asks the world to draw, and counts or measures the recorded lines and spheres.
 * Playing is off from the constructor on, and a test that steps the world turns it off again
 * before drawing. Where two drawings are compared by count, the sink is emptied between them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/RecordingGizmoSink.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/gizmos/GizmoComponents.hpp"
#include "toolkit/meshes/MeshData.hpp"

namespace Tarnwick {
namespace {

using Kind = testing_support::RecordingGizmoSink::Kind;
using engine::Vector3;

class GizmoComponentsTest : public testing_support::WorldFixture {
protected:
    GizmoComponentsTest() { world().setPlaying(false); }  // gizmos draw only outside play
    testing_support::RecordingGizmoSink sink;
};

TEST_F(GizmoComponentsTest, AnAxisMarkerDrawsOnlyForTheSelectedObjectByDefault) {
    auto& marker = world().createObject("Point").addComponent<DrawAxisGizmo>();
    world().drawGizmos();
    EXPECT_TRUE(sink.shapes.empty());
    // Called directly to stand for a selection, as the world's own drawing has just left this
    // marker out.
    marker.DrawGizmosSelected();
    ASSERT_EQ(sink.of(Kind::sphere).size(), 1u);
    EXPECT_FLOAT_EQ(sink.of(Kind::sphere)[0].radius, 0.4f);
    ASSERT_EQ(sink.lines().size(), 3u);
    for (const auto& line : sink.lines()) EXPECT_NEAR(Vector3::distance(line.a, line.b), 0.4f, 1e-6);
}

TEST_F(GizmoComponentsTest, BonesLinkEachChildToItsParentButNotTheRoot) {
    auto& root = world().createObject("Root");
    auto& child = world().createObject("Child", &root.transform());
    world().createObject("Grandchild", &child.transform()).transform().setLocalPosition({0, 1, 0});
    root.addComponent<DrawBoneGizmo>();
    step();
    // Set again after the step, so the drawing happens outside play whatever state the step left.
    world().setPlaying(false);
    world().drawGizmos();
    // Root, child and grandchild give three lines each, and the two parent links add one each: 11
    // in all.
    EXPECT_EQ(sink.lines().size(), 3u * 3 + 2);
    EXPECT_EQ(sink.lines().back().b, child.transform().position());
}

TEST_F(GizmoComponentsTest, TheBoundsAlwaysHoldTheOriginAndFitACollider) {
    auto& object = world().createObject("Rock");
    object.transform().setPosition({6, 0, 0});
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    engine::Mesh& mesh = NewGeneratedMesh(world());
    mesh.setVertices({{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setTriangles({0, 1, 2});
    mesh.recalculateBounds();
    renderer.mesh = &mesh;
    auto& bounds = object.addComponent<DrawBoundsGizmo>();
    bounds.Encapsulate(renderer);
    // Adding the same renderer twice must leave one entry.
    bounds.Encapsulate(renderer);
    EXPECT_EQ(bounds.renderers.size(), 1u);
    auto& box = object.addComponent<engine::BoxCollider>();
    // Set before the step, because the step is what fits the box to the bounds.
    bounds.target = &box;
    step();
    // The mesh spans x from -1 to 1 and the object stands at 6, so it covers 5 to 7. Taking in the
    // origin stretches that to 0 to 7, hence a size of 7.
    EXPECT_NEAR(bounds.bound.min().x, 0, 1e-6);
    EXPECT_NEAR(bounds.bound.max().x, 7, 1e-6);
    EXPECT_NEAR(box.size().x, 7, 1e-6);
}

TEST_F(GizmoComponentsTest, DotsJoinInOrderAndASingleDotOnlySetsTheColour) {
    auto& a = world().createObject("A");
    auto& dots = a.addComponent<ConnectTheDotsGizmo>();
    // One dot has no partner, so no line is drawn.
    dots.dots = {&a};
    world().drawGizmos();
    EXPECT_TRUE(sink.lines().empty());
    auto& b = world().createObject("B");
    b.transform().setPosition({1, 0, 0});
    dots.dots.push_back(&b);
    world().drawGizmos();
    ASSERT_EQ(sink.lines().size(), 1u);
    EXPECT_EQ(sink.lines()[0].color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(GizmoComponentsTest, AnEmptyParentShowsACrossOrAnArrow) {
    auto& parent = world().createObject("Holder").addComponent<Invisiparent>();
    world().drawGizmos();
    EXPECT_EQ(sink.lines().size(), 3u);
    // Emptied so that the seven lines below are the arrow's alone.
    sink.clear();
    parent.drawsArrow = true;
    world().drawGizmos();
    EXPECT_EQ(sink.lines().size(), 7u);
}

}  // namespace
}  // namespace Tarnwick
