/*
 * Checks small components that place or move objects over time: markers tied to the camera's view,
 * cars in a lane, a goal trailing its mount, a formation that appears late and an enemy's delayed
 * hand-back after death. Each test builds its objects by hand and steps the world frame by frame,
 * at 60 frames a second. Components that act on waking are set up on an inactive object, which is
 * then switched on.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/followers/CollectableDeathHandler.hpp"
#include "world/followers/FrustrumFollower.hpp"
#include "world/followers/HopplyLaneController.hpp"
#include "world/followers/MovementTransformFollower.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

using engine::SceneObject;
using engine::Vector3;
using Tarnwick::NotificationServer;

class FollowersTest : public MoverFixture {};

TEST_F(FollowersTest, AZoneMarkerMovesOneFrameAfterTheCameraChanges) {
    SceneObject& plane = world().createObject("PlayPlane");
    int layer = world().physics().layerIndex("playerInput");
    plane.setLayer(layer);
    plane.transform().setPosition({0, 1, 0});
    // The box is 0.01 thick and centred at height 1, so its top lies at 1.005, within the
    // tolerance of the height check below.
    plane.addComponent<engine::BoxCollider>().setSize({40, 0.01f, 40});
    SceneObject& marker = world().createObject("Zone");
    auto& follower = marker.addComponent<FrustrumFollower>();
    follower.playerCamera = engine::Camera::main();
    // The mask is a set of bits, one for each layer, so the layer's index has to be shifted into
    // place.
    follower.playerInputMask.bits = 1u << layer;
    follower.viewportPosition = {0.5f, 1};
    step();
    NotificationServer::instance().postNotification("CameraPositionWasChanged");
    // Posting the notification does not move the marker by itself; it is still at the origin until
    // the next step.
    EXPECT_EQ(marker.transform().position(), Vector3());
    step();
    EXPECT_NEAR(marker.transform().position().z, 10, 1e-3f);
    EXPECT_NEAR(marker.transform().position().y, 1, 0.01f);  // the top of the thin plane
}

TEST_F(FollowersTest, ADistanceFollowerStandsOnItsPlaneAtOnce) {
    SceneObject& marker = world().createObject("Coin Spot");
    marker.setActive(false);
    auto& follower = marker.addComponent<FrustrumFollowerAtADistance>();
    follower.theCamera = engine::Camera::main();
    follower.distance = 5;
    follower.viewportPosition = {0.5f, 0.5f};
    // Switching the object on places the marker without a step, so the camera, distance and
    // viewport position must be set before this.
    marker.setActive(true);
    EXPECT_NEAR(marker.transform().position().y, 15, 1e-3f);  // 5 below the camera at 20
}

TEST_F(FollowersTest, CarsWrapAroundTheLaneAndLanesDifferInSpeed) {
    std::vector<float> speeds;
    for (int lane = 0; lane < 2; ++lane) {
        SceneObject& road = world().createObject("Lane");
        road.setActive(false);
        SceneObject& car = world().createObject("Car", &road.transform());
        // The car starts 0.01 short of maxX, so a single frame takes it over the edge. It lands
        // exactly on minX, without carrying over the overshoot, and keeps its z.
        car.transform().setLocalPosition({4.99f, 0, 2});
        auto& controller = road.addComponent<HopplyLaneController>();
        controller.minX = -5;
        controller.maxX = 5;
        road.setActive(true);
        step();
        EXPECT_FLOAT_EQ(car.transform().localPosition().x, -5);
        EXPECT_FLOAT_EQ(car.transform().localPosition().z, 2);
        speeds.push_back(controller.laneSpeed);
        EXPECT_GE(controller.laneSpeed, 0.9f);
        EXPECT_LE(controller.laneSpeed, 1.1f);
    }
    // Both lanes are built alike, so the difference in speed comes from the controller itself.
    EXPECT_NE(speeds[0], speeds[1]);
}

TEST_F(FollowersTest, ATransformFollowerClosesItsShareOfTheDistanceEachFrame) {
    SceneObject& mount = world().createObject("Mount");
    mount.transform().setPosition({0, 1, 10});
    SceneObject& goal = world().createObject("Goal");
    auto& follower = goal.addComponent<MovementTransformFollower>();
    follower.followTransform = &mount;
    follower.followOffset = {0, 0, -1};
    step();
    follower.updatePosition();
    // The target is the mount's z of 10 with the offset of -1, so 9. One frame covers (1/60) / 0.5
    // = 1/30 of that, which is 0.3.
    EXPECT_NEAR(goal.transform().position().z, 9 * (1.0f / 60) / 0.5f, 1e-4f);
    // Here the share would be (1/60) / 0.001, nearly 17 times the distance, so it has to be capped
    // at the whole of it or the goal would shoot past.
    follower.followSpeed = 0.001f;  // any frame longer than the time constant lands on the target
    follower.updatePosition();
    EXPECT_NEAR(goal.transform().position().z, 9, 1e-4f);
}

TEST_F(FollowersTest, AFormationOfThreeAppearsTwoSecondsAfterStart) {
    SceneObject& plane = world().createTemplate("Wingplane");
    SceneObject& leader = world().createObject("Formation");
    leader.setActive(false);
    leader.addComponent<FormationController>().planeTemplate = &plane;
    leader.setActive(true);
    // 119 frames are just under two seconds, and the two steps further down pass the mark at 120.
    step(119);
    EXPECT_EQ(world().find("Wingplane(Clone)"), nullptr);
    step(2);
    std::vector<float> rolls;
    // Only top-level objects are searched, so the planes have to stand on their own and not under
    // the leader.
    for (engine::SceneObject* root : world().roots())
        if (root->name() == "Wingplane(Clone)") rolls.push_back(root->transform().eulerAngles().z);
    ASSERT_EQ(rolls.size(), 3u);
    // A roll of -10 degrees reads back as 350, so the two wing planes lean by the same angle to
    // opposite sides.
    EXPECT_NEAR(rolls[1], 350, 1e-3f);
    EXPECT_NEAR(rolls[2], 10, 1e-3f);
    EXPECT_NEAR(leader.transform().eulerAngles().z, 0, 1e-3f);
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(FollowersTest, ACollectableDeathHidesTheEnemyAndHandsItBackThreeSecondsLater) {
    SceneObject& enemyObject = world().createObject("Enemy");
    enemyObject.setActive(false);
    auto& enemy = enemyObject.addComponent<EnemyController>();
    SceneObject& body = world().createObject("Body", &enemyObject.transform());
    enemy.geometry = &body;
    auto& handler = enemyObject.addComponent<CollectableDeathHandler>();
    handler.playAnimationOnDeath = false;
    enemyObject.setActive(true);
    step();
    int done = 0;
    // The body is hidden within this call, while the callback waits. After 179 frames it has not
    // run, and by frame 181, past three seconds, it has run exactly once.
    handler.handleDeath(enemy, [&done] { ++done; });
    EXPECT_FALSE(body.isActive());
    step(179);
    EXPECT_EQ(done, 0);
    step(2);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace zorbly
