/*
 * Checks when the ball's own panel and its score tooltip agree to come in, and when the ball game
 * is announced. Both are asked through panelWillMoveIn() and refuse by setting lastChanceCancel on
 * the PanelMover that shares their object. If the run has a ball, BallBeginGame follows a frame
 * later, and the fixture counts those posts in begun.
 */
#include <gtest/gtest.h>

#include "economy/PlayerStore.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/ball/BouncingBall.hpp"
#include "support/WorldFixture.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {
namespace {

// The ball's panel is asked in at every run start: it stays only when the run has a ball.
class BallPanel : public testing_support::WorldFixture {
protected:
    BallPanel() {
        world().createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        engine::SceneObject& panel = world().createObject("BouncingBallController");
        mover = &panel.addComponent<PanelMover>();
        controller = &panel.addComponent<BouncingBallController>();
        tooltip = &world().createObject("BallModeScorePanel").addComponent<BallModeTooltip>();
        tooltipMover = &tooltip->sceneObject().addComponent<PanelMover>();
        // The listener belongs to the controller's object and counts posts, so a start announced
        // twice would show up as well as a missing one.
        Tarnwick::NotificationServer::instance().addObserver(controller->objectRef(), "BallBeginGame",
                                                             [this] { ++begun; });
        step();
    }
    PanelMover* mover = nullptr;
    BouncingBallController* controller = nullptr;
    BallModeTooltip* tooltip = nullptr;
    PanelMover* tooltipMover = nullptr;
    int begun = 0;
};

TEST_F(BallPanel, WithoutBallModeOrABounceObjectiveThePanelsStayAway) {
    controller->panelWillMoveIn();
    tooltip->panelWillMoveIn();
    // One step would be enough for a start to be posted, so after two a wrong BallBeginGame would
    // already have been counted.
    step(2);
    EXPECT_TRUE(mover->lastChanceCancel);
    EXPECT_TRUE(tooltipMover->lastChanceCancel);
    EXPECT_EQ(begun, 0);
}

TEST_F(BallPanel, BallModeStartsTheGameOnTheNextFrame) {
    // The selected slot item makes this a ball run. It has to be in the store before the panels
    // are asked, since they decide during the call.
    PlayerStore::current().setStringForKey("slot item selected", "item_mode_ball");
    controller->panelWillMoveIn();
    tooltip->panelWillMoveIn();
    EXPECT_FALSE(mover->lastChanceCancel);
    EXPECT_FALSE(tooltipMover->lastChanceCancel);
    EXPECT_EQ(begun, 0);
    step();
    EXPECT_EQ(begun, 1);
    // No step follows this post: a continue starts the ball within the notification itself, unlike
    // the first start, which waits a frame.
    Tarnwick::NotificationServer::instance().postNotification("PlayerShouldContinueNotification");
    EXPECT_EQ(begun, 2);  // a continue starts the ball again
}

}  // namespace
}  // namespace zorbly
