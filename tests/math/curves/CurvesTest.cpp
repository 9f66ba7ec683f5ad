/*
 * Covers curves at three levels: single value curves with their combiners, keyframed 3D paths, and
 * components that build paths from scene objects or record a moving one. The first group is
 * evaluated directly, while the component tests step the world because keys and samples are
 * rebuilt during a frame. Most expected values come from flat or evenly spaced input, so they can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "math/curves/Curve3D.hpp"
#include "math/curves/Curve3DTransform.hpp"
#include "math/curves/CurveCombiner.hpp"
#include "math/curves/CurveCombiner3D.hpp"
#include "math/curves/CurveFromMovingTransform.hpp"
#include "math/curves/LineRendererFromCurve3DTransform.hpp"
#include "support/WorldFixture.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

CurveStructure constant(float value) {
    CurveStructure c;
    // Both ends hold the same value, so results do not depend on the time asked for and the tests
    // isolate the combining step.
    c.curve = engine::AnimationCurve::constant(0, 1, value);
    return c;
}

TEST(CurveCombiner, ProductsSumsAndBlends) {
    CurveCombiner none;
    // With no curves the product is 0, not the usual empty product of 1.
    EXPECT_EQ(none.EvaluateMultipy(0.3f), 0);
    EXPECT_EQ(none.EvaluateAddition(0.3f), 0);
    EXPECT_EQ(none.EvaluateLerped(0.3f, 0.5f), 0);
    CurveCombiner two;
    two.curves = {constant(2), constant(3)};
    EXPECT_FLOAT_EQ(two.EvaluateMultipy(0.5f), 6);
    EXPECT_FLOAT_EQ(two.EvaluateAddition(0.5f), 5);
    two.curves = {constant(0), constant(4)};
    // The second argument is the blend weight: 0 + 0.25 * 4 = 1. A weight of 3 is held to 1 in the
    // next check and gives 4.
    EXPECT_FLOAT_EQ(two.EvaluateLerped(0.7f, 0.25f), 1);
    EXPECT_FLOAT_EQ(two.EvaluateLerped(0.7f, 3), 4);
    two.curves[1].invert = true;
    EXPECT_FLOAT_EQ(two.curves[1].Evaluate(0.5f), -4);
}

TEST(CurveStructure, KeysDriftAlongTime) {
    CurveStructure c;
    c.Add(1, 0);
    c.Add(2, 1);
    c.animationSpeed = 1;
    // Updating moves the keys themselves by speed * time, 1 * 0.5, and leaves their values alone.
    c.Update(0.5f);
    EXPECT_FLOAT_EQ(c.curve.keys()[0].time, 0.5f);
    EXPECT_FLOAT_EQ(c.curve.keys()[1].time, 1.5f);
}

TEST(CurveCombiner3D, TrimmingByTime) {
    CurveCombiner3D curve;
    EXPECT_EQ(curve.Duration(), 0);
    // An empty path reports a distance of 1, not 0, so the distance cannot be used to test for
    // emptiness.
    EXPECT_EQ(curve.Distance(), 1);
    for (float t : {0.f, 2.f, 4.f, 6.f, 8.f}) curve.Add({t, -t, 2 * t}, t);
    // The time counts back from the newest key: 8 - 5 = 3, and index 1, at time 2, is the last key
    // before that. Reaching back 20 goes past the start and gives 0.
    EXPECT_EQ(CurveCombiner3D::GetFrameIndexAtTime(curve.x.keys(), 5), 1);
    EXPECT_EQ(CurveCombiner3D::GetFrameIndexAtTime(curve.x.keys(), 20), 0);
    // The keys at 0 and 2 fall before the cut at 3 and go, leaving 4, 6 and 8. The three axes have
    // to be trimmed together, or their keys would no longer line up.
    curve.LimitByTime(5);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.GetFrame(0).time, 4);
    EXPECT_EQ(curve.GetFrame(0).value, (Vector3{4, -4, 8}));
    EXPECT_EQ(curve.z.length(), 3);
    CurveCombiner3D recent;
    recent.Add({}, 6), recent.Add({}, 8);
    // The two keys span 2, less than the limit of 5, so nothing is dropped.
    recent.LimitByTime(5);
    EXPECT_EQ(recent.Length(), 2);
    EXPECT_EQ(CurveCombiner3D::GetFrameIndexAtTime({}, 1), 0);
}

class CurveComponentsTest : public testing_support::WorldFixture {
protected:
    // Returns references and not positions, so a test can move a dot later and see whether the
    // curve follows.
    std::vector<engine::Ref<engine::SceneObject>> dots(std::vector<Vector3> at) {
        std::vector<engine::Ref<engine::SceneObject>> made;
        for (Vector3 p : at) {
            engine::SceneObject& dot = world().createObject("Dot");
            dot.transform().setPosition(p);
            made.emplace_back(&dot);
        }
        return made;
    }
};

TEST_F(CurveComponentsTest, ATransformCurvePassesThroughItsTransforms) {
    engine::SceneObject& holder = world().createObject("Curve");
    auto& curve = holder.addComponent<Curve3DTransform>();
    curve.positions = dots({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    step();
    EXPECT_EQ(curve.GetVector3AtTime(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(curve.GetVector3AtTime(0.5f), (Vector3{1, 0, 0}));
    EXPECT_EQ(curve.GetVector3AtTime(1), (Vector3{2, 0, 0}));
    // Four subdivisions need five points, because both ends are included.
    EXPECT_EQ(curve.GetVector3List(4).size(), 5u);
    EXPECT_FALSE(curve.wasDirty);
    curve.positions[1]->transform().setPosition({1, 3, 0});
    step();
    // A moved transform raises both flags for one frame, and the next frame without a move clears
    // them.
    EXPECT_TRUE(curve.dirty && curve.wasDirty);
    EXPECT_EQ(curve.GetVector3AtTime(0.5f), (Vector3{1, 3, 0}));
    step();
    EXPECT_FALSE(curve.dirty || curve.wasDirty);
}

TEST_F(CurveComponentsTest, ALoopEndsWhereItStartsAndFollowsMoves) {
    engine::SceneObject& holder = world().createObject("Loop");
    auto& curve = holder.addComponent<Curve3DTransform>();
    curve.loop = true;
    curve.positions = dots({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    step();
    // Four points are spaced 0.25 apart, a fifth key repeats the first at time 1, and one more key
    // on either side, at -0.25 and 1.25, carries the curve past the seam.
    ASSERT_EQ(curve.xKeys.size(), 7u);
    EXPECT_FLOAT_EQ(curve.xKeys.front().time, -0.25f);
    EXPECT_FLOAT_EQ(curve.xKeys.back().time, 1.25f);
    EXPECT_EQ(curve.GetVector3AtTime(0), curve.GetVector3AtTime(1));
    // The first point is also the closing one, so moving it must update the key at time 1 as well.
    curve.positions[0]->transform().setPosition({-1, 0, 0});
    step();
    EXPECT_EQ(curve.GetVector3AtTime(1), (Vector3{-1, 0, 0}));
    // Loops too short to have distinct neighbours; the test merely requires that they get through
    // two frames.
    for (int n : {0, 1, 2}) {
        auto& small = world().createObject("Small").addComponent<Curve3DTransform>();
        small.loop = true;
        small.positions = dots(std::vector<Vector3>(static_cast<std::size_t>(n), Vector3{1, 1, 1}));
    }
    step(2);
}

TEST_F(CurveComponentsTest, RecordedPathsAndLines) {
    engine::SceneObject& mover = world().createObject("Mover");
    mover.transform().setPosition({3, 4, 5});
    auto& recorder = mover.addComponent<CurveFromMovingTransform>();
    step();
    // The history is filled with the starting position, so a recorder that has not moved yet has
    // no stray points at the origin.
    ASSERT_EQ(recorder.points.size(), 20u);
    for (Vector3 p : recorder.points) EXPECT_EQ(p, (Vector3{3, 4, 5}));
    recorder.TrackPositions(false);
    EXPECT_EQ(recorder.curve.Length(), 0);

    engine::SceneObject& drawn = world().createObject("Drawn");
    // Kept inactive until points, line and subdivision level are set, so that starting up already
    // sees them. Eight subdivisions then give nine line positions.
    drawn.setActive(false);
    auto& curve = drawn.addComponent<Curve3DTransform>();
    curve.positions = dots({{0, 0, 0}, {0, 2, 0}});
    auto& line = drawn.addComponent<engine::LineRenderer>();
    drawn.addComponent<LineRendererFromCurve3DTransform>().subdivisionLevel = 8;
    drawn.setActive(true);
    step();
    ASSERT_EQ(line.positions.size(), 9u);
    EXPECT_EQ(line.positions.back(), (Vector3{0, 2, 0}));
}

TEST_F(CurveComponentsTest, ACurveOfCombinersCachesItsSamples) {
    engine::SceneObject& holder = world().createObject("Curve3D");
    auto& curve = holder.addComponent<Curve3D>();
    curve.x.curves = {constant(1)};
    curve.y.curves = {constant(2)};
    curve.z.curves = {constant(3)};
    curve.curveScale = {2, 2, 2};
    // The cache starts too long here and is cut to 50 in the frame; further down it starts too
    // short, at 30, and is grown to 40. Both mismatches have to be corrected.
    curve.cachedPoints.assign(60, {});
    step();
    ASSERT_EQ(curve.cachedPoints.size(), 50u);
    // The combined values 1, 2 and 3 are multiplied by the scale of 2 on each axis.
    EXPECT_EQ(curve.cachedPoints[10], (Vector3{2, 4, 6}));
    curve.points = 40;
    curve.cachedPoints.assign(30, {});
    curve.ResetCachePoints();
    EXPECT_EQ(curve.cachedPoints.size(), 40u);
}

}  // namespace
}  // namespace Tarnwick
