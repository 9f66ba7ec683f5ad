/*
 * Plays the ball game with real 2D physics: a mover launches the ball's body, and a catcher with a
 * trigger zone far below notices a drop and keeps the score. The tests steer both with
 * notifications such as BallBeginGame or PauseGameNotification, then step the world and read the
 * body's velocity, the catcher's flags and the notifications recorded in heard.
 */
#include "game/ball/BouncingBall.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class BallGame : public testing_support::WorldFixture {
protected:
    BallGame() {
        // Without gravity the velocity changes only through the game's code, so a launch speed can
        // still be compared after many steps.
        world().physics().bodies2D().setGravity({0, 0});
        // The height must be set before the ball is launched, because the speed scales with it: 30
        // * 1920 / 960 = 60.
        engine::Screen::current().height = 1920;
        engine::SceneObject& object = world().createObject("Ball");
        object.setTag("BallBall");
        auto& circle = object.addComponent<engine::CircleCollider2D>();
        circle.radius = 20;
        body = &object.addComponent<engine::Rigidbody2D>();
        mover = &object.addComponent<BouncingBallMover>();
        engine::SceneObject& zone = world().createObject("Catcher");
        // The ball starts at the origin and is launched upwards, away from this zone, so it is not
        // caught until a test moves it here.
        zone.transform().setPosition({0, -2000, 0});
        auto& box = zone.addComponent<engine::BoxCollider2D>();
        box.size = {4000, 100};
        // As a trigger the zone reports the ball without bouncing it back.
        box.isTrigger = true;
        catcher = &zone.addComponent<BouncingBallCatcher>();
        // The names are kept in order of arrival, since a drop must be announced before the
        // restart it causes.
        for (const char* name : {"BallWasDropped", "BallRestartGame", "BallPauseGame"})
            hub().addObserver(catcher->objectRef(), name, [this, name] { heard.push_back(name); });
        step();
        mover->panelWillMoveIn();
    }
    static Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
    engine::Rigidbody2D* body = nullptr;
    BouncingBallMover* mover = nullptr;
    BouncingBallCatcher* catcher = nullptr;
    std::vector<std::string> heard;
};

TEST_F(BallGame, TheLaunchSpeedFollowsTheScreensHeight) {
    mover->restart();
    EXPECT_FLOAT_EQ(mover->orignalSpeed, 60);  // 30 at 960 pixels
    EXPECT_NEAR(body->velocity().y, 60, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
}

// The pause menu and then the countdown both pause; the ball must still resume at its speed.
TEST_F(BallGame, ASecondPauseKeepsTheVelocitySavedByTheFirst) {
    mover->restart();
    hub().postNotification("PauseGameNotification");
    step();
    // The body already stands still here. If this pause saved the velocity again it would store 0,
    // and the ball would stay where it is after the unpause.
    hub().postNotification("PauseGameNotification");
    step(30);
    EXPECT_NEAR(body->velocity().y, 0, 1e-3f);
    hub().postNotification("UnpauseGameNotification");
    step();
    EXPECT_NEAR(body->velocity().y, 60, 1e-2f);
}

TEST_F(BallGame, ADropWithoutObjectiveRestartsTheBall) {
    hub().postNotification("BallBeginGame");
    EXPECT_TRUE(catcher->keepUpdatingBall);
    // The body is put straight into the middle of the catcher's zone; the steps after it let
    // physics report the contact and the catcher answer.
    body->setPosition({0, -2000});
    step(3);
    // This must stop the test when too little was heard, because the next lines index the list.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "BallWasDropped");
    EXPECT_EQ(heard[1], "BallRestartGame");
    EXPECT_TRUE(catcher->keepUpdatingBall);
    EXPECT_TRUE(catcher->scoreIsIncreasing);
}

TEST_F(BallGame, APausedBallScoresAtMostTheSecondUnderWay) {
    int points = 0;
    hub().addObserver(catcher->objectRef(), "PlayerBallScoreDidChange", [&] { ++points; });
    hub().postNotification("BallBeginGame");
    step(90);  // one point, half a second into the next
    hub().postNotification("BallPauseGame");
    // Five seconds of pause bring one point, from the second that was half over when the pause
    // came: 1 + 1 = 2. After the unpause, 61 steps complete one further second and make it 3.
    step(300);
    EXPECT_EQ(points, 2);
    hub().postNotification("BallUnpauseGame");
    step(61);
    EXPECT_EQ(points, 3);
}

}  // namespace
}  // namespace zorbly
