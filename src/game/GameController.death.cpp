/*
 * Decides what follows the end of a run: a continue offer, a daily-mission result or the ordinary
 * score screens. A death first saves and stops the run, then branches on the objective's state.
 * Without an objective the path leads through continueDecision or straight to gameOver, whose
 * interstitial callback starts the score machine. With one, success and failure meet in
 * scheduleDailyMissionEnd, which tears the run down again before the result screen. The branches
 * share continuesAvailable, which is spent before an offer is shown rather than when it is
 * accepted.
 */
#include "game/GameController.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {
void post(std::string_view name) { NotificationServer::instance().postNotification(name); }

void resetBossesSeen() { LootDropTableController::instance().resetBossesSeen(); }
}  // namespace

void GameController::hideRunPanels() {
    hidePanelWithName("PauseButtonPanel");
    if (EnvironmentController::boolForKey("showQAPanel")) hidePanelWithName("DailyMissionDebugButtons");
}

// ---- Death -----------------------------------------------------------------------------------

void GameController::playerDidDie() {
    logCoinEvents(getCoinsInGame);
    logTutorialEvent("TEBU3_TUTORIAL_FIRST_DIE");
    if (EnvironmentController::boolForKey("developmentBuild")) pushConsoleLine("[PLAYER] Death");
    hideRunPanels();
    savePlayer();
    endRun(true);
    ++gameDeathSessionCount;
    post("GameOverNotification");
    // Kept in a member because decideAfterDeath needs the same answer twice: to spare the continue
    // and to waive the minimum score.
    stillInTutorialAtDeath_ = shouldShowTutorial();
    // Guarantees that the count test in decideAfterDeath passes, whatever earlier deaths have used
    // up.
    if (stillInTutorialAtDeath_) continuesAvailable = 1;
    decideAfterDeath();
}

// Used by a death with true and by endOfDailyMission with false, so a mission that ends through a
// death finishes with the menu's showNewOffers off.
void GameController::endRun(bool showNewOffers) {
    showCountdownOnAway = playerIsActive = false;
    if (menuController) menuController->showNewOffers = showNewOffers;
    stopAllRoutines();  // the ad time-out among them; delayed steps live on the animation helper
}

void GameController::decideAfterDeath() {
    switch (objectivePlayState()) {
        case ObjectivePlay::completed:
            return playerDidCompleteDailyhMission();
        case ObjectivePlay::failed:
            return playerDidFailDailyMission();
        case ObjectivePlay::playing:
            return decideDailyMissionDeath();
        case ObjectivePlay::none:
            break;
    }
    // DazMode skips the offer even when a continue is left, and so also for a tutorial death.
    if (continuesAvailable <= 0 || ConfigurationController::DazMode()) return gameOver();
    if (!stillInTutorialAtDeath_) --continuesAvailable;
    // A local copy goes into the lambda, so the delayed decision uses the answer from this death
    // even if the member changes during the wait.
    const bool stillInTutorial = stillInTutorialAtDeath_;
    afterDelay(EnvironmentController::floatForKey("game over continue wait time"),
               [this, stillInTutorial] { continueDecision(stillInTutorial); });
}

void GameController::decideDailyMissionDeath() {
    post("DailyMissionsProgressControllerGrabInfo");
    if (currentDailyMissionIsCompleted()) {
        playerDidCompleteDailyhMission();
        logMissionCompleted(true);
        return;
    }
    if (continuesAvailable <= 0 || !objectiveAllowsContinue()) {
        playerDidFailDailyMission();
        logMissionCompleted(false);
        resetBossesSeen();
        return;
    }
    // Starting from 1, the first death leaves 0 and may bring an offer; the next death in the same
    // mission then fails it. missionOver and missionFailed put the count back to 1.
    --continuesAvailable;
    afterDelay(EnvironmentController::floatForKey("game over continue wait time"),
               [this] { dailyContinueDecision(); });
}

void GameController::continueDecision(bool stillInTutorial) {
    // A score equal to the minimum is enough. When the score is too low the continue has already
    // been spent, and the run goes on to gameOver.
    if (runScore() >= EnvironmentController::intForKey("minimum score for continue") || stillInTutorial) {
        menu("showContinue", engine::Value(stillInTutorial));
    } else {
        gameOver();
    }
}

void GameController::dailyContinueDecision() {
    // Progress is a ratio, so the setting must be a fraction: 30 of 40 gives 0.75, which passes a
    // threshold of 0.5 but would fail one of 50.
    if (objectiveProgress() < EnvironmentController::floatForKey("percentageObjectiveToContinue")) {
        playerDidFailDailyMission();
        logMissionCompleted(false);
    } else {
        menu("showDailyMissionContinue");
        logMissionContinueOffered();
    }
}

void GameController::gameOver() {
    // The callback may come after this controller has gone, so it holds a Ref and tests it instead
    // of using a bare this.
    showInterstitialAfterGameOver([self = engine::Ref<GameController>(this)] {
        if (self) self->startScoreMachine();
    });
    resetBossesSeen();
}

// ---- Continue --------------------------------------------------------------------------------

void GameController::startContinue() {
    VDebug::Log("startContinue!");
    showPanelWithName("GameTouchControlPanel", 0);
    SoundController::playSoundEvent(playerContinueSoundEvent);
    post("PlayerShouldContinueNotification");
    post("ContinueWillStartNotification");
    startGameTerrain();
    continuePlaylist();
    // Undoes what endRun cleared, so isInGameMode is true again.
    showCountdownOnAway = playerIsActive = true;
    makePlayerUnbreakable(4.5f);
    afterDelay(0.1f, [this] {
        const PanelHelper* panels = interfacePanels ? interfacePanels.get() : PanelHelper::instance();
        // The quest banner gives way to a boss banner that is already up. With no panel helper at
        // all, no boss banner is assumed.
        const bool bossBanner = panels && panels->panelIsShowing("BossHealthBanner");
        if (progressBarEnabled && !bossBanner) showPanelWithName("QuestProgressBanner", 0.35f);
    });
}

void GameController::startContinueFromPause() {
    startContinue();
    gameIsPaused = true;
}

void GameController::startContinueDailyMission(bool startFromPause) {
    gameIsPaused = startFromPause;
    for (const char* panel : {"DailyMissionContinueBannerThermometer", "ContinueQuestProgressBanner",
                              "ContinueBannerDailyMissionAd", "ContinueBannerDailyMissionsCoins",
                              "DailyMissionProgressBanner", "DailyMissionsContinueBanner"})
        hidePanelWithName(panel);
    startContinue();
}

// ---- Score machine ---------------------------------------------------------------------------

void GameController::startScoreMachine() {
    VDebug::LogPurple("Starting score machine");
    resetBossesSeen();
    const int high = playerHighScore();
    const int ball = playerBallHighScore();
    const int minimum = EnvironmentController::intForKey("minHighScoreForUINotification");
    const float runTime = playlistRunTime();
    bookRun(runTime);
    // Runs of 10 seconds or less are still booked but send no end-of-game analytics.
    if (runTime > 10) endOfGameAnalytics();
    hidePanelWithName("BouncingBallController");
    VDebug::LogYellow("GameController.instance.currentCharacterKey: " + currentCharacterKey);
    VDebug::LogYellow("EconomyController string 'character selected': " +
                      PlayerStore::current().stringForKey("character selected").value_or(""));
    VDebug::LogYellow("EconomyController string 'last loaded head key': " +
                      PlayerStore::current().stringForKey("last loaded head key").value_or(""));
    if (ball > highBallScoreAtBegin) newHighScore();
    // The stored best is compared with the one noted at the start of the run, so beating it shows
    // as a rise. With 100 at the start, 120 now is a record and 100 is not.
    if (high > highScoreAtBegin) {
        newHighScore();
        if (high > minimum && !isPlayerFirstRunOfSession) {
            gotGoodScore = true;
            if (!ConfigurationController::DazMode()) {
                menu("showHighScore");
                return;
            }
            // DazMode does not stop at the high-score screen but leaves this flag for the menu and
            // carries on. scoreIsGood reads the same flag and refuses, so one run is not reported
            // as both a record and a good score.
            if (menuController) menuController->dazModeShowHighScore = true;
        }
    }
    if (scoreIsGood(runScore(), high, minimum)) {
        gotGoodScore = true;
        post("PlayerDidGetGoodScoreNotification");
        if (!ConfigurationController::DazMode()) {
            menu("showGoodScore");
            return;
        }
        if (menuController) menuController->dazModeShowGoodScore = true;
    }
    // When the level-up panel is shown, the mystery box banner and the clearing of
    // isPlayerFirstRunOfSession wait until finalEndGamePanels is called separately.
    if (shouldLevelUp())
        showPanelWithName("EndOfGame LevelUpPanel", 0.1f);
    else
        finalEndGamePanels();
}

// Good means close to the best score, with the best above the minimum and not on the session's
// first run. With the factor at 0.85 and a best of 200, a score of 180 gives about 212 and passes,
// while 160 gives about 188 and fails. The negated comparison also turns away a NaN quotient.
bool GameController::scoreIsGood(int score, int high, int minimum) const {
    // Single precision on purpose: 85 / 0.85f is just above 100, so 85 % of 100 passes.
    if (!(static_cast<float>(score) / goodScoreFactor >= static_cast<float>(high))) return false;
    if (menuController && menuController->dazModeShowHighScore) return false;
    if (isPlayerFirstRunOfSession) return false;
    VDebug::LogYellow("minHighScoreForImage: " + std::to_string(minimum));
    return high > minimum;
}

void GameController::newHighScore() {
    submitHighScores();
    post("PlayerDidGetHighScoreNotification");
    VDebug::Log("new high score: " + std::to_string(runScore()));
}

void GameController::finalEndGamePanels() {
    menu("showMysteryBoxBanner", engine::Value(true));
    // The early returns in startScoreMachine skip this line, but they are reached only when the
    // flag is already false.
    isPlayerFirstRunOfSession = false;
    if (ConfigurationController::DazMode()) showPanelWithName("DeathPolaroidBanner", 0.5f);
}

void GameController::showGameOverWithOffers() { menu("showGameOverWithOffers"); }

// ---- Daily-mission end -----------------------------------------------------------------------

void GameController::playerDidCompleteDailyhMission() { scheduleDailyMissionEnd(true); }

void GameController::playerDidFailDailyMission() { scheduleDailyMissionEnd(false); }

void GameController::scheduleDailyMissionEnd(bool completed) {
    // A death just after the objective was decided would show the result twice.
    if (dailyMissionResultPending_) return;
    dailyMissionResultPending_ = true;
    removeDailyMissionObservers();
    afterDelay(1, [this, completed] {
        // Cleared first, so a later mission can schedule its own end.
        dailyMissionResultPending_ = false;
        playerEndedDailyMission();
        // After a death this repeats the teardown, and GameOverNotification goes out a second
        // time, so its observers must cope with both. When the objective is decided without a
        // death, this is where the run is stopped.
        endOfDailyMission();
        endCurrentDailyMission();
        if (completed)
            missionOver();
        else
            missionFailed();
    });
}

void GameController::endOfDailyMission() {
    hideRunPanels();
    savePlayer();
    endRun(false);
    post("GameOverNotification");
}

void GameController::missionOver() {
    // The sound follows the request for the result screen by a second, about two seconds after the
    // mission was decided.
    afterDelay(1, [] { SoundController::playSoundEvent(SoundEventType::missionComplete); });
    menu("showDailyMissionCompleteScreen");
    continuesAvailable = 1;
    resetBossesSeen();
}

void GameController::missionFailed() {
    afterDelay(1, [] { SoundController::playSoundEvent(SoundEventType::missionFail); });
    menu("showDailyMissionFailedScreen");
    continuesAvailable = 1;
    resetBossesSeen();
}

}  // namespace zorbly
