/*
 * Takes the game through its phases: first touch, run, tutorial, daily mission, and the way back
 * to the hangar. Steps are linked by posted notifications and by timers, with the old game cleared
 * at 0.4 seconds and the new one started at 0.8. Shared flags carry decisions between phases:
 * ignoreFirstInput keeps a touch from starting a normal run, progressBarEnabled gates the quest
 * banner, and showCountdownOnAway tells the pause handling to count down on return. Terrain
 * movement and the fit-out sound loop are switched together, so only one of the two settings is
 * heard.
 */
#include "game/GameController.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "game/boot/LogoMover.hpp"
#include "services/segments/SegmentController.hpp"
#include "services/time/CloudTime.hpp"
#include "ui/menus/MenuController.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {
void post(std::string_view name) { NotificationServer::instance().postNotification(name); }

constexpr const char* fitOutPanels[] = {"FitoutMiddleButtons", "FitoutBottomButtons", "FingerAnimation",
                                        "DevBuildPanel", "FitoutTopButtons"};
}  // namespace

// ---- First touch -----------------------------------------------------------------------------

void GameController::firstPlayerInputNotification() {
    VDebug::LogYellow("FIRST PLAYER INPUT NOTIFICATION");
    // This and the menu call come before the ignoreFirstInput test, so they happen even when the
    // touch does not start a normal run.
    nextFrame([this] { resetUpgrades(); });
    menu("swapTopScoreForScore");
    if (ignoreFirstInput) return;
    playerIsActive = progressBarEnabled = true;
    if (logoMover) logoMover->moveOut();
    // The bests are noted before play begins, since a record set during the run would otherwise
    // replace the value to compare with.
    highScoreAtBegin = playerHighScore();
    highBallScoreAtBegin = playerBallHighScore();
    hideFitOutScreen();
    showPanelWithName("PauseButtonPanel", 1);
    if (hasCurrentObjective()) {
        VDebug::Log("Showing objective score panel");
        showPanelWithName("ObjectiveScorePanel", 0.5f);
    }
    startGameTerrain();
    resetSidekickTimeFactor();
    elapsedGameTime = 0;
    // When the playlist is to be delayed, both the start and its notification are skipped here.
    // Otherwise the start comes first, then the notification.
    if (!delayStartingPlaylist()) {
        startMainPlaylist();
        post("PlaylistShouldRestartNotification");
    }
    needsLoading = showCountdownOnAway = true;
    SoundController::playSoundEvent(SoundEventType::engineStart);
    showQuestProgressAfter(0.5f);
    for (const char* panel : {"BouncingBallController", "BallModeScorePanel", "BallModeHighScorePanel"})
        showPanelWithName(panel, 2);
    startExhibitionAutoFire();
    setCullPositions();
    getCoinsInGame = 0;
    logStartGame();
}

void GameController::showQuestProgressAfter(float seconds) {
    // The flag is read 0.1 seconds later, so switching it off in between still stops the banner.
    // The seconds argument is not this wait; it is handed on to the panel.
    afterDelay(0.1f, [this, seconds] {
        if (progressBarEnabled) showPanelWithName("QuestProgressBanner", seconds);
    });
}

void GameController::hideFitOutScreen() {
    for (const char* panel : fitOutPanels) hidePanelWithName(panel);
}

void GameController::startGameTerrain() {
    // Must come first: it looks up the terrain if needed, and the loop sounds start only on a
    // terrain already stored.
    setTerrainMovingForward(true);
    stopFitoutLoopSound();
    startTerrainLoopSounds();
}

void GameController::movePlayerToFitoutPosition() {
    setTerrainMovingForward(false);
    stopTerrainLoopSounds();
    startFitoutLoopSound();
    post("PlayerShouldMoveToFitoutPosition");
}

void GameController::startFitoutLoopSound() {
    // A running loop is kept, so repeated calls do not stack a second one on top or lose the
    // handle needed to stop the first.
    if (loopController) return;
    SoundController* sound = SoundController::instance();
    if (!sound) return;
    loopController = sound->playFitoutLoop();
    setCharactersVolume(-40);
}

void GameController::stopFitoutLoopSound() {
    if (loopController) loopController.stopSource();
    // The empty handle lets startFitoutLoopSound run again. The volume returns to 0 decibels even
    // if no loop was playing.
    loopController = {};
    setCharactersVolume(0);
}

// ---- The title logo --------------------------------------------------------------------------

void GameController::logoMoverMoveOut() {
    if (!logoMover) return;
    logoMover->fadeOutBackdrop();
    logoMover->moveOut();
}

void GameController::logoMoverMoveIn() {
    if (!logoMover) return;
    logoMover->fadeInBackdrop();
    logoMover->moveIn(true);
}

void GameController::logoMoverMoveToTop() {
    if (!logoMover) return;
    logoMover->fadeOutBackdrop();
    logoMover->moveToTopScreen();
}

void GameController::logoMoverGoToCenter() {
    if (!logoMover) return;
    logoMover->showBackdrop();
    logoMover->goToScreenCenter(true);
}

void GameController::showLoadingScreen() {
    // When the world is not playing, the logo jumps straight to the top, with no notification and
    // no animated move in.
    if (!world().isPlaying()) {
        if (logoMover) logoMover->jumpToTop();
        return;
    }
    post("LogoShouldAnimateNotification");
    logoMoverMoveIn();
}

// ---- Tutorial --------------------------------------------------------------------------------

bool GameController::shouldShowTutorial() { return !PlayerStore::current().boolForKey("hasSeenTutorial"); }

void GameController::startTutorial() {
    NotificationServer::instance().addObserver(engine::Ref<engine::Object>(&sceneObject()),
                                               "TutorialDidCompleteNotification",
                                               [this] { tutorialDidComplete(); });
    PlayerStore& store = PlayerStore::current();
    // Stays NO until tutorialDidComplete writes YES, so a tutorial that is broken off is offered
    // again.
    store.setStringForKey("hasSeenTutorial", "NO");
    setPlayerInt("numberOfTutorialPanelsSeen", 0);
    const engine::DateTime utc = CloudTime::UtcTime();
    // The offset is asked for at this very moment in UTC, then added: 10:00 UTC with an offset of
    // two hours is stored as 12:00, marked as local time.
    const engine::SystemClock& clock = *world().platform().clock;
    store.setStringForKey("time_game_first_started",
                          (utc + clock.localOffset(utc)).withKind(engine::DateTime::Kind::local).toString());
    continuesAvailable = 0;
    // With ignoreFirstInput set, firstPlayerInputNotification stops before its run start. The run
    // flags it would have set are set here instead.
    ignoreFirstInput = playerIsActive = progressBarEnabled = true;
    afterDelay(0.4f, [] { post("GameShouldClearNotification"); });
    afterDelay(0.8f, [this] {
        logoMoverMoveOut();
        post("GameShouldRestartNotification");
        post("TutorialWillStartNotification");
        startGameTerrain();
        // On PC the playlist waits for hideTutorialInputIntro, which starts it once the intro is
        // dismissed; elsewhere it starts at once.
        if (EnvironmentController::isPCversion())
            showTutorialInputIntro();
        else
            startTutorialPlaylist();
    });
}

void GameController::showTutorialInputIntro() {
    showPanelWithName("TutorialInputIntroPanel", 0.01f);
    showPanelWithName("PinkBackdrop", 0.1f);
}

void GameController::hideTutorialInputIntro() {
    hidePanelWithName("TutorialInputIntroPanel");
    hidePanelWithName("PinkBackdrop");
    startTutorialPlaylist();
}

// The tutorial is in play before its first touch, so that touch posts nothing and its common part
// never runs; its flight, which goes on into the first run, takes the run-start loadout here.
void GameController::startTutorialPlaylist() {
    nextFrame([this] { resetUpgrades(); });
    menu("showGameHUD", engine::Value(false));
    showPanelWithName("PauseButtonPanel", 1);
    startPlaylistTutorial();
    needsLoading = showCountdownOnAway = true;
    SoundController::playSoundEvent(SoundEventType::engineStart);
    showQuestProgressAfter(4.5f);
}

void GameController::tutorialDidComplete() {
    // Undoes the registration made in startTutorial, so a restarted tutorial begins by adding its
    // observer afresh.
    NotificationServer::instance().removeObserver(engine::Ref<engine::Object>(&sceneObject()),
                                                  "TutorialDidCompleteNotification");
    PlayerStore::current().setStringForKey("hasSeenTutorial", "YES");
    showPanelWithName("QuestProgressBanner", 0.5f);
    savePlayer();
}

void GameController::restartTutorial() {
    moveOutAllPanels();
    // The loading screen goes up first because startTutorial needs 0.8 seconds to clear and
    // restart the game, and moves the logo out itself after that.
    showLoadingScreen();
    startTutorial();
}

// ---- Daily missions -------------------------------------------------------------------------

void GameController::setupPlayerForDailyMission() {
    addDailyMissionObservers();
    logoMoverMoveOut();
    menu("showGameHUD", engine::Value(false));
    showPanelWithName("PauseButtonPanel", 1);
    if (progressBarEnabled) showPanelWithName("QuestProgressBanner", 0.5f);
    showPanelWithName("ObjectiveScorePanel", 0.5f);
    if (EnvironmentController::boolForKey("showQAPanel")) showPanelWithName("DailyMissionDebugButtons", 1);
    SegmentController::setPlayerInSegment(PlayerSegment::dailyMissionsPlayer);
    showPanelWithName("GameTouchControlPanel", 0);
}

void GameController::addDailyMissionObservers() {
    NotificationServer& hub = NotificationServer::instance();
    hub.addObserver(objectRef(), "ObjectiveWasCompleted", [this] { playerDidCompleteDailyhMission(); });
    hub.addObserver(objectRef(), "ObjectiveWasFailed", [this] { playerDidFailDailyMission(); });
}

void GameController::removeDailyMissionObservers() {
    NotificationServer& hub = NotificationServer::instance();
    // Object and names must match those in addDailyMissionObservers for the two registrations to
    // be found.
    hub.removeObserver(objectRef(), "ObjectiveWasCompleted");
    hub.removeObserver(objectRef(), "ObjectiveWasFailed");
}

// ---- Back to the hangar ----------------------------------------------------------------------

void GameController::showFitOutScreen(bool showLoading) {
    post("SpecialPanelsOverlayShouldHideNotification");
    endCurrentDailyMission();
    resetRunWalletAndSave();
    gotGoodScore = false;
    decrementTryCharacter();
    // Both flags: a run that ended paused must not leave the next return from the background frozen.
    gameIsPaused = pausedByPlayer = false;
    ignoreFirstInput = false;
    // Has to precede the return below, where CharacterHeadShouldUpdate is posted and the key
    // should already be settled.
    selectSavedCharacter();
    continuesAvailable = 1;
    hidePrizes();
    elapsedGameTime = 0;
    moveOutAllPanels();
    if (showLoading)
        returnWithLoadingLogo();
    else
        returnWithoutLoadingLogo();
    // Runs at once in both cases; after returnWithLoadingLogo the timed steps are still to come.
    movePlayerToFitoutPosition();
    startPlayerModelSwap();
}

void GameController::selectSavedCharacter() {
    currentCharacterKey = PlayerStore::current().stringForKey("character selected").value_or("");
    VDebug::LogPink("checkRandomCharacters: currentCharacterKey = " + currentCharacterKey);
    resolveCurrentCharacter();
    VDebug::LogPink("Have checkRandomCharacters: currentCharacterKey = " + currentCharacterKey);
    // Checked after resolveCurrentCharacter, so the resolved key is what gets stored. An empty key
    // leaves the previously stored one in place.
    if (!currentCharacterKey.empty())
        PlayerStore::current().setStringForKey("last loaded head key", currentCharacterKey);
    if (debugBoot) VDebug::Log("[GAMECONTROL] setting head: " + currentCharacterKey);
}

void GameController::returnWithLoadingLogo() {
    showLoadingScreen();
    post("GameShouldLoadNotification");
    post("CharacterHeadShouldUpdate");
    afterDelay(0.1f, [this] { moveOutAllPanels(); });
    afterDelay(0.4f, [] { post("GameShouldClearNotification"); });
    // Comes after the clear at 0.4 seconds. The menu and restart wait for it, and needsLoading
    // stays as it was until then.
    afterDelay(0.8f, [this] {
        post("TerrainLightsNeedUpdateNotification");
        logoMoverMoveToTop();
        menu("runFitOut");
        post("GameShouldRestartNotification");
        needsLoading = false;
        post("ShowFitoutDidCompleteNotification");
    });
}

void GameController::returnWithoutLoadingLogo() {
    post("TerrainLightsNeedUpdateNotification");
    post("LogoShouldNotAnimateNotification");
    post("CharacterHeadShouldUpdate");
    menu("runFitOut");
    if (logoMover) logoMover->moveInAtTop();
    // Everything here happens within the call, and no clear or restart is posted, unlike the path
    // with the logo.
    needsLoading = false;
    post("ShowFitoutDidCompleteNotification");
}

void GameController::ClearGame() {
    VDebug::LogLtBlue("GameController.ClearGame()");
    endCurrentDailyMission();
    resetRunWalletAndSave();
    gotGoodScore = false;
    decrementTryCharacter();
    ignoreFirstInput = false;
    gameIsPaused = pausedByPlayer = false;  // as on the way back to the hangar
    moveOutAllPanels();
    // Only the two notifications are delayed; the resets above are done when the call returns, so
    // replayMission can put up its panel straight away.
    afterDelay(0.4f, [] { post("GameShouldClearNotification"); });
    afterDelay(0.8f, [] { post("GameShouldRestartNotification"); });
}

void GameController::gameShouldClearNotification() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (!enemyContainer || !factory) return;
    // The children are gathered into a list first, so the pool gets them after the loop has ended
    // and may move them without disturbing it.
    std::vector<engine::SceneObject*> enemies;
    for (engine::Transform* child : enemyContainer->transform().children())
        enemies.push_back(&child->sceneObject());
    factory->returnPooledObjects(enemies);
}

void GameController::notEnoughCoinsNotification() { showPanelWithName("GetMoreCoinsPanel", 0); }

}  // namespace zorbly
