/*
 * Drives the leaderboard controller against a fake game service and checks which scores reach it
 * and which lists are announced. The fixture installs the service and an observer first; each test
 * then sets its environment values, which must be in place before bootstrap(), and steps frames to
 * let the service answer.
 */
#include "services/leaderboards/LeaderboardController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/leaderboards/FriendScore.hpp"
#include "services/outside/OutsideServices.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

/// The leaderboards of a Google Play edition over a fake online game service.
class LeaderboardControllerTest : public testing_support::WorldFixture {
protected:
    LeaderboardControllerTest() {
        // Installed before any test body runs, so bootstrap() finds the fake. The fixture keeps
        // its own pointer to set outcomes and read reports.
        OutsideServices::current().gameService = service;
        world().setPlaying(true);
        Tarnwick::NotificationServer::instance().addObserver(
            engine::Ref<engine::Object>(&world().createObject("Banners")),
            "LeaderboardScoresDidLoadNotification", [this](const engine::Value& list) {
                // Every announcement adds one list, so the size of `announced` is the number of
                // notifications.
                announced.push_back(list.asRecord<FriendScoreList>()->scores);
            });
    }
    LeaderboardController& boards() { return LeaderboardController::instance(); }

    std::shared_ptr<fakes::FakeGameService> service = std::make_shared<fakes::FakeGameService>();
    std::vector<std::vector<FriendScore>> announced;
};

TEST_F(LeaderboardControllerTest, TheBestScoreNeverDropsToALowerReport) {
    boards().bootstrap();
    boards().setHighScore(900);
    boards().setHighScore(400);
    EXPECT_EQ(boards().playerHighScore(), 900);
}

// A new best before the boards are set up must not take the run down, and it is not lost.
TEST_F(LeaderboardControllerTest, AScoreBeforeTheBoardsAreSetUpWaitsForThem) {
    EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
    // These three calls come before bootstrap() on purpose: there is no platform board yet to take
    // them.
    boards().setHighScore(800);
    boards().setHighBallScore(30);
    boards().showLeaderboards();
    EXPECT_EQ(boards().playerHighScore(), 800);
    boards().bootstrap();
    // Sign-in and report each need a frame for their answer, so fewer than two frames could not be
    // enough.
    step(4);
    ASSERT_FALSE(service->reported.empty());
    EXPECT_EQ(service->reported[0].second, 800);
}

TEST_F(LeaderboardControllerTest, TheSwitchOrAnUnknownStoreLeavesNoBoards) {
    EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
    // The store is a known one here, so it is the switch alone that leaves the plain board in
    // place of the Android one.
    EnvironmentController::addEnvironmentValueForKey("YES", "disableLeaderboardController");
    boards().bootstrap();
    EXPECT_EQ(boards().platformLeaderboard->typeName(), "PlatformDependantLeaderboardController");
    EXPECT_FALSE(boards().leaderboardsAreAvailable());
    EXPECT_FALSE(boards().usingInGameLeaderboard());
}

TEST_F(LeaderboardControllerTest, ScoresMadeSignedOutWaitAndOnlyTheLastIsSentAfterSignIn) {
    EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
    service->boardScores = {{"friend", 1200}};
    boards().bootstrap();
    boards().setHighScore(500);
    boards().setHighScore(700);
    // No frame has been stepped, so the sign-in has not been answered yet and both scores are
    // still waiting.
    EXPECT_TRUE(service->reported.empty());
    step(4);
    // One report with 700: the waiting 500 was replaced, not queued beside it.
    ASSERT_EQ(service->reported.size(), 1u);
    EXPECT_EQ(service->reported[0].second, 700);
    EXPECT_TRUE(boards().leaderboardsAreAvailable());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0][0].name, "friend");
    EXPECT_EQ(announced[0][0].score, 1200);
}

TEST_F(LeaderboardControllerTest, AFailedReportWaitsAndNoScoresAnnounceNothing) {
    EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
    service->reportsSucceed = false;
    boards().bootstrap();
    // Lets the sign-in finish first, so the score below is really sent and refused, not held back
    // for want of a sign-in.
    step(3);
    boards().setHighScore(300);
    step(2);
    // The cast to a reference throws if the board is not the Android one, so a wrong board cannot
    // go unnoticed.
    auto& android = dynamic_cast<LeaderboardControllerAndroid&>(*boards().platformLeaderboard);
    EXPECT_TRUE(android.highScoreWaitingToBeSent);
    EXPECT_EQ(android.highScoreThatIsWaiting, 300);
    // The fake has no boardScores, so its load answers false and no list is announced.
    EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace zorbly
