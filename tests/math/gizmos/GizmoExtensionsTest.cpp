/*
 * Checks the gizmo drawing helpers through the shapes they leave in a recording sink. Most tests
 * draw something, then count the recorded lines, look at how far they reach or check that they
 * join into a loop. Shapes pile up in the sink until it is cleared, so a test that draws several
 * things clears it in between.
 */
#include "math/gizmos/GizmoExtensions.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "math/gizmos/GizmoLine.hpp"
#include "math/shapes/VVRect.hpp"
#include "support/RecordingGizmoSink.hpp"
#include "support/WorldFixture.hpp"

namespace Tarnwick {
namespace {

using engine::Quaternion;
using engine::Vector3;
using testing_support::RecordingGizmoSink;

class GizmoExtensionsTest : public testing_support::WorldFixture {
protected:
    RecordingGizmoSink sink;

    /// The largest |x| and |z| reached by the recorded lines.
    Vector3 reach() const {
        // Each axis takes its own maximum, so the result may mix coordinates of different points.
        // Taking absolute values drops the sign, which makes it a half extent for shapes centred
        // on the origin.
        Vector3 r;
        for (const auto& line : sink.lines())
            for (Vector3 p : {line.a, line.b})
                r = Vector3::max(r, {std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        return r;
    }
    // Each line must end where the next begins, with the last wrapping round to the first. An
    // empty recording counts as not closed, so a helper that draws nothing cannot pass.
    bool closed() const {
        auto lines = sink.lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!(lines[i].b == lines[(i + 1) % lines.size()].a)) return false;
        return !lines.empty();
    }
};

TEST_F(GizmoExtensionsTest, NothingDrawsWithoutASink) {
    world().setGizmos(nullptr);
    GizmoExtensions::DrawCross(Vector3{}, 1);
    GizmoExtensions::DrawWireCapsule({}, 1, {0, 0, 1}, 1);
    world().setGizmos(&sink);
    EXPECT_TRUE(sink.shapes.empty());
}

TEST_F(GizmoExtensionsTest, OutlinesScaleTwiceForTrianglesAndArrowsOnceForSquaresAndBlocks) {
    struct Case {
        // All four helpers share this signature, which lets one loop run them through plain
        // function pointers.
        void (*draw)(Vector3, Quaternion, float);
        float tableReach;  // the table's largest coordinate
        // A size applied twice gives 2 * 2 = 4, and one applied once gives 2. A table reach of 0.5
        // thus becomes 2 for triangles and arrows but 1 for squares and blocks.
        float factor;      // at s = 2
    };
    for (Case c : {Case{GizmoExtensions::DrawTriangle, 0.5f, 4}, Case{GizmoExtensions::DrawArrow, 0.5f, 4},
                   Case{GizmoExtensions::DrawSquare, 0.5f, 2}, Case{GizmoExtensions::DrawBlock, 0.5f, 2}}) {
        sink.clear();
        c.draw({}, Quaternion::identity(), 2);
        EXPECT_TRUE(closed());
        Vector3 r = reach();
        EXPECT_FLOAT_EQ(std::max({r.x, r.y, r.z}), c.tableReach * c.factor);
    }
}

TEST_F(GizmoExtensionsTest, DashedLinesShortenTheDashToFitAWholeNumber) {
    // 10 / 3 rounds up to 4 parts of 2.5. The gap keeps the full 3, so the second dash starts at
    // 2.5 + 3 = 5.5, and a third would start at 11, past the end.
    GizmoExtensions::DrawDashedLine({0, 0, 0}, {10, 0, 0}, 3, 0);
    auto lines = sink.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].a, (Vector3{0, 0, 0}));
    EXPECT_EQ(lines[0].b, (Vector3{2.5f, 0, 0}));
    EXPECT_EQ(lines[1].a, (Vector3{5.5f, 0, 0}));
    sink.clear();
    // A line shorter than one dash is still drawn, as a single dash.
    GizmoExtensions::DrawDashedLine({0, 0, 0}, {1, 0, 0}, 3, 0);
    EXPECT_EQ(sink.lines().size(), 1u);
}

TEST_F(GizmoExtensionsTest, DegenerateDashesEndAtOnce) {
    // None of these lengths can move a dash forward, so a loop that relied on progress alone would
    // never end. The bound allows one line on average for each of the three calls.
    for (float length : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        GizmoExtensions::DrawDashedLine({0, 0, 0}, {10, 0, 0}, length, 0);
    EXPECT_LE(sink.lines().size(), 3u);
}

TEST_F(GizmoExtensionsTest, PolygonsCloseWithTheirCount) {
    GizmoExtensions::DrawWireCircle({1, 2, 3}, 2);
    EXPECT_EQ(sink.lines().size(), 8u);
    EXPECT_TRUE(closed());
    sink.clear();
    GizmoExtensions::DrawWireCircleXZ({}, 1);
    EXPECT_EQ(sink.lines().size(), 24u);
    EXPECT_TRUE(closed());
    sink.clear();
    // A zero radius records nothing at all, whereas the zero-sized cross in the next test still
    // records its three lines.
    GizmoExtensions::DrawWireCircle({}, 0);
    EXPECT_TRUE(sink.shapes.empty());
}

TEST_F(GizmoExtensionsTest, CrossesAxesPolylinesAndBoxes) {
    GizmoExtensions::DrawCross(Vector3{1, 1, 1}, 0);
    EXPECT_EQ(sink.lines().size(), 3u);
    sink.clear();
    // One point has no neighbour to join to, so it draws nothing, just like a null array.
    std::vector<Vector3> one{{0, 0, 0}};
    GizmoExtensions::DrawLineArray(one);
    GizmoExtensions::DrawLineArray(nullptr);
    EXPECT_TRUE(sink.shapes.empty());
    // The second argument is the full size, so the box reaches half of it on each axis: (1, 2, 3).
    GizmoExtensions::DrawBounds(engine::Bounds({0, 0, 0}, {2, 4, 6}));
    EXPECT_EQ(sink.lines().size(), 12u);
    EXPECT_EQ(reach(), (Vector3{1, 2, 3}));
    sink.clear();
    engine::SceneObject& object = world().createObject("Axis");
    GizmoExtensions::DrawAxis(object.transform(), 2);
    ASSERT_EQ(sink.lines().size(), 3u);
    // The order is fixed here: the forward axis comes first, and red is the colour still set after
    // the last line.
    EXPECT_EQ(sink.lines()[0].b, (Vector3{0, 0, 2}));
    EXPECT_EQ(sink.color(), engine::Color::red());
}

TEST_F(GizmoExtensionsTest, CapsulesThroughTheOriginHaveNoWidth) {
    GizmoExtensions::DrawWireCapsule({0, 0, 0}, 1, {0, 0, 5}, 2);
    EXPECT_EQ(sink.of(RecordingGizmoSink::Kind::sphere).size(), 2u);
    for (const auto& line : sink.lines()) EXPECT_EQ(line.a, (Vector3{0, 0, 0}));
    sink.clear();
    // Moved off the origin, the side lines are offset by the radius. Only lines count in reach(),
    // so the 1 in y comes from them and not from the spheres.
    GizmoExtensions::DrawWireCapsule({1, 0, 0}, 1, {1, 0, 5}, 1);
    EXPECT_EQ(reach().y, 1);
}

TEST_F(GizmoExtensionsTest, CircleArraysRingTheCollider) {
    engine::SceneObject& object = world().createObject("Ringed");
    // A box of size 2 reaches 1 from its centre, and the limit of 1.1 below leaves the arrows 0.1
    // beyond that.
    object.addComponent<engine::BoxCollider>().setSize({2, 2, 2});
    GizmoExtensions::DrawCircleArray(object.transform(), 0.1f, 0, 4, true);
    // Four arrows of seven lines, or five when the sum of steps stays below a full turn.
    EXPECT_GE(sink.lines().size(), 28u);
    EXPECT_LE(reach().x, 1.1f);
    sink.clear();
    // Without a collider there is nothing to measure the ring from, so no shape appears.
    engine::SceneObject& bare = world().createObject("Bare");
    GizmoExtensions::DrawCircleArray(bare.transform(), 1, 0, 4, true);
    EXPECT_TRUE(sink.shapes.empty());
}

TEST_F(GizmoExtensionsTest, RectanglesAndLinesOfTransforms) {
    VVRect rect(0, 0, 2, 2, 0);
    GizmoExtensions::DrawVVRect(rect);
    EXPECT_EQ(sink.lines().size(), 4u);
    EXPECT_TRUE(closed());
    sink.clear();
    engine::SceneObject& holder = world().createObject("Line");
    auto& gizmoLine = holder.addComponent<GizmoLine>();
    for (float x : {0.0f, 1.0f, 2.0f}) {
        engine::SceneObject& dot = world().createObject("Dot");
        dot.transform().setPosition({x, 0, 0});
        gizmoLine.transforms.emplace_back(&dot);
    }
    // Called directly rather than through a world step. Three transforms give two lines, since
    // each joins a neighbouring pair and the path is not closed.
    gizmoLine.onDrawGizmos();
    EXPECT_EQ(sink.lines().size(), 2u);
}

}  // namespace
}  // namespace Tarnwick
