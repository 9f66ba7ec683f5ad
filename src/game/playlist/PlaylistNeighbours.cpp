#include "game/playlist/PlaylistNeighbours.hpp"

#include <string>

#include "config/EnvironmentController.hpp"
#include "foundation/logging/EngineConsole.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "player/pickups/AutoDroppers.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly::playlist {

void logEventWithInt(std::string_view event, std::string_view parameter, int value) {
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    if (!analytics) return;
    AnalyticsParams params;
    params.set(parameter, value);
    analytics->logEventTebu3(event, std::move(params));
}

void consoleLine(std::string_view text) {
    if (EnvironmentController::boolForKey("developmentBuild")) Tarnwick::EngineConsole::info(text);
}

void showPanel(const std::string& name, float delay) {
    if (GameController* game = GameController::instance()) game->showPanelWithName(name, delay);
}

void hidePanel(const std::string& name) {
    if (GameController* game = GameController::instance()) game->hidePanelWithName(name);
}

// The daily missions keep no log of their chosen missions.
void logNewMissionName(std::string_view) {}

const std::string& missionName(const MissionDefinition& mission) { return mission.name; }
const std::string& waveName(const WaveDefinition& wave) { return wave.name; }
MissionDefinition* contentOf(MissionDefinitionHolder* holder) { return holder ? &holder->content : nullptr; }
WaveDefinition* contentOf(WaveDefinitionHolder* holder) { return holder ? &holder->content : nullptr; }

// Until the missions' plays, the spawn points, droppers and daily missions are in the game, the
// playbook lists no mission and nothing is spawned or dropped.
bool missionMatchesTags(const MissionDefinition&, std::span<const std::string>) { return false; }
void playMission(MissionDefinition&, PlaylistController&) {}
void continueMission(MissionDefinition&, PlaylistController&) {}
void missionCompleted(MissionDefinition&) {}
void missionFailed(MissionDefinition&) {}
void validateMission(MissionDefinition&, PlaylistController&, QuestDefinition&) {}
void describeMissionAndWaveHolders(engine::Type<Playbook>&) {}
std::string waveDump(const WaveDefinition&) { return {}; }
std::string missionWaveDump(const MissionDefinition&) { return {}; }

bool dailyMissionIsCurrent() { return false; }
std::optional<std::string> dailyMissionQuestName() { return std::nullopt; }
std::vector<ModifierCounts> dailyMissionModifiers() { return {}; }
void setStreamsForNextMission() {}

EnemySpawnPoint* spawnPointWithKey(PlaylistController&, const std::string&) { return nullptr; }
EnemyFleetTemplate* spawnFleet(PlaylistController&, std::string_view, EnemySpawnPoint&) { return nullptr; }
bool templateNameIsValid(PlaylistController& playlist, std::string_view name) {
    return playlist.objectsForValidation && playlist.objectsForValidation->templateNameIsValid(name);
}

// The spawn points are not in the game yet; validation checks templates against the factory.
void findSpawnsAndFactory(PlaylistController& playlist, bool forValidation) {
    if (!forValidation) return;
    playlist.objectsForValidation = engine::World::current().findObjectOfType<ObjectFactory>();
    if (playlist.objectsForValidation) playlist.objectsForValidation->cacheValidationList();
}
int enemiesKilled() { return 0; }

void startPowerupDropper(PlaylistController& playlist, float interval, float spread) {
    if (playlist.autoDropper) playlist.autoDropper->startDropping(interval, spread);
}

void startCollectableDropper(PlaylistController& playlist, float interval, float spread) {
    if (playlist.collectableDropper) playlist.collectableDropper->startDropping(interval, spread);
}

void stopDroppers(PlaylistController& playlist) {
    if (playlist.autoDropper) playlist.autoDropper->stopAllRoutines();
    if (playlist.collectableDropper) playlist.collectableDropper->stopDropping();
}

void restartDroppers(PlaylistController& playlist) {
    if (playlist.autoDropper) playlist.autoDropper->restart();
    if (playlist.collectableDropper) playlist.collectableDropper->restart();
}

void deactivateDroppers(PlaylistController& playlist) {
    if (playlist.autoDropper) playlist.autoDropper->autodropperIsActive = false;
    if (playlist.collectableDropper) playlist.collectableDropper->autodropperIsActive = false;
}

std::string gameStateLine() {
    const PlaylistController* p = PlaylistController::instance();
    if (!p) return {};
    return "quest: " + std::to_string(p->questCount) + " mission: " + std::to_string(p->missionCount) +
           " wave: " + std::to_string(p->waveCount) + " time: " + std::to_string(p->timer);
}

}  // namespace zorbly::playlist
