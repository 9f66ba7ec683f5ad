/*
 * Checks box and sphere volumes: closest points, containment of points, lines and other volumes,
 * and the components that fit a camera to a volume or spawn objects inside it. A small factory in
 * the fixture places a volume and refreshes its bounds at once, so geometry can be queried without
 * a frame. Later moves reach the stored bounds when the world steps, which is why some tests step
 * and others do not.
 */
#include "math/bounds/VVBounds.hpp"

#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/containers/SpatialType.hpp"
#include "math/bounds/VVBoundsFitters.hpp"
#include "math/lines/VVLine3D.hpp"
#include "support/RecordingGizmoSink.hpp"
#include "support/WorldFixture.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

class VVBoundsFixture : public testing_support::WorldFixture {
protected:
    VVBounds& volume(Vector3 at, VVBounds::BoundsType type, Vector3 extents = {}, float radius = 0) {
        engine::SceneObject& object = world().createObject("Volume");
        object.transform().setPosition(at);
        VVBounds& v = object.addComponent<VVBounds>();
        v.type = type;
        v.SetExtents(extents);
        v.radius = radius;
        // Without this call the bounds would not yet reflect the position and extents set above,
        // since the tests query them before any frame has run.
        v.UpdateBounds();
        return v;
    }
};

TEST_F(VVBoundsFixture, ClosestPointsOfABox) {
    const Vector3 c{10, -10, -10};
    VVBounds& box = volume(c, VVBounds::BoundsType::AABB, {4, 2, 3});
    struct Case {
        Vector3 offset, expected;
    };
    // The box spans 6 to 14, -12 to -8 and -13 to -7. Inside points go to the nearest face, and
    // ties go to the upper y face, as for the centre. Outside on one axis, the point is clamped.
    // Outside on several, it is pulled toward the centre: offset (8, -7, -5) is scaled by 2/7 to
    // reach y -2, giving x 10 + 2.285714 and z -10 - 1.428572, not the clamped corner (14, -12,
    // -13).
    const Case cases[] = {
        {{1, 1, 0}, {11, -8, -10}},
        {{-3, 0, 0}, {6, -10, -10}},
        {{1, 0, -1}, {11, -8, -11}},
        {{0, 0, 0}, {10, -8, -10}},
        {{6, 1, 0}, {14, -9, -10}},
        {{0, -1, -5}, {10, -11, -13}},
        {{8, -7, -5}, {12.285714f, -12, -11.428572f}},
    };
    for (const Case& k : cases) EXPECT_EQ(box.GetClosestPointAABB(c + k.offset), k.expected);
    // Unlike the surface query above, this one returns an inside point unchanged.
    EXPECT_EQ(box.GetClosestPointInOrOnBounds(c + Vector3{1, 1, 1}), (c + Vector3{1, 1, 1}));
    EXPECT_EQ(box.GetClosestPointInOrOnBounds(c + Vector3{6, 1, 0}), (Vector3{14, -9, -10}));
}

TEST_F(VVBoundsFixture, ClosestPointsLieOnTheSurfaceForAnyInput) {
    VVBounds& box = volume({1, 2, 3}, VVBounds::BoundsType::AABB, {2, 0.5f, 1});
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    engine::Random random(99);
    const engine::Bounds b = box.GetBounds();
    for (int i = 0; i < 500; ++i) {
        Vector3 p{random.range(-10.f, 10.f), random.range(-10.f, 10.f), random.range(-10.f, 10.f)};
        Vector3 q = box.GetClosestPointAABB(p);
        Vector3 lo = b.min(), hi = b.max();
        bool onFace = false;
        for (int axis = 0; axis < 3; ++axis)
            onFace |= std::abs(q[axis] - lo[axis]) < 1e-4f || std::abs(q[axis] - hi[axis]) < 1e-4f;
        EXPECT_TRUE(onFace);
        // The face test alone would accept a point on a face's plane but beyond its edges; the
        // distance to the box rules that out.
        EXPECT_LT(b.sqrDistance(q), 1e-6f);
    }
    // No particular answer is expected for NaN or for values whose squares overflow a float; the
    // call merely has to return.
    for (Vector3 odd :
         {Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0}, Vector3{1e30f, -1e30f, 1e30f}})
        EXPECT_NO_FATAL_FAILURE(box.GetClosestPointAABB(odd));
}

TEST_F(VVBoundsFixture, SpheresBoxesAndTheirMixedPairs) {
    VVBounds& sphere = volume({}, VVBounds::BoundsType::Sphere, {}, 1);
    EXPECT_TRUE(sphere.Contains(Vector3{1, 0, 0}));
    EXPECT_FALSE(sphere.Contains(Vector3{1.01f, 0, 0}));
    // Between volumes, Contains means meeting, not enclosing: two unit spheres with centres 2
    // apart share the single point (1, 0, 0).
    EXPECT_TRUE(sphere.Contains(volume({2, 0, 0}, VVBounds::BoundsType::Sphere, {}, 1)));
    VVBounds& touching = volume({2, 0, 0}, VVBounds::BoundsType::AABB, {1, 1, 1});
    // The sink has to exist before the two mixed checks, whose debug lines it records. Two crosses
    // of three lines each give 6, and the first line starts 0.2 along z from the touching point.
    testing_support::RecordingGizmoSink sink;
    EXPECT_TRUE(sphere.Contains(touching));
    EXPECT_TRUE(touching.Contains(sphere));
    EXPECT_EQ(sink.lines().size(), 6u);  // a cross at the touching point each way
    EXPECT_EQ(sink.lines()[0].a, (Vector3{1, 0, 0.2f}));
    EXPECT_EQ(sphere.GetClosestPointOnBounds({0, 5, 0}), (Vector3{0, 1, 0}));
    // The centre gives no direction toward the surface, so the centre itself comes back.
    EXPECT_EQ(sphere.GetClosestPointOnBounds({}), Vector3{});
}

TEST_F(VVBoundsFixture, LinesAreRaysForBoxes) {
    VVBounds& box = volume({}, VVBounds::BoundsType::AABB, {1, 1, 1});
    Vector3 hit;
    EXPECT_TRUE(box.Contains(VVLine3D({0, 0, 0}, {0, 0, 1}), hit));
    // The ray starts inside the box, yet the reported hit is the entry face behind the start, at z
    // -1.
    EXPECT_EQ(hit, (Vector3{0, 0, -1}));
    VVBounds& far = volume({0, 0, 50}, VVBounds::BoundsType::AABB, {1, 1, 1});
    // The second point sets a direction, not an end: the line stops at z 1 but the box at 49 is
    // still hit.
    EXPECT_TRUE(far.Contains(VVLine3D({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit, (Vector3{0, 0, 49}));
    EXPECT_FALSE(far.Contains(VVLine3D({0, 0, 0}, {0, 0, -1}), hit));
    // A miss also clears the output, so the earlier hit at z 49 must not remain.
    EXPECT_EQ(hit, Vector3{});
    VVBounds& sphere = volume({5, 0, 0}, VVBounds::BoundsType::Sphere, {}, 1);
    EXPECT_TRUE(sphere.Contains(VVLine3D({0, 0.5f, 0}, {10, 0.5f, 0}), hit));
    // For a sphere the hit is the line's closest point to the centre, not where it enters the
    // surface, which would be near x 4.134.
    EXPECT_EQ(hit, (Vector3{5, 0.5f, 0}));
}

TEST_F(VVBoundsFixture, UnknownTypesAnswerFalseAndLog) {
    // A value outside the enum, so no known shape applies. Containment is then false and the
    // closest point is the input itself.
    VVBounds& odd = volume({}, static_cast<VVBounds::BoundsType>(7), {1, 1, 1}, 1);
    Vector3 hit{1, 1, 1};
    EXPECT_FALSE(odd.Contains(Vector3{}));
    EXPECT_FALSE(odd.Contains(odd));
    EXPECT_FALSE(odd.Contains(VVLine3D({}, {1, 0, 0}), hit));
    EXPECT_EQ(odd.GetClosestPointOnBounds({3, 3, 3}), (Vector3{3, 3, 3}));
    EXPECT_EQ(logged(engine::LogKind::error).size(), 1u);
    EXPECT_EQ(logged(engine::LogKind::information).size(), 2u);
}

TEST_F(VVBoundsFixture, BoxFollowsItsObjectAfterTheFrameAndGivesRandomPointsInside) {
    VVBounds& box = volume({}, VVBounds::BoundsType::AABB, {1, 2, 3});
    box.SetCenter({5, 5, 5});
    // The centre was set, but the bounds still hold the old one until the frame has run.
    EXPECT_EQ(box.GetBounds().center, Vector3{});
    step();
    EXPECT_EQ(box.GetBounds().center, (Vector3{5, 5, 5}));
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(box.GetBounds().contains(box.GetRandomPoint()));
    SpatialType<Vector3> field(4, 4, 4, box);
    // Centre minus extents: 5 - 1, 5 - 2, 5 - 3.
    EXPECT_EQ(field.Min(), (Vector3{4, 3, 2}));
}

TEST_F(VVBoundsFixture, FittersAndSpawners) {
    VVBounds& box = volume({3, 0, 4}, VVBounds::BoundsType::AABB, {2, 1, 1});
    engine::SceneObject& eye = world().createObject("Eye");
    eye.transform().setPosition({0, 10, 0});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    auto& fit = eye.addComponent<FitCameraToVVBounds>();
    fit.target = &box;
    fit.UpdateCameraToBounds();
    // The eye keeps its own height of 10 and takes x and z from the box. The aspect of 2 reflects
    // extents of 2 to 1.
    EXPECT_EQ(eye.transform().position(), (Vector3{3, 10, 4}));
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1);

    engine::SceneObject& templateObject = world().createTemplate("Pebble");
    engine::SceneObject& field = world().createObject("Field");
    // The object stays inactive while its spawner is configured, so the spawner does not start
    // before it has a volume, a template and a count.
    field.setActive(false);
    auto& spawner = field.addComponent<SpawnWithinVVBounds>();
    spawner.vvbounds = &box;
    spawner.template_ = &templateObject;
    spawner.numToSpawn = 5;
    field.setActive(true);
    step();
    EXPECT_EQ(field.transform().childCount(), 5u);
    // After placing its five children the spawner removes itself, so a later frame cannot spawn
    // again.
    EXPECT_EQ(field.getComponent<SpawnWithinVVBounds>(), nullptr);
}

}  // namespace
}  // namespace Tarnwick
