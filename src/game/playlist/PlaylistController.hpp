/*
 * Declares the component that drives a run as a chain: a start method picks a quest, the quest
 * hands out a mission, and the mission's end asks for the next one, until the quest has none left
 * and questDidEnd moves on. The quest, mission and wave counts are shared state: resetCounters
 * zeroes them, so it must run before a start raises them. Beside the chain, a routine samples the
 * quest's completion every 0.1 seconds and feeds the progress bar. Game over stops that routine
 * and the droppers but keeps the current quest and mission, so that continuePlaylist can resume
 * them.
 */
#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"
#include "game/playlist/DifficultyCountType.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class CollectableAutoDroppper;
class EnemyFleetTemplate;
class EnemySpawnPoint;
class MissionDefinition;
class MissionDefinitionHolder;
class ObjectFactory;
class Playbook;
class PowerupAutoDropper;
class QuestDefinition;
class QuestDefinitionHolder;
class SpawnController;
class WaveDefinition;

/// Plays the content of a run: one quest at a time, mission after mission, with the play counters
/// that every difficulty curve follows, the run timer and the smoothed quest progress.
class PlaylistController : public engine::Component {
public:
    std::string defaultSpawnPoint = "SplineSpawn_rightDiag";
    std::string defaultEnemyKey = "enemy_animal_cat_2";
    engine::Ref<SpawnController> spawns;
    std::string currentMissionTag = "000";
    engine::Ref<QuestDefinitionHolder> mainQuest;
    engine::Ref<QuestDefinitionHolder> tutorialQuest;
    engine::Ref<QuestDefinitionHolder> bonusQuestHolder;
    engine::Ref<Playbook> thePlaybook;
    std::vector<QuestDefinition*> quests;
    std::vector<WaveDefinition*> waves;
    std::vector<MissionDefinition*> missions;
    std::vector<MissionDefinition*> animalMissions;
    std::vector<MissionDefinition*> botMissions;
    std::vector<MissionDefinition*> foodMissions;
    std::map<std::string, int> EnemyKills;  // runs ended per mission name
    // Not owned. The run code points it at the content of a quest holder, so that holder must
    // outlive the time the quest plays.
    QuestDefinition* currentQuest = nullptr;
    MissionDefinition* currentMission = nullptr;
    // Goes up in missionDidEnd before the next mission is asked for, and is not zeroed between
    // quests, so it counts missions across the whole run.
    int missionCount = 0;
    int waveCount = 0;
    int questCount = 0;
    engine::Ref<PowerupAutoDropper> autoDropper;
    engine::Ref<CollectableAutoDroppper> collectableDropper;
    bool gameOver = false;
    float timer = 0;  // seconds of play since the last counter reset
    // A one-time request: pickMainQuest clears it after the lookup, whether or not a quest
    // matched. Without it a main start draws from the loot table, while questDidEnd repeats
    // mainQuest.
    std::optional<std::string> nextQuestName;
    std::unordered_map<std::string, WaveDefinition*> waveMap;  // by lower-cased name
    bool inBonusRound = false;
    float masterDifficulty = 1;
    // Climbs 0.002 per step and is capped at thisPercent. When completion goes from 0.25 to 0.5,
    // the bar is set to 0.25 and needs about 125 steps, or 12.5 seconds, to reach 0.5.
    float questProgress = 0;
    float lastPercent = 0;
    // The checkpoint last accepted. Completion must exceed it by more than 0.01 to replace it, so
    // smaller rises add up until they pass that margin.
    float thisPercent = 0;
    float check = 0;
    engine::Ref<engine::SceneObject> spawnPointObject;
    std::vector<std::string> validationErrors;
    engine::Ref<ObjectFactory> objectsForValidation;

    /// Quests in a row that may yield no mission before the playlist gives up.
    static constexpr int maxEmptyQuestsInARow = 100;

    static void describe(engine::Type<PlaylistController>& type);
    static PlaylistController* instance();

    void update() override;

    // Queries.
    int valueForCountType(DifficultyCountType type) const;
    float difficultyForCountType(DifficultyCountType type) const;
    EnemySpawnPoint* enemySpawnPointWithKey(std::string_view key) const;
    EnemyFleetTemplate* spawnTemplateAtPoint(std::string_view templateKey, std::string_view spawnPointKey);
    WaveDefinition* waveWithName(std::string_view name) const;
    const std::vector<WaveDefinition*>& allWaves() const { return waves; }
    MissionDefinition* missionWithName(std::string_view name);
    MissionDefinition* missionWithName(std::string_view name, bool currentQuestOnly);
    const std::vector<MissionDefinition*>& missionsForCurrentQuest() const;
    MissionDefinition* missionWithTags(std::optional<std::string> tag1, std::optional<std::string> tag2,
                                       std::optional<std::string> tag3);
    MissionDefinition* missionWithTags(std::span<const std::string> tags);
    MissionDefinition* startMission();
    WaveDefinition* anyWave();
    std::string MissionName() const;

    // Run control.
    void startMainPlaylist(std::optional<std::string> questName = std::nullopt);
    void startTutorial();
    void endTutorial() {}
    void startBonusRound();
    void bonusRoundEnd();
    // Keeps only the address of the quest. The quest is restarted before its first mission is
    // asked for.
    void startQuest(QuestDefinition& quest);
    QuestDefinitionHolder* pickMainQuest();
    // Accepts null: it then asks the current quest once more, and ends that quest if there is
    // still no mission.
    void playMission(MissionDefinition* mission);
    void missionDidEnd();
    // Playing a mission sets the empty-quest count back to 0. With the limit at 100, the 101st
    // call in a row without a mission gives up.
    void questDidEnd();
    void resetCounters();
    void continuePlaylist();
    void restartQuestProgress();
    void continueQuestProgress();
    void startPowerupAutoDropper(float interval, float spread);
    void startCollectableAutoDropper(float interval, float spread);
    void stopAllDroppers();
    void restartDroppers();
    void endOfGameAnalytics();
    void endOfGameBoostBreakdown() {}
    void endOfGameScoreBreakdown() {}
    void missionEndAnalytics() {}
    void dumpCountsToConsole();
    void bootstrapDidComplete() {}
    void registerCommands() {}
    void refreshPlaylist() {}
    void rebuildPlaylist() {}

    // Notification handlers.
    void gameOverNotification(const engine::Value& object);
    void startNewQuest(const engine::Value& object);
    // Only stores the name, which takes effect at the next pickMainQuest. A value that is not text
    // withdraws the earlier request.
    void startNewQuestByName(const engine::Value& object);
    void playlistShouldRestartNotification(const engine::Value& object);

    // Content loading and validation.
    void bootstrap();
    void loadLocalCaches();
    void clearLocalCaches();
    void loadWaveMap();
    std::vector<MissionDefinition*> listFromHolderList(
        std::span<const engine::Ref<MissionDefinitionHolder>> holders);
    void addWave(WaveDefinition& wave);
    void addMission(MissionDefinition& mission);
    void prepareForValidation();
    bool templateNameIsValid(std::string_view name) const;
    void addValidationError(const QuestDefinition& quest, std::string_view error);
    void addValidationError(const QuestDefinition& quest, const MissionDefinition& mission,
                            std::string_view error);
    void addValidationError(const QuestDefinition& quest, const MissionDefinition& mission,
                            const WaveDefinition& wave, std::string_view error);
    void dumpValidationErrorsToConsole() const;
    std::string dumpAllWaveGroups() const;
    std::string dumpAllWaves() const;

private:
    engine::Routine questProgressRoutine();
    void stepQuestProgress();
    void continueMission();
    void raiseCountersForDailyMission(int startQuest);
    void addUniqueValidationError(std::string text);
    // The quest asked for next, written over the room of the last one asked for.
    void setNextQuestName(std::string_view name);
    void clearNextQuestName();
    // Holds the string buffer of the last cleared request, so that a new name that fits can be
    // stored without allocating.
    std::string questNameRoom_;
    int emptyQuestsInARow_ = 0;
    // While set, questDidEnd returns at once. Starting the main playlist or the tutorial clears
    // it.
    bool gaveUpOnEmptyQuests_ = false;
};

}  // namespace zorbly
