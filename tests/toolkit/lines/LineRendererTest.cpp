/*
 * Checks the geometry and the life cycle of VVLineRenderer ribbons, of the disc renderer and of
 * the feeders that supply points. A test hands over points, lets the mesh be rebuilt either within
 * the call or in a later step(), and reads vertices, colours and texture coordinates back. Point
 * lists are shared with the caller, so both sides see later changes. Mesh versions show whether a
 * frame wrote to the mesh or left it alone.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/curves/Curve3DTransform.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/lines/LineFeeders.hpp"
#include "toolkit/lines/VVLineRenderer.hpp"

namespace Tarnwick {
namespace {

using engine::Color;
using engine::Vector3;

SharedLine line(std::vector<Vector3> points) {
    return std::make_shared<std::vector<Vector3>>(std::move(points));
}

class LineRendererTest : public testing_support::WorldFixture {
protected:
    // Adds the renderer while the object is inactive, so alignment, width and colours are set
    // before activation. The width curve is a flat 0.5 and counts to each side, so the ribbon is 1
    // unit wide.
    VVLineRenderer& ribbon(VVLineRenderer::Alignment alignment = VVLineRenderer::Alignment::UP) {
        auto& object = world().createObject("Ribbon");
        object.setActive(false);
        auto& r = object.addComponent<VVLineRenderer>();
        r.alignment = alignment;
        r.lineWidth = engine::AnimationCurve::constant(0, 1, 0.5f);
        r.startVertColor = Color{1, 0, 0, 1};
        r.endVertColor = Color{0, 0, 1, 1};
        object.setActive(true);
        return r;
    }
};

TEST_F(LineRendererTest, TwoPointsMakeOneFullWidthQuad) {
    VVLineRenderer& r = ribbon();
    // Passing true rebuilds the mesh within the call; the tests that pass false or two side lists
    // run step() before they read the mesh.
    r.SetPositions(line({{0, 0, 0}, {0, 0, 2}}), true);
    const engine::Mesh& m = *r.mesh;
    ASSERT_EQ(m.vertices().size(), 4u);
    // Each point gives a pair of vertices, 0 and 1 for the first, 2 and 3 for the second; the two
    // triangles share the diagonal 1-2.
    EXPECT_EQ(m.triangles(), (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));
    // Backward direction (0, 0, -1) crossed with UP's (0, -1, 0) points along -x: half-width 0.5 each side.
    EXPECT_EQ(m.vertices()[0], (Vector3{-0.5f, 0, 0}));
    EXPECT_EQ(m.vertices()[3], (Vector3{0.5f, 0, 2}));
    EXPECT_EQ(m.colors()[0], r.endVertColor);
    EXPECT_EQ(m.colors()[3], r.startVertColor);
    EXPECT_EQ(m.uv()[3], (engine::Vector2{1, 1}));
    EXPECT_FALSE(r.dirty);
}

TEST_F(LineRendererTest, ShortInputLeavesTheMeshAndClosedLoopsWeldTheirEnds) {
    VVLineRenderer& r = ribbon();
    r.SetPositions(line({{0, 0, 0}, {0, 0, 2}}), true);
    r.SetPositions(line({{5, 5, 5}}), true);
    EXPECT_EQ(r.mesh->vertices().size(), 4u);
    // Two points with an empty second list are turned down too. Had this line along x been built,
    // its width would run along z and vertex 0 would have x 0, not -0.5.
    r.RebuildTrailGeometry(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, std::vector<Vector3>{});
    EXPECT_EQ(r.mesh->vertices()[0], (Vector3{-0.5f, 0, 0}));

    r.closeLineLoop = true;
    r.SetPositions(line({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 0}}), true);
    const auto& v = r.mesh->vertices();
    ASSERT_EQ(v.size(), 8u);
    // The first and last points coincide, so the pair 6 and 7 must equal the pair 0 and 1; with
    // separate end directions the corner would gape.
    EXPECT_EQ(v[0], v[6]);
    EXPECT_EQ(v[1], v[7]);
    for (std::uint32_t i : r.mesh->triangles()) EXPECT_LT(i, v.size());
}

TEST_F(LineRendererTest, DegenerateLinesGiveFiniteMeshes) {
    VVLineRenderer& r = ribbon(VVLineRenderer::Alignment::CAMERA);  // no camera in this world
    const std::vector<std::vector<Vector3>> lines = {
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},  // no length at all
        {{0, 0, 0}, {0, -5, 0}},            // along the view
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},  // doubling back
    };
    for (const auto& points : lines) {
        r.SetPositions(line(points), true);
        // No point is dropped, not even a repeated one: three equal points still give 6 vertices.
        ASSERT_EQ(r.mesh->vertices().size(), 2 * points.size());
        for (const Vector3& v : r.mesh->vertices()) EXPECT_TRUE(std::isfinite(v.x + v.y + v.z));
        for (const auto& uv : r.mesh->uv()) EXPECT_TRUE(std::isfinite(uv.x));
    }
}

TEST_F(LineRendererTest, SidesShareTheCallersListsAndTheCentreLineIsCut) {
    VVLineRenderer& r = ribbon();
    // Six old points, more than the new line needs, show that the centre line is shortened. The
    // sides hold 5 and 3 points and the shorter one sets the length: 3 midpoints, with x = (0 + 2)
    // / 2 = 1.
    r.rawLine->assign(6, Vector3{9, 9, 9});
    SharedLine leftSide = line({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}});
    SharedLine rightSide = line({{2, 0, 0}, {2, 0, 1}, {2, 0, 2}});
    r.SetPositions(leftSide, rightSide);
    EXPECT_EQ(*r.rawLine, (std::vector<Vector3>{{1, 0, 0}, {1, 0, 1}, {1, 0, 2}}));
    r.ComputeLeftRightSide(false);
    step();
    EXPECT_EQ(r.mesh->vertices().size(), 6u);
    EXPECT_EQ(r.mesh->vertices()[1], (Vector3{2, 0, 0}));
    // The renderer reads the caller's list again, and Clear empties it.
    rightSide->push_back({2, 0, 3});
    // A push into the shared list cannot tell the renderer anything, so the flag is set by hand; 4
    // points on the shorter side now give 8 vertices.
    r.dirty = true;
    step();
    EXPECT_EQ(r.mesh->vertices().size(), 8u);
    r.Clear();
    EXPECT_TRUE(leftSide->empty());
    step();
    EXPECT_TRUE(r.mesh->vertices().empty());
}

TEST_F(LineRendererTest, AnAlphaFadeRunsOverRebuildingFramesThenRemovesTheObject) {
    VVLineRenderer& r = ribbon();
    r.rollupStyle = VVLineRenderer::RollupStyle::ColorAlphaFade;
    r.constantUpdate = true;
    r.killingTime = 0.5f;
    r.SetPositions(line({{0, 0, 0}, {0, 0, 1}}), false);
    r.KillMe();
    step();
    EXPECT_FLOAT_EQ(r.mesh->colors()[0].a, 1);
    // This handle turns false when the object is destroyed; r itself must not be used from then
    // on.
    engine::Ref<engine::SceneObject> object = r.objectRef();
    float last = 1;
    for (int frame = 0; frame < 40 && object; ++frame) {
        // Alpha is read before the frame runs, because step() may destroy the object. The cap of
        // 40 frames ends the loop if the object never goes.
        last = r.mesh->colors()[0].a;
        step();
    }
    EXPECT_FALSE(object);
    EXPECT_LT(last, 0.1f);
}

TEST_F(LineRendererTest, EachRollupStyleShiftsOnlyByTheLatestFadeStep) {
    using Style = VVLineRenderer::RollupStyle;
    struct Case {
        Style style;
        float firstU;  // the first point's u after the first fading rebuild (0 without a shift)
        float firstX;  // its first vertex's x (the ribbon runs along z, half a unit each side)
    };
    // The first fading rebuild steps from 0 to a full fade amount of 1: a step of -1.
    for (const Case& c : {Case{Style::ScaledUVFront, -1, -0.5f}, Case{Style::ScaledUVBack, 1, -0.5f},
                          Case{Style::VertexTransitonFront, 0, -1.5f}, Case{Style::VertexScaleIn, 0, -1.5f},
                          Case{Style::VertexTransitonBack, 0, -0.5f}}) {
        // Each style gets a new ribbon, because the fade state lives in the renderer and one case
        // would otherwise start where the last one ended.
        VVLineRenderer& r = ribbon();
        r.rollupStyle = c.style;
        r.EndCurrentTrail();
        r.SetPositions(line({{0, 0, 0}, {0, 0, 2}}), true);
        EXPECT_FLOAT_EQ(r.amountDelta, -1) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(r.mesh->uv()[0].x, c.firstU) << static_cast<int>(c.style);
        // The step of -1 takes x from -0.5 to -1.5 for VertexTransitonFront and VertexScaleIn,
        // while VertexTransitonBack leaves the first vertex in place.
        EXPECT_FLOAT_EQ(r.mesh->vertices()[0].x, c.firstX) << static_cast<int>(c.style);
        // A second rebuild with no time gone shifts by nothing: the shifts do not add up.
        r.SetPositions(line({{0, 0, 0}, {0, 0, 2}}), true);
        EXPECT_FLOAT_EQ(r.mesh->uv()[0].x, 0) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(r.mesh->vertices()[0].x, -0.5f) << static_cast<int>(c.style);
    }
}

TEST_F(LineRendererTest, ACameraFacingRibbonLiesAcrossTheView) {
    auto& eye = world().createObject("Eye");
    eye.transform().setPosition({0, 10, 0});
    VVLineRenderer& r = ribbon(VVLineRenderer::Alignment::CAMERA);
    r.cam = nullptr;
    auto& camera = eye.addComponent<engine::Camera>();
    r.cam = &camera;
    r.SetPositions(line({{0, 0, 0}, {0, 0, 4}}), true);
    // Seen from the eye, the first point lies along y and the line runs along z, so the width must
    // fall along x. The abs below leaves open which side comes first.
    for (const Vector3& v : r.mesh->vertices()) EXPECT_NEAR(v.y, 0, 1e-6);
    EXPECT_NEAR(std::abs(r.mesh->vertices()[0].x), 0.5f, 1e-6);
}

TEST_F(LineRendererTest, ADiscHasItsSegmentsAndIgnoresTheSameRadius) {
    auto& object = world().createObject("Disc");
    auto& disc = object.addComponent<VVCircleRenderer>();
    ASSERT_TRUE(disc.mesh);
    // One centre and 40 rim vertices, with 40 triangles of 3 indices. Radius 2 gives 49 vertices,
    // so 48 segments: the count grows with the radius, but not in proportion.
    EXPECT_EQ(disc.mesh->vertices().size(), 41u);
    EXPECT_EQ(disc.mesh->triangles().size(), 120u);
    const auto version = disc.mesh->version();
    disc.SetRadius(1);
    step();
    EXPECT_EQ(disc.mesh->version(), version);
    disc.SetRadius(2);
    step();
    EXPECT_EQ(disc.mesh->vertices().size(), 49u);
    EXPECT_NEAR(disc.mesh->bounds().extents.x, 2, 1e-5);
}

TEST_F(LineRendererTest, TwoCurvesFeedTheSidesOnlyInFramesInWhichOneMoved) {
    auto curve = [&](const char* name, float z) -> Curve3DTransform& {
        auto& object = world().createObject(name);
        object.setActive(false);
        for (float x : {0.0f, 4.0f})
            world().createObject("P", &object.transform()).transform().setPosition({x, 0, z});
        auto& c = object.addComponent<Curve3DTransform>();
        c.useChildren = true;
        object.setActive(true);
        return c;
    };
    Curve3DTransform& left = curve("Left", 0);
    Curve3DTransform& right = curve("Right", 1);
    VVLineRenderer& r = ribbon();
    r.ComputeLeftRightSide(false);
    auto& feeder = r.sceneObject().addComponent<VVLineRendererFromMultiCurve3DTransform>();
    feeder.left = &left;
    feeder.right = &right;
    feeder.vvlineRenderer = &r;
    feeder.subdivisionLevel = 4;
    step(2);
    right.transform().child(1).setPosition({4, 0, 3});
    step(2);
    // Level 4 cuts each two-point curve into 4 spans, which makes 5 points a side and 10 vertices.
    ASSERT_EQ(r.mesh->vertices().size(), 10u);
    const auto version = r.mesh->version();
    step(3);
    EXPECT_EQ(r.mesh->version(), version);  // nothing moved: the ribbon is left alone
    left.transform().child(0).setPosition({0, 0, -1});
    step(2);
    EXPECT_NE(r.mesh->version(), version);
}

TEST_F(LineRendererTest, MovingPointsKeepAnEngineLineOfExactlyTwoPoints) {
    auto& left = world().createObject("Left");
    auto& right = world().createObject("Right");
    right.transform().setPosition({3, 0, 0});
    auto& object = world().createObject("Line");
    object.setActive(false);
    auto& engineLine = object.addComponent<engine::LineRenderer>();
    auto& feeder = object.addComponent<VVLineRendererFromMovingPoints>();
    feeder.lineRenderer = &engineLine;
    feeder.movingTransformLeft = &left;
    feeder.movingTransformRight = &right;
    object.setActive(true);
    step();
    left.transform().setPosition({0, 2, 0});
    step();
    // Two frames have run, so a feeder that appended its points would hold four by now.
    EXPECT_EQ(engineLine.positions, (std::vector<Vector3>{{0, 2, 0}, {3, 0, 0}}));
}

}  // namespace
}  // namespace Tarnwick
