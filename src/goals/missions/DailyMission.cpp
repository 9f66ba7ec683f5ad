/*
 * Takes one dated mission from its setup through its start to its win, and keeps its state as
 * player values under keys made from the date. setupMission puts the pilot and terrain in place
 * and holds the playlist back; Start makes the mission current, begins objective and quest and
 * lets the playlist go. Complete records the win and pays for it, and the recorded win is what
 * stops a second payment.
 */
#include "goals/missions/DailyMission.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "goals/missions/GameModifier.hpp"
#include "player/UpgradeController.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
PlayerStore& player() { return PlayerStore::current(); }
}  // namespace

// The fifth of March ends in "-3-5". This text is part of the stored keys, so another format would
// no longer find the wins and scores already saved.
std::string missionDateText(engine::DateTime date) {
    return std::to_string(date.year()) + "-" + std::to_string(date.month()) + "-" +
           std::to_string(date.day());
}

std::string missionAnalyticsDate(engine::DateTime date) {
    // The remainder keeps the year's last two digits: 2031 gives 31, and 2005 is padded to 05.
    return fmt::format("{:02}/{:02}/{:02}", date.day(), date.month(), date.year() % 100);
}

std::string DailyMission::completedStateKey() const {
    return "dailymissioncompleted-" + missionDateText(date);
}
std::string DailyMission::unlockedStateKey() const { return "dailymissionunlocked-" + missionDateText(date); }
bool DailyMission::isCompleted() const { return player().boolForKey(completedStateKey()); }
bool DailyMission::isUnlocked() const { return player().boolForKey(unlockedStateKey()); }

// The Easy amount plus what the current difficulty pays above it. As the bonus is never negative,
// a level set to pay less than Easy still pays the Easy amount.
int DailyMission::goldenTickets() const {
    return std::max(0, EnvironmentController::intForKey("goldenTicketsToAward_Easy")) +
           DailyMissionController::ticketBonusForDifficultyLevel();
}

// With the objective's name in the key, a date that is given another objective starts from a fresh
// score.
std::string DailyMission::cumulativeScoreKey() const {
    return "DailyMissionCumulativeScore" + missionDateText(date) + "-" + (objective ? objective->name() : "");
}
int DailyMission::cumulativeScore() const {
    return static_cast<int>(player().floatForKey(cumulativeScoreKey(), 0));
}
void DailyMission::setCumulativeScore(int score) {
    player().setStringForKey(cumulativeScoreKey(), std::to_string(score));
}

std::string DailyMission::modifiersString() const {
    std::string text;
    for (const engine::Ref<GameModifier>& modifier : modifiers)
        if (modifier) text += modifier->name() + ", ";
    return text;
}

// Compares names exactly, capitals included, unlike the controller's modifierNamed, which ignores
// case.
bool DailyMission::hasModifier(std::string_view assetName) const {
    return std::ranges::any_of(modifiers, [&](const engine::Ref<GameModifier>& modifier) {
        return modifier && modifier->name() == assetName;
    });
}

void DailyMission::setupMission() {
    Tarnwick::VDebug::LogGreen("[DAILY] setting up the mission of " + missionDateText(date));
    if (GameController* game = GameController::instance()) {
        // The key is set before the notification, so whoever answers it finds the new pilot.
        game->currentCharacterKey = pilotID;
        hub().postNotification("CharacterHeadShouldUpdate");
    }
    // An empty terrain leaves the present one standing.
    if (!terrainID.empty())
        if (TerrainMachine* terrain = world().findObjectOfType<TerrainMachine>())
            terrain->replaceTerrainFromTable(terrainID);
    // Stays up until Start clears it and starts the playlist with the mission's quest.
    GameController::delayStartingPlaylist() = true;
    UpgradeController::suppressUpgradeStatus() = true;
}

void DailyMission::Start() {
    Tarnwick::VDebug::LogGreen("[DAILY] starting the mission of " + missionDateText(date) + ": " + quest);
    DailyMissionController* calendar = DailyMissionController::instance().get();
    // Comes before the objective and quest: it makes this the current mission, which the
    // objective's score hooks answer from, and seeds the random streams for the date.
    if (calendar) calendar->missionDidStart(*this);
    player().setStringForKey(unlockedStateKey(), "true");
    if (objective)
        if (ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>())
            objectives->StartNewObjective(*objective);
    LootDropTableController::instance().ResetAllLastPicks();
    if (UpgradeController* upgrades = world().findObjectOfType<UpgradeController>()) upgrades->resetUpgrade();
    PlaylistController* playlist = world().findObjectOfType<PlaylistController>();
    if (playlist) playlist->startNewQuestByName(engine::Value(quest));
    hub().postNotification("DailyMissionWasStarted", engine::Value(this));
    // Only a run whose playlist was held back gets it started here. The flag is lowered first, so
    // it no longer holds when the playlist starts.
    if (GameController::delayStartingPlaylist()) {
        GameController::delayStartingPlaylist() = false;
        if (playlist) playlist->startMainPlaylist(quest);
    }
    hub().postNotification("PlaylistShouldRestartNotification");
    if (GameController* game = GameController::instance())
        game->showPanelWithName("BouncingBallController", 2);
}

void DailyMission::Complete() {
    // A repeated call ends here, before anything is counted or paid again.
    if (isCompleted()) return;
    Tarnwick::VDebug::LogGreen("[DAILY] the mission of " + missionDateText(date) + " is won");
    hub().postNotification("DailyMissionsProgressControllerGrabInfo");
    // Must be stored before the controller is told, because its check for a cleared month asks
    // every mission of that month, this one included, whether it is completed.
    player().setStringForKey(completedStateKey(), "true");
    if (DailyMissionController* calendar = DailyMissionController::instance().get())
        calendar->missionWasCompleted(*this);
    hub().postNotification("DailyMissionWasCompleted", engine::Value(this));
    // Read once, so the balance, the achievement and the burst all get the same number.
    const int tickets = goldenTickets();
    EconomyController::incrementGoldenTickets(tickets, "dailyMissionWin", false);
    hub().postNotification("IncrementGoldenTicketAchievemnt", engine::Value(tickets));
    if (ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>())
        objectives->TicketExplosion(tickets, 1.2f);
    EconomyController::save();
}

}  // namespace zorbly
