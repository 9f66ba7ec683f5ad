/*
 * Fills the playlist controller's lists from the playbook and gathers the errors a validation
 * finds. bootstrap loads the lists, then subscribes to the game's notifications and looks up the
 * spawns; prepareForValidation loads them the same way and empties the error list. The lists hold
 * plain pointers to content reached through the playbook's holders, so they do not keep that
 * content alive. Names are compared in lower case, and waveMap is built from the finished wave
 * list.
 */
#include <algorithm>

#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/PlaylistNeighbours.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {

ENGINE_REGISTER(Playbook);

using Tarnwick::VDebug;
using Tarnwick::AsciiCase::lowered;

void Playbook::describe(engine::Type<Playbook>& type) {
    type.field<&Playbook::questHolders>("questHolders");
    playlist::describeMissionAndWaveHolders(type);
}

// The lists are loaded before the observers are added, so a quest notification finds them ready.
// StartNewQuestNotification and its by-name form are the ones MissionList::executeCommand posts.
void PlaylistController::bootstrap() {
    loadLocalCaches();
    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    const engine::Ref<engine::Object> owner = objectRef();
    hub.addObserver(owner, "GameOverNotification",
                    [this](const engine::Value& v) { gameOverNotification(v); });
    hub.addObserver(owner, "StartNewQuestNotification", [this](const engine::Value& v) { startNewQuest(v); });
    hub.addObserver(owner, "StartNewQuestByNameNotification",
                    [this](const engine::Value& v) { startNewQuestByName(v); });
    hub.addObserver(owner, "PlaylistShouldRestartNotification",
                    [this](const engine::Value& v) { playlistShouldRestartNotification(v); });
    playlist::findSpawnsAndFactory(*this, false);
}

// currentQuest goes with the lists, so until a quest is set again missionsForCurrentQuest answers
// with the base list.
void PlaylistController::clearLocalCaches() {
    currentQuest = nullptr;
    waves.clear();
    missions.clear();
    quests.clear();
    animalMissions.clear();
    foodMissions.clear();
    botMissions.clear();
}

namespace {
// More enemy ids than a wave's list can hold: the game has a few dozen kinds.
constexpr std::size_t enemyKindsRoom = 64;
}  // namespace

// Starts from empty lists, so it can run again without doubling entries. With no playbook the
// lists stay empty.
void PlaylistController::loadLocalCaches() {
    clearLocalCaches();
    if (!thePlaybook) return;
    std::string lastWave = "none";
    for (const auto& holder : thePlaybook->waveHolders) {
        WaveDefinition* wave = playlist::contentOf(holder.get());
        if (!wave) {
            // Names the last good wave so that the gap can be found: a null right after "Swarm"
            // reports Swarm, and one at the head of the list reports none.
            VDebug::LogRed("NULL WAVE IN THE PLAYBOOK: (last wave was: " + lastWave + ")");
            continue;
        }
        waves.push_back(wave);
        wave->prepareLists(enemyKindsRoom);
        lastWave = playlist::waveName(*wave);
    }
    // Has to follow the loop, since the map is built from waves.
    loadWaveMap();
    const std::vector<MissionDefinition*> base = listFromHolderList(thePlaybook->missionHolders);
    // Each list gets its own copy of the base missions, and the themed ones go behind them: 10
    // base and 3 food missions make 13 in foodMissions and leave missions at 10. With the base
    // first, missionWithName finds a base mission before a themed one of the same name.
    missions = foodMissions = animalMissions = botMissions = base;
    std::ranges::copy(listFromHolderList(thePlaybook->foodMissions), std::back_inserter(foodMissions));
    std::ranges::copy(listFromHolderList(thePlaybook->animalMissions), std::back_inserter(animalMissions));
    std::ranges::copy(listFromHolderList(thePlaybook->robotMissions), std::back_inserter(botMissions));
    for (const auto& holder : thePlaybook->questHolders) {
        if (!holder)
            VDebug::LogRed("NULL QUEST IN THE PLAYBOOK: (last quest was: none)");
        else
            quests.push_back(&holder->content);
    }
}

// Waves whose names differ only in case share a key, and the later one keeps it: after Boss and
// BOSS, boss leads to the second.
void PlaylistController::loadWaveMap() {
    waveMap.clear();
    for (WaveDefinition* wave : waves) waveMap[lowered(playlist::waveName(*wave))] = wave;
}

// Keeps the holders' order but drops empty ones, so a position in the result is no index into the
// holders.
std::vector<MissionDefinition*> PlaylistController::listFromHolderList(
    std::span<const engine::Ref<MissionDefinitionHolder>> holders) {
    std::vector<MissionDefinition*> list;
    std::string last = "none";
    for (const auto& holder : holders) {
        MissionDefinition* mission = playlist::contentOf(holder.get());
        if (!mission) {
            VDebug::LogRed("NULL MISSION IN THE PLAYBOOK: (last mission was: " + last + ")");
            continue;
        }
        list.push_back(mission);
        last = playlist::missionName(*mission);
    }
    return list;
}

// Replaces the first wave of the same name, whatever its case, and puts the new one at the end.
// The list stores the address, so the wave must outlive its place there.
void PlaylistController::addWave(WaveDefinition& wave) {
    const std::string lower = lowered(playlist::waveName(wave));
    auto same = std::ranges::find_if(
        waves, [&](WaveDefinition* w) { return lowered(playlist::waveName(*w)) == lower; });
    if (same != waves.end()) waves.erase(same);
    waves.push_back(&wave);
}

// Works as addWave does, on the base missions alone.
void PlaylistController::addMission(MissionDefinition& mission) {
    const std::string lower = lowered(playlist::missionName(mission));
    auto same = std::ranges::find_if(
        missions, [&](MissionDefinition* m) { return lowered(playlist::missionName(*m)) == lower; });
    if (same != missions.end()) missions.erase(same);
    missions.push_back(&mission);
}

// Reloads first, so the check runs on the playbook as it is now. Unlike bootstrap it adds no
// observers, and it passes true to the spawn lookup.
void PlaylistController::prepareForValidation() {
    loadLocalCaches();
    validationErrors.clear();
    playlist::findSpawnsAndFactory(*this, true);
}

bool PlaylistController::templateNameIsValid(std::string_view name) const {
    // The playlist:: is needed, because the bare name would mean this method. The cast is there
    // because that function takes a controller that is not const.
    return playlist::templateNameIsValid(const_cast<PlaylistController&>(*this), name);
}

// Compares the whole text, prefixes included: the same error in two differently named quests is
// kept twice, a repeat from one place once. The order is that of first finding.
void PlaylistController::addUniqueValidationError(std::string text) {
    if (std::ranges::find(validationErrors, text) == validationErrors.end())
        validationErrors.push_back(std::move(text));
}

void PlaylistController::addValidationError(const QuestDefinition& quest, std::string_view error) {
    addUniqueValidationError("[Quest: " + quest.name + "] " + std::string(error));
}

void PlaylistController::addValidationError(const QuestDefinition& quest, const MissionDefinition& mission,
                                            std::string_view error) {
    addUniqueValidationError("[Quest: " + quest.name + "] (Chunk: " + playlist::missionName(mission) + ") " +
                             std::string(error));
}

// The longest of the three forms: quest Intro, chunk Opening and wave Swarm give [Quest: Intro]
// (Chunk: Opening) (Wave: Swarm) and then the error.
void PlaylistController::addValidationError(const QuestDefinition& quest, const MissionDefinition& mission,
                                            const WaveDefinition& wave, std::string_view error) {
    addUniqueValidationError("[Quest: " + quest.name + "] (Chunk: " + playlist::missionName(mission) +
                             ") (Wave: " + playlist::waveName(wave) + ") " + std::string(error));
}

void PlaylistController::dumpValidationErrorsToConsole() const {
    for (const std::string& error : validationErrors) VDebug::Log(error);
}

// Reads the playbook rather than the loaded lists, since those repeat the base missions in every
// theme. Empty holders are passed over without a log line.
std::string PlaylistController::dumpAllWaveGroups() const {
    std::string text;
    if (!thePlaybook) return text;
    for (const auto* list : {&thePlaybook->missionHolders, &thePlaybook->foodMissions,
                             &thePlaybook->animalMissions, &thePlaybook->robotMissions})
        for (const auto& holder : *list)
            if (MissionDefinition* mission = playlist::contentOf(holder.get()))
                text += playlist::missionWaveDump(*mission);
    return text;
}

// Goes by the loaded list and not the playbook, so it includes waves put in by addWave.
std::string PlaylistController::dumpAllWaves() const {
    std::string text;
    for (WaveDefinition* wave : waves) text += playlist::waveDump(*wave) + "\n";
    return text;
}

}  // namespace zorbly
