/*
 * Checks the geometric value types: boxes, rays, planes and rectangles. Ray queries return an
 * optional distance, so a miss is an empty result and the tests dereference it only where a hit is
 * expected. Boxes count their faces as inside, while rectangles leave out their maximum edges.
 */
#include "engine/values/Bounds.hpp"

#include <gtest/gtest.h>

#include "engine/values/Plane.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Rect.hpp"

namespace engine {
namespace {

// The arguments are centre and size, so this box runs from -0.5 to 0.5 on each axis.
const Bounds unitBox{Vector3::zero(), Vector3::one()};

TEST(Bounds, FacesCountAsInside) {
    EXPECT_TRUE(unitBox.contains({0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(unitBox.contains({-0.5f, 0, 0}));
    EXPECT_FALSE(unitBox.contains({0.50001f, 0, 0}));
    // Centred at x = 1 with size 1, this box starts at 0.5 and shares just that face with the unit
    // box.
    Bounds touching{{1, 0, 0}, Vector3::one()};
    EXPECT_TRUE(unitBox.intersects(touching));
    Bounds apart{{1.01f, 0, 0}, Vector3::one()};
    EXPECT_FALSE(unitBox.intersects(apart));
}

TEST(Bounds, GrowsToTakeInPointsAndBoxes) {
    Bounds b = unitBox;
    b.encapsulate(Vector3(2, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(b.max(), Vector3(2, 0.5f, 0.5f));
    // A box centred at y = -3 with height 1 reaches down to -3.5.
    b.encapsulate(Bounds{{0, -3, 0}, {1, 1, 1}});
    EXPECT_EQ(b.min().y, -3.5f);
    Bounds e = unitBox;
    // The amount is added to the full size, not to each side: 1 + 1 = 2, so each face moves out by
    // 0.5.
    e.expand(1);
    EXPECT_EQ(e.size(), Vector3(2, 2, 2));
}

TEST(Bounds, ClosestPointAndDistance) {
    EXPECT_EQ(unitBox.closestPoint({3, 0.2f, -4}), Vector3(0.5f, 0.2f, -0.5f));
    EXPECT_EQ(unitBox.closestPoint({0.1f, 0.2f, 0.3f}), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(unitBox.sqrDistance({1.5f, 0, 0}), 1);
}

TEST(Bounds, RayEntersAtTheNearFace) {
    EXPECT_NEAR(*unitBox.intersectRay(Ray({0, 0, -5}, Vector3::forward())), 4.5f, 1e-6f);
    // A ray that starts inside reports 0, not the distance to the face where it leaves.
    EXPECT_EQ(unitBox.intersectRay(Ray(Vector3::zero(), Vector3::up())), 0.0f) << "from inside";
    EXPECT_FALSE(unitBox.intersectRay(Ray({0, 0, -5}, Vector3::back())));
    EXPECT_FALSE(unitBox.intersectRay(Ray({0, 2, -5}, Vector3::forward())));
    // This ray has no movement in x and starts exactly on the plane x = 0.5, the edge case for a
    // division by the direction; it must still count as a hit.
    EXPECT_NEAR(*unitBox.intersectRay(Ray({0.5f, 0, -5}, Vector3::forward())), 4.5f, 1e-6f)
        << "grazing a face";
}

TEST(Ray, DirectionIsNormalised) {
    Ray r({1, 0, 0}, {0, 0, 10});
    EXPECT_EQ(r.direction, Vector3::forward());
    EXPECT_EQ(r.getPoint(2), Vector3(1, 0, 2));
}

TEST(Plane, DistanceSideAndRaycast) {
    Plane ground(Vector3::up(), Vector3(0, 1, 0));
    EXPECT_EQ(ground.getDistanceToPoint({5, 3, 5}), 2);
    EXPECT_TRUE(ground.getSide({0, 2, 0}));
    EXPECT_FALSE(ground.sameSide({0, 2, 0}, {0, 0, 0}));
    EXPECT_EQ(ground.closestPointOnPlane({4, 7, 4}), Vector3(4, 1, 4));
    EXPECT_NEAR(*ground.raycast(Ray({0, 5, 0}, Vector3::down())), 4, 1e-6f);
    EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, Vector3::up())));
    // A ray parallel to the plane never meets it, so there is no distance to give.
    EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, Vector3::right())));
    EXPECT_EQ(ground.flipped().getDistanceToPoint({0, 3, 0}), -2);
    // The order of the points sets which way the normal faces: (0, 0, 1) × (1, 0, 0) is (0, 1, 0).
    Plane tri = Plane::fromPoints({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_EQ(tri.normal, Vector3::up());
}

TEST(Rect, ContainsItsMinimumEdgesOnly) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_FALSE(r.contains({10, 2}));
    EXPECT_FALSE(r.contains({2, 5}));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    EXPECT_TRUE(r.overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.overlaps(Rect(10, 0, 5, 5))) << "touching edges";
    // A negative size puts the stated position at the maximum corner; min() and contains() still
    // work from the true corners.
    Rect flipped(10, 5, -10, -5);
    EXPECT_EQ(flipped.min(), Vector2(0, 0));
    EXPECT_TRUE(flipped.contains({1, 1}));
    EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
