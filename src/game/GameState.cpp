/*
 * Answers questions about the current run by reading the player store, the enemy registry and the
 * playlist at the moment of the call. Nothing is cached, so two calls can differ if the game moved
 * on between them. A missing source gives 0, an empty string or "startup", which lets logging run
 * before the playlist or registry exists. ToDict and ToString build on the single getters and so
 * inherit those fallbacks.
 */
#include "game/GameState.hpp"

#include "economy/PlayerStore.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {

namespace {
const PlaylistController* playlist() { return PlaylistController::instance(); }

// Keeps the null check for the numeric getters in one place. The getters that return names check
// for themselves, as their fallbacks are strings.
template <class F>
int fromPlaylist(F read) {
    const PlaylistController* controller = playlist();
    return controller ? read(*controller) : 0;
}
}  // namespace

// Reads the key that GameController::tryCharacter writes, so a character on try-out is reported as
// the selected one.
std::string GameState::characterSelected() {
    return PlayerStore::current().stringForKey("character selected").value_or("");
}

std::string GameState::weaponSelected() {
    return PlayerStore::current().stringForKey("slot item selected").value_or("");
}

int GameState::enemiesKilled() {
    const EnemyInfoController* registry = EnemyInfoController::instance();
    return registry ? registry->totalEnemyKilledCount : 0;
}

// Also "startup" when there is no playlist at all, not only when it has no quest yet.
std::string GameState::questName() {
    const PlaylistController* controller = playlist();
    return controller && controller->currentQuest ? controller->currentQuest->name : "startup";
}

int GameState::questCount() {
    return fromPlaylist([](const PlaylistController& p) { return p.questCount; });
}

std::string GameState::missionName() {
    const PlaylistController* controller = playlist();
    return controller ? controller->MissionName() : std::string();
}

int GameState::missionCount() {
    return fromPlaylist([](const PlaylistController& p) { return p.missionCount; });
}

std::string GameState::waveName() {
    const PlaylistController* controller = playlist();
    return controller ? controller->sceneObject().name() : std::string();
}

int GameState::waveCount() {
    return fromPlaylist([](const PlaylistController& p) { return p.waveCount; });
}

// The cast drops the fraction: 12.9 seconds reads as 12.
int GameState::roundTimer() {
    return fromPlaylist([](const PlaylistController& p) { return static_cast<int>(p.timer); });
}

// Counts stay integers and names stay strings in the variant, so a reader must check which one it
// holds. The map sorts by key, whatever order the entries are written in.
std::map<std::string, GameState::Value> GameState::ToDict() {
    return {{"CHARACTER", characterSelected()},
            {"ENEMIES", enemiesKilled()},
            {"MISSION_NAME", missionName()},
            {"MISSIONS", missionCount()},
            {"QUEST_NAME", questName()},
            {"QUESTS", questCount()},
            {"TIME", roundTimer()},
            {"WAVE_NAME", waveName()},
            {"WAVES", waveCount()},
            {"WEAPON", weaponSelected()}};
}

// Each field brings its own leading space, the first included, so the result can follow directly
// on a log prefix.
std::string GameState::ToString() {
    return " Character:" + characterSelected() + " Weapon:" + weaponSelected() +
           " Enemies:" + std::to_string(enemiesKilled()) + " Quest name:" + questName() +
           " Quests:" + std::to_string(questCount()) + " Mission name:" + missionName() +
           " Missions:" + std::to_string(missionCount()) + " Time (s):" + std::to_string(roundTimer()) +
           " Wave name" + waveName() + " Waves:" + std::to_string(waveCount());
}

}  // namespace zorbly
