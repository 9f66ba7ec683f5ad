/*
 * Carries out the developer actions that move the CloudTime clock, end a daily mission and wipe
 * stored progress. Unlocks, mission states and one-time flags are strings held through
 * EconomyController, so the single resets overwrite them with "NO" or "false" instead of deleting
 * them. ResetAll chains several of these resets: it clears the cloud saves and removes the stored
 * keys first, then lets the single resets write their values, saves, and asks the world to quit.
 * Controllers fetched as pointers are checked for null, so a reset skips the part whose controller
 * is absent.
 */
#include "tools/DebugSettings.hpp"
#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/PersistentStorage.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/GameController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "services/bridges/SteamController.hpp"
#include "services/cloud/PlatformSpecificCloudSave.hpp"
#include "services/time/CloudTime.hpp"
#include "tools/debug/DebugPanels.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

// ---- The trusted clock --------------------------------------------------------------------------

void DebugSettings::logTime() {
    VDebug::LogSeaFoam("The time is now " + debugLocalTimeText(CloudTime::UtcTime()));
}

void DebugSettings::moveClock(double seconds) {
    CloudTime::incrementDebugTime(seconds);
    logTime();
}

// Steps one week at a time: 4 x 604800 is 2419200 seconds, negative when direction is -1. Each
// step logs the time it reached.
void DebugSettings::moveClockFourWeeks(int direction) {
    for (int week = 0; week < 4; ++week) moveClock(direction * 604800.0);
    logTime();
}

void DebugSettings::resetDebugCloudTime() { CloudTime::resetDebugTime(); }

// ---- Daily missions -----------------------------------------------------------------------------

void DebugSettings::endDailyMissionPause() {
    NotificationServer::instance().postNotification("UnpauseGameNotification");
    if (GameController* game = GameController::instance())
        for (const char* panel : {"PausedGamePanel", "ThreeTwoOneCountdown", "PauseButtonPanel"})
            game->hidePanelWithName(panel);
}

void DebugSettings::completeDailyMission() {
    // Runs before the mission is looked up, so the game is unpaused even when no daily mission is
    // current.
    endDailyMissionPause();
    const engine::Ref<DailyMissionController> missions = DailyMissionController::instance();
    if (!missions || !missions->currentDailyMission) return;
    // Complete() runs before the notification goes out, so observers hear of it afterwards.
    missions->currentDailyMission->Complete();
    NotificationServer::instance().postNotification("ObjectiveWasCompleted");
}

// Leaves the mission object and its stored keys alone; the failure is carried by the notification.
void DebugSettings::failDailyMission() {
    endDailyMissionPause();
    NotificationServer::instance().postNotification("ObjectiveWasFailed");
}

void DebugSettings::ResetDailyMissions() {
    const engine::Ref<DailyMissionController> missions = DailyMissionController::instance();
    if (!missions) return;
    // There is no save call here; ResetAll calls EconomyController::save() afterwards.
    for (const auto& [date, mission] : missions->dailyMissionsByDate) {
        EconomyController::setPlayerStringForKey(mission->completedStateKey(), "false");
        EconomyController::setPlayerStringForKey(mission->unlockedStateKey(), "false");
    }
}

void DebugSettings::ResetAchievements() {
    if (AchievementController* achievements = AchievementController::ifPresent()) achievements->ResetAll();
}

// ---- Stored progress ----------------------------------------------------------------------------

void DebugSettings::resetPilots() {
    if (SpecialCharacterController* roster = SpecialCharacterController::instance()) {
        for (const CharacterMeta* pilot : roster->orderedCharacters()) {
            // Lowered so that the two exceptions below match in any letter case and the key has
            // one spelling: "Pilot_A" gives "pilot_aunlocked".
            const std::string id = Tarnwick::AsciiCase::lowered(pilot->characterID);
            if (id == "goodguy_random" || id == "goodguy_cat_zorbly") continue;
            EconomyController::setPlayerStringForKey(id + "unlocked", "NO");
        }
    }
    PlatformSpecificCloudSave::instance().saveToCloud();
}

void DebugSettings::resetKeysToFalse() {
    for (const char* key : {"hasSeenTutorial", "playerHasPurchasedItem", "hasReceivedFirstTimeTicketsGift",
                            "coinMachineIsAvailable", "newCloudSaveSystemKey"})
        EconomyController::setPlayerStringForKey(key, "NO");
    EconomyController::save();
}

void DebugSettings::clearCloudSaves() {
    PlatformSpecificCloudSave::instance().clearCloud();
    if (SteamController::instanceExists())
        if (const engine::Ref<SteamController> steam = SteamController::instance()) steam->DeleteCloudSave();
}

void DebugSettings::clearCloud() {
    clearCloudSaves();
    GameController* game = GameController::instance();
    // The delayed quit is scheduled on the GameController; without one the quit is requested at
    // once.
    if (!game) return engine::World::current().requestQuit();
    Tarnwick::AnimationHelper::playAfterDelay(*game, 0.5f, [] { engine::World::current().requestQuit(); });
}

void DebugSettings::ResetAll() {
    clearCloudSaves();
    EconomyController* economy = EconomyController::instance();
    if (PersistentStorage* store = economy ? economy->stateHolder() : nullptr) {
        // Must come before the resets below: run later, it would remove the "NO" and "false"
        // values they write.
        for (const std::string& key : store->allKeys()) store->removeKey(key);
        EconomyController::save();
    }
    // The live amount and the environment value are both zeroed before the notification, so a
    // listener reading either one finds the new value.
    if (economy) economy->playerWalletAmount = 0;
    EnvironmentController::addEnvironmentValueForKey("0", "playerwallet");
    NotificationServer::instance().postNotification("PlayerWalletDidChange");
    resetPilots();
    ResetDailyMissions();
    ResetAchievements();
    EconomyController::resetHighScore();
    EconomyController::resetBallHighScore();
    resetKeysToFalse();
    EconomyController::save();
    ConfigurationController::sandblastCachedConfig();
    engine::World::current().requestQuit();
}

}  // namespace zorbly
