/*
 * Picks one platform controller at boot from the configured marketplace and passes scores, display
 * requests and achievement queries on to it. The object comes from instance(), which builds it on
 * first use, and bootstrap() does its setup once. Until then platformLeaderboard is null: queries
 * answer false, while scores are parked and handed over at the end of the boot. A store without a
 * controller of its own gets the plain base controller, so the pointer is set after the boot
 * whatever the store.
 */
#include "services/leaderboards/LeaderboardController.hpp"

#include <algorithm>
#include <utility>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
const engine::PerWorld<std::unique_ptr<LeaderboardController>> sharedInstance;

// Serves the boot log alone; the controller itself is chosen by marketplace(). A missing setting
// gives an empty string, so the log line can still be joined.
std::string storeName() {
    return std::string(EnvironmentController::stringForKey("marketplaceForLinking").value_or(""));
}

std::unique_ptr<PlatformDependantLeaderboardController> controllerForStore() {
    switch (EnvironmentController::marketplace()) {
        case EnvironmentMarketplace::googlePlay: {
            auto android = std::make_unique<LeaderboardControllerAndroid>();
            android->leaderboardID = LeaderboardController::googleLeaderboardID();
            android->androidBallModeID =
                engine::World::current().platform().deployment.get("androidBallModeID");
            return android;
        }
        case EnvironmentMarketplace::amazon: {
            auto amazon = std::make_unique<LeaderboardControllerAmazon>();
            amazon->leaderboardID = std::string(LeaderboardController::amazonLeaderboardID);
            return amazon;
        }
        case EnvironmentMarketplace::steam:
            VDebug::Log("[LEADERBOARD] Bootstrapping STEAM");
            return std::make_unique<LeaderboardControllerSteam>();
        // Null tells bootstrap() to fall back to the base controller.
        default:
            return nullptr;
    }
}
}  // namespace

std::string LeaderboardController::googleLeaderboardID() {
    return engine::World::current().platform().deployment.get("googleLeaderboardID");
}

LeaderboardController& LeaderboardController::instance() {
    std::unique_ptr<LeaderboardController>& held = *sharedInstance;
    if (!held) held = std::make_unique<LeaderboardController>();
    return *held;
}

void LeaderboardController::bootstrap() {
    if (hasBeenBootstrapped) return;
    // Set before any work, so a repeated or nested call returns at once and the chosen controller
    // is not replaced.
    hasBeenBootstrapped = true;
    VDebug::Log("[LEADERBOARD] Bootstrapping");
    if (!EnvironmentController::boolForKey("disableLeaderboardController")) {
        VDebug::Log("[LEADERBOARD] Bootstrapping ANDROID - " + storeName());
        platformLeaderboard = controllerForStore();
    }
    // Reached both when the setting disables leaderboards and when the store has no controller of
    // its own.
    if (!platformLeaderboard) {
        VDebug::Log("[LEADERBOARD] Bootstrapping UNKNOWN/UNSUPPORTED platform");
        platformLeaderboard = std::make_unique<PlatformDependantLeaderboardController>();
    }
    platformLeaderboard->bootstrap();
    // Parked scores go out after the controller's own bootstrap(). std::exchange empties each slot
    // as it is read, so a score is handed over once.
    if (waitingScore_) platformLeaderboard->setNewHighScore(*std::exchange(waitingScore_, std::nullopt));
    if (waitingBallScore_)
        platformLeaderboard->setNewHighBallScore(*std::exchange(waitingBallScore_, std::nullopt));
}

bool LeaderboardController::usingInGameLeaderboard() const {
    return platformLeaderboard && platformLeaderboard->usesInGameLeaderboard();
}

// Asked before the boot has chosen a store's boards: none are available yet.
bool LeaderboardController::leaderboardsAreAvailable() {
    return platformLeaderboard && platformLeaderboard->leaderboardsAreAvailable();
}

void LeaderboardController::showLeaderboards() {
    if (platformLeaderboard) platformLeaderboard->showLeaderboards();
}

void LeaderboardController::loadAchievementProgress(
    PlatformDependantLeaderboardController::AchievementsLoaded callback) {
    // Before the boot the callback is dropped without being called.
    if (platformLeaderboard) platformLeaderboard->loadAchievementProgress(std::move(callback));
}

void LeaderboardController::setHighScore(int newScore) {
    if (platformLeaderboard)
        platformLeaderboard->setNewHighScore(newScore);
    else
        waitingScore_ = newScore;
    // Raised even while the score is still waiting. After 500 and then 300, highScore stays 500.
    highScore = std::max(highScore, newScore);
}

void LeaderboardController::setHighBallScore(int newScore) {
    if (platformLeaderboard)
        platformLeaderboard->setNewHighBallScore(newScore);
    else
        waitingBallScore_ = newScore;
}

}  // namespace zorbly
