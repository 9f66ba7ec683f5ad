/*
 * Handles the application going to the background and coming back: it saves on the way out, and on
 * return starts a new session count and decides whether play stays paused.
 */
#include "game/GameController.hpp"

#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {

namespace {
constexpr const char* sessionCountersReset[] = {"playerSessionAdCount",          "playerSessionRoundCount",
                                                "playerContinuePurchasedCount",  "playerContinueWithAdCount",
                                                "playerBoostPurchasedCount",     "playerBoostWithAdCount",
                                                "playerMysteryBoxPurchasedCount"};
}  // namespace

void GameController::onApplicationPause(bool pauseStatus) {
    // A report in the very first frame counts as not paused.
    const bool away = pauseStatus && world().frameCount() > 0;
    // Repeated reports of the same state end here, so one return cannot count two sessions.
    if (away == lastKnownPauseState) return;
    Tarnwick::NotificationServer::instance().postNotification("AppLostFocus");
    lastKnownPauseState = away;
    if (away) {
        savePlayer();
        return;
    }
    startOfSessionAnalytics();
    // A pause the player chose outlasts the absence and takes precedence over the countdown.
    if (pausedByPlayer) {
        gameIsPaused = true;
    } else if (showCountdownOnAway) {
        gameIsPaused = true;
        showPanelWithName("ThreeTwoOneCountdown", 0);
    } else {
        gameIsPaused = false;
        checkInternet();
    }
}

void GameController::startOfSessionAnalytics() {
    if (!hasBooted) return;
    // Going from 4 to 5 sessions also zeroes the per-session counters below.
    setPlayerInt("playerSessionCount", playerInt("playerSessionCount") + 1);
    for (const char* key : sessionCountersReset) setPlayerInt(key, 0);
}

}  // namespace zorbly
