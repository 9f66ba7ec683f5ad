#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/DateTime.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/GameModifier.hpp"
#include "world/objectives/Objective.hpp"

namespace zorbly {

class Command;
class CommandDispatch;

/// The calendar of daily missions: one mission per date, defined by "dailymission" lines of the
/// configuration; the mission in play and the last one played; the modifiers that the game's
/// systems ask about; and the random streams, which run from the mission's date while one plays
/// and unpredictably otherwise.
class DailyMissionController : public Tarnwick::SingletonScript<DailyMissionController> {
public:
    static constexpr std::array<std::string_view, 9> randomKeysToInitialize{
        "ObjectiveGoalSpawns", "PowerupSpawns",    "PowerupChoice", "PowerupEnemyDrop", "CollectableSpawns",
        "PowerupAutoDrops",    "MissionSelection", "WaveSelection", "EnemySpawns"};

    std::vector<engine::Ref<Objective>> allObjectives;
    std::vector<engine::Ref<GameModifier>> allModifiers;
    std::vector<engine::Ref<GameModifierPack>> allModifierPacks;

    std::map<engine::DateTime, std::unique_ptr<DailyMission>> dailyMissionsByDate;
    DailyMission* currentDailyMission = nullptr;
    DailyMission* lastDailyMission = nullptr;
    int missionNumber = -1;
    int waveNumber = -1;

    static void describe(engine::Type<DailyMissionController>& type);
    void awake() override;
    void onDestroy() override;

    /// The handler of "dailymission": date, pilot, terrain, quest, objective, [modifiers].
    void AddDailyMission(Command& command);
    static void registerCommands(CommandDispatch& dispatch);

    DailyMission* missionForDate(engine::DateTime date) const;
    /// The mission of the trusted clock's day, or none.
    DailyMission* todaysMission() const;
    /// The missions from `daysBack` days before the trusted clock's day up to that day, newest first.
    std::vector<DailyMission*> recentMissions(int daysBack) const;

    /// A modifier or pack by name, ignoring case.
    GameModifier* modifierNamed(std::string_view name) const;
    GameModifierPack* modifierPackNamed(std::string_view name) const;
    Objective* objectiveNamed(std::string_view lowerName) const;

    bool ModifierIsActive(std::string_view modifierName) const;
    std::string activeModifiersString() const;
    /// Ends the mission in play: it becomes the last one, the objective ends and the streams go
    /// back to unpredictable seeds. Nothing without one.
    void EndCurrentDailyMission();
    static int ticketBonusForDifficultyLevel();

    void InitialisePRNGsForDate(engine::DateTime date);
    void SetPRNGsForNextMission();
    void SetPRNGsForNextWave();
    void ResetPRNGsToUnknownKeys();
    void LogNewMissionName(std::string_view) {}
    void LogNewWaveName(std::string_view) {}
    void LogPRNGHashString(std::string_view) {}

    /// From saved values, so that they answer before any mission is defined.
    static bool hasPlayedDailyMission();
    static int completedDailyMissionCount();
    static constexpr std::string_view playedKey = "dailymissionplayed";
    static constexpr std::string_view completedCountKey = "dailymissionscompletedcount";
    static constexpr std::string_view monthsClearedKey = "dailymissionmonthscleared";

    /// Called by a mission as it starts and as it is won.
    void missionDidStart(DailyMission& mission);
    void missionWasCompleted(DailyMission& mission);

private:
    void installAnswers();
    void setDropRateFactor(float factor);
    bool monthIsCleared(int year, int month) const;
    std::string fallbackPilot(engine::DateTime date) const;
    /// `wanted`, or a view of the pilots' table drawn in its place.
    std::string_view fallbackTerrain(engine::DateTime date, const std::string& wanted) const;
};

}  // namespace zorbly
