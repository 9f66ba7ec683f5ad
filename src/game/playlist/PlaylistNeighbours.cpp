/*
 * Carries out the playlist's requests to analytics, panels, missions, daily missions, spawn
 * points, droppers and enemies, so that the playlist's own code need not know those classes.
 * Controllers are looked up at the time of the call, and a missing one makes the request do
 * nothing or give null, zero or an empty result. The spawn controller and the validation factory
 * are instead stored in the playlist by findSpawnsAndFactory and read from there afterwards.
 * Control also flows back: a mission started or continued here reports its end to missionDidEnd,
 * which picks the next one.
 */
#include "game/playlist/PlaylistNeighbours.hpp"

#include <string>

#include "config/EnvironmentController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/EngineConsole.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/GameController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "player/pickups/AutoDroppers.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "tools/debug/DebugStatusController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/spawn/SpawnController.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly::playlist {

void logEventWithInt(std::string_view event, std::string_view parameter, int value) {
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    // Without a controller the event is dropped, not queued for later.
    if (!analytics) return;
    AnalyticsParams params;
    params.set(parameter, value);
    analytics->logEventTebu3(event, params);
}

bool consoleIsShown() { return EnvironmentController::boolForKey("developmentBuild"); }

void consoleLine(std::string_view text) {
    if (!consoleIsShown()) return;
    Tarnwick::EngineConsole::info(text);
    DebugStatusController::pushConsoleLine(text);
}

void showPanel(const std::string& name, float delay) {
    // A request made while there is no game controller is lost; nothing shows the panel once one
    // appears.
    if (GameController* game = GameController::instance()) game->showPanelWithName(name, delay);
}

void hidePanel(const std::string& name) {
    if (GameController* game = GameController::instance()) game->hidePanelWithName(name);
}

// The daily missions keep no log of their chosen missions.
void logNewMissionName(std::string_view) {}

// Returns a reference into the mission, so the caller may use it only while the mission lives.
const std::string& missionName(const MissionDefinition& mission) { return mission.name; }
const std::string& waveName(const WaveDefinition& wave) { return wave.name; }
// The result points at the holder's content and owns nothing, so it must not be used after the
// holder is gone.
MissionDefinition* contentOf(MissionDefinitionHolder* holder) { return holder ? &holder->content : nullptr; }
WaveDefinition* contentOf(WaveDefinitionHolder* holder) { return holder ? &holder->content : nullptr; }

bool missionMatchesTags(const MissionDefinition& mission, std::span<const std::string> tags) {
    return mission.matchesTags(tags);
}

// The mission keeps its completion: it must not call a playlist that is gone.
void playMission(MissionDefinition& mission, PlaylistController& playlist) {
    const engine::Ref<PlaylistController> owner(&playlist);
    // The reference is tested when the mission ends, not when it starts. missionDidEnd can start
    // the next mission before this callback returns, so missions that complete at once nest their
    // calls.
    mission.playMission(playlist, [owner] {
        if (owner) owner->missionDidEnd();
    });
}

void continueMission(MissionDefinition& mission, PlaylistController& playlist) {
    const engine::Ref<PlaylistController> owner(&playlist);
    // A continued mission is handed its own completion, so its end moves the playlist on just as
    // after a normal start.
    mission.continueMission(playlist, [owner] {
        if (owner) owner->missionDidEnd();
    });
}

void missionCompleted(MissionDefinition& mission) { mission.missionCompleted(); }
void missionFailed(MissionDefinition& mission) { mission.missionFailed(); }
void validateMission(MissionDefinition& mission, PlaylistController& playlist, QuestDefinition& quest) {
    mission.validationPass(playlist, quest);
}

void describeMissionAndWaveHolders(engine::Type<Playbook>& type) {
    type.field<&Playbook::waveHolders>("waveHolders")
        .field<&Playbook::missionHolders>("missionHolders")
        .field<&Playbook::animalMissions>("animalMissions")
        .field<&Playbook::foodMissions>("foodMissions")
        .field<&Playbook::robotMissions>("robotMissions");
}

std::string waveDump(const WaveDefinition& wave) { return wave.dumpToString(); }

std::string missionWaveDump(const MissionDefinition& mission) {
    std::string text;
    // One line per wave group, each led by the mission's name: a mission "intro" with two groups
    // gives two lines that both start with "intro" and a tab. A mission without groups gives an
    // empty text.
    for (const WaveList& slot : mission.waveGroups) text += mission.name + "\t" + slot.dumpToString() + "\n";
    return text;
}

namespace {
DailyMissionController* calendar() {
    return engine::World::current().findObjectOfType<DailyMissionController>();
}
DailyMission* currentMission() {
    DailyMissionController* missions = calendar();
    // No controller and no current daily mission both come out as null, so callers need not tell
    // them apart.
    return missions ? missions->currentDailyMission : nullptr;
}
}  // namespace

bool dailyMissionIsCurrent() { return currentMission() != nullptr; }
std::optional<std::string> dailyMissionQuestName() {
    DailyMission* mission = currentMission();
    // An empty optional means no daily mission is current; questDidEnd then clears the requested
    // quest name instead of setting one.
    return mission ? std::optional<std::string>(mission->quest) : std::nullopt;
}
// The order of the modifiers is kept because the last one decides the playlist's mission and wave
// counts. With start quest 1 and a single modifier of quest 5, mission 3 and wave 8, the playlist
// gets quest 5, mission 5 (raised to the quest count) and wave 8.
std::vector<ModifierCounts> dailyMissionModifiers() {
    std::vector<ModifierCounts> counts;
    if (DailyMission* mission = currentMission())
        for (const engine::Ref<GameModifier>& modifier : mission->modifiers)
            if (modifier)
                counts.push_back({modifier->difficultyInitialQuestCount,
                                  modifier->difficultyInitialMissionCount,
                                  modifier->difficultyInitialWaveCount});
    return counts;
}
void setStreamsForNextMission() {
    // missionDidEnd calls this before it asks the quest for its next mission, so that choice
    // already sees the new streams.
    if (DailyMissionController* missions = calendar()) missions->SetPRNGsForNextMission();
}

// The spawn controller's map knows the field's points; others (a boss's, a template's) are found by
// their objects' names, in any case.
EnemySpawnPoint* spawnPointWithKey(PlaylistController& playlist, const std::string& lowerKey) {
    if (playlist.spawns)
        if (auto found = playlist.spawns->spawnMap.find(lowerKey);
            found != playlist.spawns->spawnMap.end() && found->second)
            return found->second.get();
    std::vector<EnemySpawnPoint*> points;
    engine::World::current().findObjectsOfType(points);
    // Only the object's name is lowered here, so the key must arrive in lower case: "boss_left"
    // finds an object named "Boss_Left", but the key "Boss_Left" would match nothing. The first
    // match wins when names repeat.
    for (EnemySpawnPoint* point : points)
        if (Tarnwick::AsciiCase::lowered(point->sceneObject().name()) == lowerKey) return point;
    return nullptr;
}

EnemyFleetTemplate* spawnFleet(PlaylistController&, std::string_view templateKey, EnemySpawnPoint& point) {
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* made = factory ? factory->pooledObject(templateKey) : nullptr;
    if (!made) return nullptr;
    // The place and rotation are taken from the point once. The parent set below is the enemy
    // container, not the point.
    made->transform().setPositionAndRotation(point.transform().position(), point.transform().rotation());
    const GameController* game = GameController::instance();
    if (game && game->enemyContainer) made->transform().setParent(&game->enemyContainer->transform(), true);
    EnemyFleetTemplate* fleet = made->getComponent<EnemyFleetTemplate>();
    // The fleet learns its point before the caller receives it. A null result can mean no factory,
    // no object for the key, or an object without this component.
    if (fleet) fleet->currentSpawnPoint = engine::Ref<EnemySpawnPoint>(&point);
    return fleet;
}
bool templateNameIsValid(PlaylistController& playlist, std::string_view name) {
    // Until a factory has been stored for validation, every name counts as invalid.
    return playlist.objectsForValidation && playlist.objectsForValidation->templateNameIsValid(name);
}

// Each mode fills one reference and leaves the other alone: normal play looks for the spawn
// controller, validation for the factory. A failed search overwrites the old reference with an
// empty one.
void findSpawnsAndFactory(PlaylistController& playlist, bool forValidation) {
    if (!forValidation) {
        playlist.spawns = engine::World::current().findObjectOfType<SpawnController>();
        return;
    }
    playlist.objectsForValidation = engine::World::current().findObjectOfType<ObjectFactory>();
    // The list is cached as soon as the factory is found, so it is in place before names are
    // checked through the playlist.
    if (playlist.objectsForValidation) playlist.objectsForValidation->cacheValidationList();
}
int enemiesKilled() {
    const EnemyInfoController* enemies = EnemyInfoController::instance();
    return enemies ? enemies->totalEnemyKilledCount : 0;
}

void startPowerupDropper(PlaylistController& playlist, float interval, float spread) {
    if (playlist.autoDropper) playlist.autoDropper->startDropping(interval, spread);
}

void startCollectableDropper(PlaylistController& playlist, float interval, float spread) {
    if (playlist.collectableDropper) playlist.collectableDropper->startDropping(interval, spread);
}

void stopDroppers(PlaylistController& playlist) {
    // The two droppers stop in different ways: this one has all its routines stopped, the
    // collectable one has its own stop method.
    if (playlist.autoDropper) playlist.autoDropper->stopAllRoutines();
    if (playlist.collectableDropper) playlist.collectableDropper->stopDropping();
}

void restartDroppers(PlaylistController& playlist) {
    // No interval or spread is passed here, unlike in the start functions.
    if (playlist.autoDropper) playlist.autoDropper->restart();
    if (playlist.collectableDropper) playlist.collectableDropper->restart();
}

void deactivateDroppers(PlaylistController& playlist) {
    // Only lowers the flag and stops no routine; resetCounters uses this, while game over goes
    // through stopDroppers.
    if (playlist.autoDropper) playlist.autoDropper->autodropperIsActive = false;
    if (playlist.collectableDropper) playlist.collectableDropper->autodropperIsActive = false;
}

std::string gameStateLine() {
    const PlaylistController* p = PlaylistController::instance();
    if (!p) return {};
    // The time is a float printed with six decimals, for example "quest: 2 mission: 5 wave: 12
    // time: 90.500000".
    return "quest: " + std::to_string(p->questCount) + " mission: " + std::to_string(p->missionCount) +
           " wave: " + std::to_string(p->waveCount) + " time: " + std::to_string(p->timer);
}

}  // namespace zorbly::playlist
