/*
 * Drives a game controller through deaths, continues and daily mission results by calling its
 * methods directly, with booting on start switched off. The fixture counts game over
 * notifications, and tests compare that count with the controller's flags and remaining continues.
 * Some effects are checked straight after a call, while others are delayed and need the world
 * stepped first. Stored tutorial progress matters too, so tests of a normal run set it before the
 * first death.
 */
#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "economy/PlayerStore.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"

namespace zorbly {
namespace {

using Tarnwick::NotificationServer;

class GameControllerDeathTest : public testing::ScriptFixture {
protected:
    GameControllerDeathTest() {
        world.setPlaying(true);
        world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        PlayerStore::install(store);
        engine::SceneObject& object = world.createObject("Game");
        object.setActive(false);
        game = &object.addComponent<GameController>();
        // Set while the object is still inactive, so the controller already has it when it is
        // activated.
        game->bootOnStart = false;
        object.setActive(true);
        world.step();
        // The count rises on each notification, including one posted by a death that still leads
        // to a continue offer, so it is not a count of finished games.
        NotificationServer::instance().addObserver(game->objectRef(), "GameOverNotification",
                                                   [this] { ++gameOvers; });
        configure("::bootstrap\nsetEnv\tgame over continue wait time\t1\n");
        // Sets the same value directly, so the wait time does not hinge on the script line having
        // run.
        EnvironmentController::addEnvironmentValueForKey("1", "game over continue wait time");
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    // Sets the two flags that a death clears and a continue sets again.
    void startRun() { game->playerIsActive = game->showCountdownOnAway = true; }

    std::shared_ptr<MapPlayerStore> store = std::make_shared<MapPlayerStore>();
    GameController* game = nullptr;
    int gameOvers = 0;
};

TEST_F(GameControllerDeathTest, ADeathInTheTutorialOffersAContinueWithoutUsingOneUp) {
    startRun();
    game->continuesAvailable = 0;  // as the tutorial starts
    game->playerDidDie();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(game->playerIsActive);
    EXPECT_FALSE(game->showCountdownOnAway);
    // Goes from 0 to 1: the death takes nothing away and leaves one continue to offer.
    EXPECT_EQ(game->continuesAvailable, 1);
    EXPECT_EQ(game->gameDeathSessionCount, 1);
    steps(70);
    EXPECT_TRUE(game->isPlayerFirstRunOfSession);  // no game over: the offer is up instead
}

TEST_F(GameControllerDeathTest, ASecondDeathInARunGoesStraightToGameOver) {
    store->setStringForKey("hasSeenTutorial", "YES");
    startRun();
    game->playerDidDie();
    EXPECT_EQ(game->continuesAvailable, 0);
    game->startContinue();
    EXPECT_TRUE(game->playerIsActive);
    EXPECT_TRUE(game->showCountdownOnAway);
    // The first death left no continues and startContinue adds none, so this one has nothing to
    // offer.
    game->playerDidDie();
    steps(2);  // the interstitial step hands over on the next frame
    EXPECT_FALSE(game->isPlayerFirstRunOfSession);
    EXPECT_EQ(gameOvers, 2);
}

TEST_F(GameControllerDeathTest, AContinuePaidWithAVideoWaitsPausedForTheCountdown) {
    startRun();
    // The two calls are a pair: the first leaves the game paused, and the second lifts the pause
    // and makes the player active.
    game->startContinueFromPause();
    EXPECT_TRUE(game->gameIsPaused);
    game->startContinueDailyMission(false);
    EXPECT_FALSE(game->gameIsPaused);
    EXPECT_TRUE(game->playerIsActive);
}

TEST_F(GameControllerDeathTest, ADailyMissionResultDecidedTwiceEndsTheMissionOnce) {
    startRun();
    game->playerDidCompleteDailyhMission();
    steps(30);
    // The first result stands: this failure and the repeated win after it add nothing, so the
    // count is still 1 after 130 frames in all.
    game->playerDidFailDailyMission();  // a death half a second after the objective was won
    game->playerDidCompleteDailyhMission();
    steps(100);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(game->continuesAvailable, 1);
    EXPECT_FALSE(game->playerIsActive);

    // Shows that the block on repeated results is lifted once a mission has ended, taking the
    // count from 1 to 2.
    game->playerDidFailDailyMission();  // the next mission's result is not held back
    steps(70);
    EXPECT_EQ(gameOvers, 2);
}

TEST_F(GameControllerDeathTest, DelayedStepsOutliveTheStopOfTheControllersRoutinesAtDeath) {
    store->setStringForKey("hasSeenTutorial", "YES");
    startRun();
    game->showFitOutScreen(true);  // its steps end 0.8 s later
    // The death comes while the fit-out steps are still pending. At 60 frames a second, 0.8 s is
    // 48 frames, so the 60 stepped next leave 12 to spare.
    game->playerDidDie();
    steps(60);
    EXPECT_FALSE(game->needsLoading);
}

}  // namespace
}  // namespace zorbly
