/*
 * Drives a touch collector by posting arming and disarming notifications, calling its press and
 * release methods and letting simulated frames pass, then counts how often the first-input
 * notification comes back. The fixture builds a camera and a play plane, hands the collector its
 * camera and viewport box, and steps once, so a test body meets a collector that has already lived
 * through a frame. Timing tests arm first and measure from there, because the half-second start
 * delay runs from arming and not from the press.
 */
#include "input/TouchEventCollector.hpp"

#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "input/InputWorld.hpp"
#include "input/UIEventCollector.hpp"

namespace zorbly {
namespace {

class TouchCollection : public testing::InputWorld {
protected:
    TouchCollection() {
        engine::SceneObject& cameraObject = world().createObject("Camera");
        camera = &cameraObject.addComponent<engine::Camera>();
        cameraObject.transform().setPosition({0, 10, 0});
        collector = &world().createObject("PlayPlane").addComponent<TouchEventCollector>();
        collector->playerCamera = engine::Ref<engine::Camera>(camera);
        collector->screenPointMin = {0.1f, 0.1f};
        collector->screenPointMax = {0.9f, 0.4f};
        hub().addObserver(collector->objectRef(), "FirstPlayerInputNotification", [this] { ++firstInputs; });
        step();
    }
    static Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
    void arm() { hub().postNotification("GameTouchInputWillMoveInNotification"); }
    // Converts seconds to whole frames at 60 per second, rounded to the nearest: 0.47 gives 28.2 +
    // 0.5, cut to 28 frames.
    void wait(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::Camera* camera = nullptr;
    TouchEventCollector* collector = nullptr;
    int firstInputs = 0;
};

TEST_F(TouchCollection, AnEarlyFirstTouchStartsTheRunHalfASecondAfterArming) {
    arm();
    EXPECT_TRUE(collector->checkForInput);
    wait(0.2);
    collector->touchDown();
    EXPECT_TRUE(collector->touchIsDown);
    collector->touchDown();  // a second press waits for no second start
    // With the 12 frames before the press this makes 27 frames, 0.45 s after arming, so the start
    // is still pending. The next wait adds 6 and passes the half second.
    wait(0.25);
    EXPECT_EQ(firstInputs, 0);
    wait(0.1);
    EXPECT_EQ(firstInputs, 1);
}

// 0.45 and 0.5 are two limits: a touch between them starts the run at once.
TEST_F(TouchCollection, ATouchAfterNearlyHalfASecondStartsTheRunAtOnce) {
    arm();
    // 28 frames are about 0.467 s, inside the narrow window between the two limits. The count is
    // read without another step, so a start delayed by even one frame would fail.
    wait(0.47);
    collector->touchDown();
    EXPECT_EQ(firstInputs, 1);
}

TEST_F(TouchCollection, AReleaseBeforeTheFirstTouchIsDroppedAndDisarmingKeepsTheTouch) {
    arm();
    collector->touchUp();
    // The stray release must not use up the first touch, or the press that follows could no longer
    // start the run.
    EXPECT_TRUE(collector->firstTouch);
    collector->touchDown();
    hub().postNotification("GameTouchInputWillMoveOutNotification");
    EXPECT_FALSE(collector->checkForInput);
    EXPECT_TRUE(collector->touchIsDown);
    collector->touchUp();
    EXPECT_FALSE(collector->touchIsDown);
}

// After a run that ended without a touch, a press under the continue offer must not start a new run.
TEST_F(TouchCollection, GameOverContinueAndBonusRoundsLeaveNoFirstTouchPending) {
    for (const char* notification :
         {"GameOverNotification", "PlayerShouldContinueNotification", "BonusRoundWillStartNotification"}) {
        arm();
        hub().postNotification(notification);
        EXPECT_FALSE(collector->firstTouch) << notification;
        // These 30-frame waits on both sides of the press outlast the start delay, so a start that
        // was merely postponed would still be counted after the loop.
        wait(0.5);
        collector->touchDown();
        collector->touchUp();
        wait(0.5);
    }
    EXPECT_EQ(firstInputs, 0);
}

TEST_F(TouchCollection, ClampsToTheTouchBoxKeepingTheDepth) {
    const auto screenOf = [this](float x, float y) { return camera->viewportToScreenPoint({x, y, 5}); };
    // The depth of 5 goes through the clamp and back. Outside the box, x 0.99 becomes 0.9 and y
    // 0.8 becomes 0.4, while z has to survive.
    const engine::Vector3 inside = collector->limitedScreenPoint(screenOf(0.5f, 0.2f));
    const engine::Vector3 outside = collector->limitedScreenPoint(screenOf(0.99f, 0.8f));
    const engine::Vector3 clamped = camera->screenToViewportPoint(outside);
    EXPECT_NEAR(camera->screenToViewportPoint(inside).x, 0.5f, 1e-4f);
    EXPECT_NEAR(clamped.x, 0.9f, 1e-4f);
    EXPECT_NEAR(clamped.y, 0.4f, 1e-4f);
    EXPECT_NEAR(clamped.z, 5, 1e-3f);
}

TEST_F(TouchCollection, StandsOnThePlayFieldAndCastsAsFarAsTheCameraSees) {
    // The fixture gives the plane no position, so the height of 1 does not come from the test's
    // setup.
    EXPECT_EQ(collector->transform().position(), (engine::Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(collector->raycastDistance, camera->farClipPlane - camera->nearClipPlane);
}

TEST_F(TouchCollection, ADragOrANavigationMoveWithoutAPressStartsATouch) {
    auto& panel = world().createObject("GameTouchControlPanel").addComponent<UIEventCollector>();
    arm();
    engine::ui::PointerEvent pointer;
    panel.onDrag(pointer);
    EXPECT_TRUE(collector->touchIsDown);
    // The exit has to lift the touch first; otherwise the flag would still be set from the drag
    // and the check after onMove would prove nothing.
    panel.onPointerExit(pointer);
    EXPECT_FALSE(collector->touchIsDown);
    engine::ui::AxisEvent move;
    panel.onMove(move);
    EXPECT_TRUE(collector->touchIsDown);
    EXPECT_EQ(panel.eventCollector.get(), collector);  // found once, then kept
}

}  // namespace
}  // namespace zorbly
