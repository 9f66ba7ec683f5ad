/*
 * Answers the playlist's lookups: the counter behind a difficulty value, spawn points, and waves
 * and missions by name, tag or chance; it also runs the game's timer. The wave and mission lists
 * are filled by loadLocalCaches, so these lookups need it to have run. Names and spawn point keys
 * are lowered before they are compared. When nothing fits, some methods fall back, to the default
 * spawn point or the first mission, while others return null, so a caller must know which kind it
 * uses. Random picks here go through DeterministicController's range.
 */
#include "game/playlist/PlaylistController.hpp"

#include <algorithm>

#include "config/SceneSingleton.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistNeighbours.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "player/pickups/AutoDroppers.hpp"
#include "world/spawn/SpawnController.hpp"

namespace zorbly {

ENGINE_REGISTER(PlaylistController);

using Tarnwick::VDebug;
using Tarnwick::AsciiCase::lowered;

namespace {
const engine::PerWorld<engine::Ref<PlaylistController>> sharedInstance;
}

// The names are written out as strings, so renaming a member in C++ does not change the name it is
// described under.
void PlaylistController::describe(engine::Type<PlaylistController>& type) {
    type.field<&PlaylistController::defaultSpawnPoint>("defaultSpawnPoint")
        .field<&PlaylistController::defaultEnemyKey>("defaultEnemyKey")
        .field<&PlaylistController::currentMissionTag>("currentMissionTag")
        .field<&PlaylistController::mainQuest>("mainQuest")
        .field<&PlaylistController::tutorialQuest>("tutorialQuest")
        .field<&PlaylistController::bonusQuestHolder>("bonusQuestHolder")
        .field<&PlaylistController::thePlaybook>("thePlaybook")
        .field<&PlaylistController::masterDifficulty>("masterDifficulty")
        .field<&PlaylistController::spawnPointObject>("spawnPointObject")
        .field<&PlaylistController::spawns>("spawns")
        .field<&PlaylistController::autoDropper>("autoDropper")
        .field<&PlaylistController::collectableDropper>("collectableDropper")
        .operation<&PlaylistController::bootstrap>("bootstrap")
        .operation<&PlaylistController::bootstrapDidComplete>("bootstrapDidComplete")
        .operation<&PlaylistController::startTutorial>("startTutorial")
        .operation<&PlaylistController::startBonusRound>("startBonusRound")
        .operation<&PlaylistController::bonusRoundEnd>("bonusRoundEnd")
        .operation<&PlaylistController::continuePlaylist>("continuePlaylist")
        .operation<&PlaylistController::dumpCountsToConsole>("dumpCountsToConsole")
        .operation<&PlaylistController::refreshPlaylist>("refreshPlaylist");
}

PlaylistController* PlaylistController::instance() {
    return sceneSingleton(sharedInstance, "PlaylistController");
}

// Gives the raw count, with no difficulty applied. Kills are asked of enemiesKilled at each call.
// missionCount comes from the default case, as it does for a number outside the enum.
int PlaylistController::valueForCountType(DifficultyCountType type) const {
    switch (type) {
        case DifficultyCountType::waveCount:
            return waveCount;
        case DifficultyCountType::questCount:
            return questCount;
        case DifficultyCountType::enemyCount:
            return playlist::enemiesKilled();
        default:
            return missionCount;
    }
}

// Scales the count by masterDifficulty, and a wave count by the current level's waveIncrement
// first. At masterDifficulty 2 and waveIncrement 1.5, ten waves give 10 * 1.5 * 2 = 30, and ten
// missions give 20.
float PlaylistController::difficultyForCountType(DifficultyCountType type) const {
    float x = static_cast<float>(valueForCountType(type));
    if (type == DifficultyCountType::waveCount) {
        const DifficultyController* difficulty = DifficultyController::instance();
        // Without a DifficultyController the factor is 1, so the wave count stays as it is.
        x *= difficulty ? difficulty->waveIncrement() : 1.0f;
    }
    return x * masterDifficulty;
}

// Tries the key asked for, then defaultSpawnPoint, and returns null only when neither is found.
EnemySpawnPoint* PlaylistController::enemySpawnPointWithKey(std::string_view key) const {
    auto& self = const_cast<PlaylistController&>(*this);
    // Asked at every spawn: the lowered key is made in a buffer kept by the thread.
    thread_local std::string lower;
    Tarnwick::AsciiCase::lowerInto(lower, key);
    if (EnemySpawnPoint* point = playlist::spawnPointWithKey(self, lower)) return point;
    // The first lookup is over by now, so its buffer can be written again.
    Tarnwick::AsciiCase::lowerInto(lower, defaultSpawnPoint);
    return playlist::spawnPointWithKey(self, lower);
}

// A key without a spawn point does not stop the spawn, which then happens at the default point.
// Null comes back when that is missing too.
EnemyFleetTemplate* PlaylistController::spawnTemplateAtPoint(std::string_view templateKey,
                                                             std::string_view spawnPointKey) {
    EnemySpawnPoint* point = enemySpawnPointWithKey(spawnPointKey);
    return point ? playlist::spawnFleet(*this, templateKey, *point) : nullptr;
}

// The map answers first. The scan behind it finds waves that entered the list under a new name
// after the map was built, as addWave's can.
WaveDefinition* PlaylistController::waveWithName(std::string_view name) const {
    thread_local std::string lower;
    Tarnwick::AsciiCase::lowerInto(lower, name);
    if (auto found = waveMap.find(lower); found != waveMap.end()) return found->second;
    for (WaveDefinition* wave : waves)
        if (lowered(playlist::waveName(*wave)) == lower) return wave;
    return nullptr;
}

// The form MissionList's choosers call, so their names are looked up among the current quest's
// missions.
MissionDefinition* PlaylistController::missionWithName(std::string_view name) {
    return missionWithName(name, true);
}

// With currentQuestOnly false the search covers the base missions alone, without the themed ones.
// The first match in list order wins, and no match gives null.
MissionDefinition* PlaylistController::missionWithName(std::string_view name, bool currentQuestOnly) {
    const std::string lower = lowered(name);
    for (MissionDefinition* mission : currentQuestOnly ? missionsForCurrentQuest() : missions)
        if (lowered(playlist::missionName(*mission)) == lower) return mission;
    VDebug::Log("CANNOT FIND: " + std::string(name) + " RETURNING DEFAULT START MISSION");
    return nullptr;
}

// The themed lists already hold the base missions, so one list is enough. No current quest, or a
// theme without a case, gives the base list.
const std::vector<MissionDefinition*>& PlaylistController::missionsForCurrentQuest() const {
    if (!currentQuest) return missions;
    switch (currentQuest->currentTheme) {
        case QuestTheme::animals:
            return animalMissions;
        case QuestTheme::bots:
            return botMissions;
        case QuestTheme::food:
            return foodMissions;
    }
    return missions;
}

// Leaves out the tags not given, so a nullopt sets no condition: "start" and two nullopts ask for
// that one tag.
MissionDefinition* PlaylistController::missionWithTags(std::optional<std::string> tag1,
                                                       std::optional<std::string> tag2,
                                                       std::optional<std::string> tag3) {
    std::vector<std::string> tags;
    for (auto* tag : {&tag1, &tag2, &tag3})
        if (*tag) tags.push_back(**tag);
    return missionWithTags(tags);
}

// Searches the base list whatever the current quest's theme, unlike MissionList's choice by tags.
// It also falls back to the first mission when none matches, so null means that no mission is
// loaded.
MissionDefinition* PlaylistController::missionWithTags(std::span<const std::string> tags) {
    std::vector<MissionDefinition*> matching;
    for (MissionDefinition* mission : missions)
        if (playlist::missionMatchesTags(*mission, tags)) matching.push_back(mission);
    DeterministicController* streams = DeterministicController::instance();
    // The upper bound is taken as left out: two matches give index 0 or 1. Without a
    // DeterministicController the fallback below serves, even if there are matches.
    if (!matching.empty() && streams)
        return matching[static_cast<std::size_t>(streams->range(0, static_cast<int>(matching.size())))];
    std::string text;
    for (const std::string& tag : tags) text += (text.empty() ? "" : ", ") + tag;
    VDebug::Log("CANNOT FIND MISSION WITH TAGS: " + text);
    return missions.empty() ? nullptr : missions.front();
}

// Asks for a mission with both "start" and currentMissionTag. Through the fallback of
// missionWithTags it still yields one when none carries both, as long as a mission is loaded.
MissionDefinition* PlaylistController::startMission() {
    return missionWithTags("start", currentMissionTag, std::nullopt);
}

// Draws from all loaded waves, whatever the quest; null when there are none or there is no
// DeterministicController.
WaveDefinition* PlaylistController::anyWave() {
    DeterministicController* streams = DeterministicController::instance();
    if (waves.empty() || !streams) return nullptr;
    return waves[static_cast<std::size_t>(streams->range(0, static_cast<int>(waves.size())))];
}

// Empty text stands for no current mission.
std::string PlaylistController::MissionName() const {
    return currentMission ? playlist::missionName(*currentMission) : std::string();
}

// The timer holds its value while gameOver is set and goes on from there if the flag is cleared.
void PlaylistController::update() {
    if (!gameOver) timer += engine::World::current().deltaTime();
}

}  // namespace zorbly
