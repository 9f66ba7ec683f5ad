/*
 * Checks how a steering component unwinds, picks a free heading and returns to its bounds, and how
 * a second component hands it a target. Tests that need steering from the first frame clear
 * isUnwinding by hand, and those that need a predictable path zero the wiggle. The last test
 * checks the rotation function alone, without a world.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/steering/CollisionAvoider.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

class CollisionAvoiderTest : public testing_support::WorldFixture {
protected:
    // The object stays inactive until its position and bounds are set, so whatever runs on
    // activation finds both. The box is centred on the origin, and a start at {30, 0, 0} lies
    // outside it.
    CollisionAvoider& avoider(Vector3 at = {}) {
        auto& world_ = world().createObject("World");
        auto& box = world_.addComponent<VVBounds>();
        box.bounds = engine::Bounds({0, 0, 0}, {20, 20, 20});
        auto& object = world().createObject("Fish");
        object.setActive(false);
        object.transform().setPosition(at);
        auto& a = object.addComponent<CollisionAvoider>();
        a.bounds = &box;
        object.setActive(true);
        return a;
    }
};

TEST_F(CollisionAvoiderTest, ItUnwindsThenTurnsTowardsItsTargetWithLockedAxesPinned) {
    CollisionAvoider& a = avoider();
    a.lockY = true;
    a.lockPosition = {0, 1.5f, 0};
    a.timeToUnwind = 0.5f;
    // Twenty frames must fall short of timeToUnwind and forty must pass it: at 60 frames a second
    // they last 0.33 s and 0.67 s, either side of 0.5 s.
    step(20);
    EXPECT_TRUE(a.isUnwinding);
    EXPECT_EQ(a.transform().position().y, 1.5f);
    step(20);
    EXPECT_FALSE(a.isUnwinding);
    a.targetHeading = {1, 0, 0};
    a.headingDrift = {};
    a.wiggleAmount = 0;
    step(120);
    EXPECT_GT(a.Heading().x, 0.99f);
    EXPECT_EQ(a.transform().position().y, 1.5f);
}

TEST_F(CollisionAvoiderTest, TheFanTakesAFreeLevelDirectionWhenTheWayIsBlocked) {
    CollisionAvoider& a = avoider();
    a.isUnwinding = false;
    a.lockY = true;
    a.heading = a.targetHeading = {0, 0, 1};
    a.visionDistance = 3;
    EXPECT_EQ(a.FindNonDangerousHeading(), (Vector3{0, 0, 1}));
    auto& wall = world().createObject("Wall");
    wall.transform().setPosition({0, 0, 2});
    // The wall's centre is 2 ahead, within the visionDistance of 3, so the straight heading is now
    // blocked.
    wall.addComponent<engine::BoxCollider>().setSize({1, 4, 1});
    const Vector3 free = a.FindNonDangerousHeading();
    EXPECT_NE(free, (Vector3{0, 0, 1}));
    EXPECT_FALSE(a.IsDirectionDangerous(free));
    EXPECT_NEAR(free.y, 0, 1e-6);
    a.avoidColliders = false;
    EXPECT_EQ(a.FindNonDangerousHeading(), (Vector3{0, 0, 1}));
}

TEST_F(CollisionAvoiderTest, OutsideTheBoxItHeadsForOnePointUntilBackInside) {
    CollisionAvoider& a = avoider({30, 0, 0});
    a.isUnwinding = false;
    a.wiggleAmount = 0;
    step();
    EXPECT_EQ(a.cachedRandomTargetposition, Vector3{});  // outside from the first frame: the origin
    a.movementSpeed = 20;
    // Stops at the first frame back inside; the limit of 300 only keeps a failure from looping for
    // ever.
    for (int i = 0; i < 300 && !a.inBounds; ++i) step();
    EXPECT_TRUE(a.inBounds);
}

TEST_F(CollisionAvoiderTest, LocomotionAimsAtItsTargetAndZeroMeansNone) {
    CollisionAvoider& a = avoider();
    auto& drive = a.sceneObject().addComponent<CollisionAvoiderLocomotion>();
    const Vector3 before = a.targetHeading;
    step();
    EXPECT_EQ(a.targetHeading.x, before.x);
    drive.SetTarget({0, 0, 5});
    drive.targetTolerance = Vector3::distance({0, 0, 5}, a.Position());
    EXPECT_FALSE(drive.IsAtTarget());  // exactly at the tolerance
    // Called directly, so no frame moves the object between the aim and the check, and both use
    // the same Position().
    drive.update();
    EXPECT_EQ(a.targetHeading, (Vector3{0, 0, 5} - a.Position()).normalized());
}

TEST(RotateTowards, TurnsByAtMostTheAngle) {
    // An eighth of a turn out of a quarter ends halfway, at (√½, 0, √½). A limit of 10 radians
    // exceeds the whole angle, so the result below is the target itself, without overshoot.
    const Vector3 turned = RotateTowards({1, 0, 0}, {0, 0, 1}, engine::mathf::pi / 4, 0);
    EXPECT_NEAR(turned.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(turned.z, std::sqrt(0.5f), 1e-5);
    EXPECT_EQ(RotateTowards({1, 0, 0}, {0, 0, 1}, 10, 0), (Vector3{0, 0, 1}));
    // Opposite vectors fix no single plane to turn in, so only the length is checked.
    const Vector3 away = RotateTowards({1, 0, 0}, {-1, 0, 0}, 0.1f, 0);
    EXPECT_NEAR(away.magnitude(), 1, 1e-5);
}

}  // namespace
}  // namespace Tarnwick
