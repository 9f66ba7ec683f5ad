/*
 * Drives a GameController by hand, with its boot switched off, and checks the rules its callers
 * rely on: pilot try-outs, pausing on a change of application focus, play speed and clock, screen
 * and culling bounds, scripted waits and enemy targets. The fixture owns the player store and the
 * controller; the tests set public fields, call a method, step the world where time matters, and
 * read back the fields, the stored strings or the count of focus posts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {
namespace {

using Tarnwick::NotificationServer;

/// A controller that is not booted, as its clients see it in a run.
class GameControllerRunTest : public testing::ScriptFixture {
protected:
    // The order matters. The store is installed before the controller exists, and the object is
    // inactive while the component is added, so bootOnStart is already false and the curve is set
    // when activation and the first step reach it. The observer comes last, so focusPosts counts
    // from zero after that step.
    GameControllerRunTest() {
        world.setPlaying(true);
        world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        PlayerStore::install(store);
        engine::SceneObject& object = world.createObject("Game");
        object.setActive(false);
        game = &object.addComponent<GameController>();
        game->bootOnStart = false;
        game->countVsTimeScale = engine::AnimationCurve::constant(0, 100, 1);
        object.setActive(true);
        world.step();
        NotificationServer::instance().addObserver(game->objectRef(), "AppLostFocus",
                                                   [this] { ++focusPosts; });
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    // A key that was never written reads as "<absent>", which keeps it apart from a stored string
    // in the failure output.
    std::string value(std::string_view key) const { return store->stringForKey(key).value_or("<absent>"); }

    std::shared_ptr<MapPlayerStore> store = std::make_shared<MapPlayerStore>();
    GameController* game = nullptr;
    int focusPosts = 0;
};

TEST_F(GameControllerRunTest, ATryOutLastsThreeRunsAndASwitchEndsItWithoutRestoring) {
    store->setStringForKey("character selected", "mine");
    game->tryCharacter("tried");
    // The selection is checked before each call, so after 0, 1 and 2 decrements. The third call
    // closes the loop unchecked, and after the fourth the player's own pilot must be back.
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(value("character selected"), "tried") << run;
        game->decrementTryCharacter();
    }
    game->decrementTryCharacter();
    EXPECT_EQ(value("character selected"), "mine");
    EXPECT_EQ(value("currentTryCharacterKey"), "none");

    game->tryCharacter("tried");
    // The pilot in use no longer matches the one on trial, so a single decrement ends the try-out,
    // and "mine" is not written back.
    game->currentCharacterKey = "other";
    game->decrementTryCharacter();
    EXPECT_EQ(value("currentTryCharacterKey"), "none");
    EXPECT_EQ(value("character selected"), "tried");  // left as the player chose it
}

TEST_F(GameControllerRunTest, ASecondTryOutKeepsThePlayersOwnPilotToRestore) {
    store->setStringForKey("character selected", "mine");
    game->tryCharacter("first");
    // The second try-out must not save "first" as the pilot to return to; if it did, the reset
    // below would select a pilot the player was merely trying.
    game->tryCharacter("second");
    EXPECT_EQ(value("previousToTryCharacter"), "mine");
    game->resetTryCharacter();
    EXPECT_EQ(value("character selected"), "mine");
}

TEST_F(GameControllerRunTest, ResettingWithNoTryOutInForceKeepsTheSelection) {
    for (const char* absentOrNone : {"", "none", "NONE"}) {
        store->setStringForKey("character selected", "bought");
        store->setStringForKey("previousToTryCharacter", "old");
        // The key is written just for a non-empty entry. The two spellings show that the
        // comparison with "none" ignores case, and the stale "old" would surface as the selection
        // if a restore took place.
        if (*absentOrNone) store->setStringForKey("currentTryCharacterKey", absentOrNone);
        game->resetTryCharacter();
        EXPECT_EQ(value("character selected"), "bought") << absentOrNone;
    }
}

TEST_F(GameControllerRunTest, ComingBackFromTheBackgroundPausesARunButNotTheHangar) {
    // Set by hand, as the fixture leaves the controller unbooted.
    game->hasBooted = true;
    game->onApplicationPause(true);
    game->onApplicationPause(true);  // the same state again posts nothing
    EXPECT_EQ(focusPosts, 1);
    game->onApplicationPause(false);
    EXPECT_FALSE(game->gameIsPaused);
    EXPECT_EQ(value("playerSessionCount"), "1");

    game->showCountdownOnAway = true;
    game->onApplicationPause(true);
    game->onApplicationPause(false);
    EXPECT_TRUE(game->gameIsPaused);
    // Each change of state posts once, in both directions: away made 1, and the return, the second
    // away and the second return bring it to 4.
    EXPECT_EQ(focusPosts, 4);
}

TEST_F(GameControllerRunTest, TheNextReturnFromTheBackgroundAfterARunThatEndedPausedShowsTheCountdown) {
    NotificationServer::instance().postNotification("PauseGameNotification");  // the run's pause menu
    // Going to the hangar has to clear the player's own pause. Left set, it would carry over into
    // the next run, where the return from the background is meant to pause on the controller's
    // behalf.
    game->showFitOutScreen(false);
    EXPECT_FALSE(game->pausedByPlayer);
    game->showCountdownOnAway = true;  // the next run
    game->onApplicationPause(true);
    game->onApplicationPause(false);
    EXPECT_TRUE(game->gameIsPaused);
    EXPECT_FALSE(game->pausedByPlayer);  // paused behind the countdown, which will resume it
}

TEST_F(GameControllerRunTest, WorldSpeedAndShotDelaysFollowProMode) {
    EXPECT_FLOAT_EQ(game->GetGamePlaySpeed(), 1.3f);
    // Pro mode doubles the speed from 1.3 to 2.6. The bullet scale expected below, 0.3536, equals
    // 2 to the power of -1.5, so delays shrink by more than the speed grows.
    game->currentProModeTimeScale = game->proModeTimeScale;
    EXPECT_FLOAT_EQ(game->GetGamePlaySpeed(), 2.6f);
    EXPECT_NEAR(game->ProModeTimeBulletScale(), 0.3536f, 1e-4f);
    game->setGameSpeed(5);
    EXPECT_FLOAT_EQ(game->GetGamePlaySpeed(), 2.6f);  // the speed is recomputed at every query
}

TEST_F(GameControllerRunTest, ThePlayClockRunsOnlyInAnUnpausedRunAndTakesAtMostATenthPerFrame) {
    // Six frames add 0.1 s, which makes a frame 1/60 s. Without an active player they add nothing.
    steps(6);
    EXPECT_EQ(game->elapsedGameTime, 0);
    game->playerIsActive = true;
    steps(6);
    EXPECT_NEAR(game->elapsedGameTime, 0.1f, 1e-5f);
    game->gameIsPaused = true;
    steps(6);
    EXPECT_NEAR(game->elapsedGameTime, 0.1f, 1e-5f);
    game->gameIsPaused = false;
    // At scale 30 a frame lasts 30/60 = 0.5 s, but the clock takes 0.1 of it and goes from 0.1 to
    // 0.2; uncapped it would read 0.6.
    world.setTimeScale(30);  // a frame of half a second
    world.step();
    EXPECT_NEAR(game->elapsedGameTime, 0.2f, 1e-5f);
}

TEST_F(GameControllerRunTest, TallScreensLetAPointStandALittleBeyondTheSides) {
    engine::SceneObject& eye = world.createObject("Camera");
    eye.setTag("MainCamera");
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.orthographic = true;
    game->mainCamera = &camera;
    struct Case {
        int width, height;
        float viewportX;
        bool onScreen;
    };
    // 16:9 and 1.8:1 allow nothing; 2:1 about 0.0624 of the width.
    for (const Case c : {Case{1080, 1920, 1.05f, false}, Case{1000, 1800, 1.01f, false},
                         Case{1000, 2000, 1.06f, true}, Case{1000, 2000, 1.07f, false}}) {
        engine::Screen::current().width = c.width;
        engine::Screen::current().height = c.height;
        // The point is built from viewport coordinates through the same camera, so each case
        // states its distance from the edge directly, whatever the camera's size.
        const engine::Vector3 point = camera.viewportToWorldPoint({c.viewportX, 0.5f, 5});
        EXPECT_EQ(GameController::isOnScreen(point), c.onScreen)
            << c.width << "x" << c.height << " " << c.viewportX;
    }
}

// The static calls find the bounds through the controller set up here, and compare along z. A
// point at 11 lies past the upper bound of 10, yet counts as outside just when the first flag is
// true.
TEST_F(GameControllerRunTest, CullingWithoutFlagsTestsTheLowerBoundOnly) {
    engine::SceneObject& lower = world.createObject("Lower");
    lower.transform().setPosition({0, 0, -10});
    engine::SceneObject& upper = world.createObject("Upper");
    upper.transform().setPosition({0, 0, 10});
    game->lowerCullingTransform = &lower;
    game->upperCullingTransform = &upper;
    EXPECT_TRUE(GameController::positionIsOutsideCullingBounds({0, 0, -11}));
    EXPECT_FALSE(GameController::positionIsOutsideCullingBounds({0, 0, 11}, false, false));
    EXPECT_TRUE(GameController::positionIsOutsideCullingBounds({0, 0, 11}, true, false));
}

TEST_F(GameControllerRunTest, WaitHoldsTheScriptAndResumesItEvenAfterTheControllersRoutinesStop) {
    configure("::bootstrap\nsetEnv\tbefore\tyes\nwait\t0.5\nsetEnv\tafter\tyes\n");
    game->registerGameControlCommands();
    SharedCommands::registerSharedCommands();
    // Runs the script up to its wait before returning, so "before" is set at once and "after" is
    // not.
    CommandDispatch::run("bootstrap");
    EXPECT_TRUE(EnvironmentController::boolForKey("before"));
    EXPECT_FALSE(EnvironmentController::boolForKey("after"));
    // The pending wait must not belong to the controller's own routines, or this call would drop
    // the rest of the script. The 40 frames that follow last about 0.67 s, past the 0.5 s wait.
    game->stopAllRoutines();  // as a death does
    steps(40);
    EXPECT_TRUE(EnvironmentController::boolForKey("after"));
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(GameControllerRunTest, TheFirstTouchInTheTutorialStartsNoRunOfItsOwn) {
    game->ignoreFirstInput = true;
    game->firstPlayerInputNotification();
    EXPECT_FALSE(game->playerIsActive);
    EXPECT_FALSE(game->showCountdownOnAway);

    game->ignoreFirstInput = false;
    // A leftover time from an earlier run, which the start of the new one must reset to zero.
    game->elapsedGameTime = 5;
    game->firstPlayerInputNotification();
    EXPECT_TRUE(game->playerIsActive);
    EXPECT_TRUE(game->showCountdownOnAway);
    EXPECT_TRUE(game->needsLoading);
    EXPECT_EQ(game->elapsedGameTime, 0);
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(GameControllerRunTest, AnEmptyEnemyContainerGivesNoTargets) {
    game->enemyContainer = &world.createObject("Enemies");
    // A child without an EnemyController, so the container has a child but no enemy; the queries
    // must skip it rather than return a null entry.
    world.createObject("Not an enemy", &game->enemyContainer->transform());
    EXPECT_TRUE(game->currentlyActiveEnemies().empty());
    std::vector<engine::Ref<EnemyController>> targets(1);  // written over
    game->currentlyTargetableEnemyControllers(targets);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(game->randomEnemyTarget(), nullptr);
}

}  // namespace
}  // namespace zorbly
