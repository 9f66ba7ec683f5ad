#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "game/playlist/DifficultyCountType.hpp"
#include "game/playlist/MultiListType.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class MissionDefinition;
class PlaylistController;
class QuestDefinition;

enum class QuestTheme : std::int32_t { animals = 0, bots = 1, food = 2 };
/// What a command step does.
enum class QuestCommandBlockType : std::int32_t {
    raw = 0,
    lootChange = 1,
    dropPowerupOnEnemy = 2,
    dropPowerupInScene = 3,
    showStatusBanner = 4,
    forceGameOver = 5,
    postNotification = 6,
    autoDropPowerups = 7,
    showPanel = 8,
    hidePanel = 9,
    startNewQuest = 10,
    startNewQuestByName = 11,
    dropCollectableOnEnemy = 12,
    dropCollectableInScene = 13,
    autoDropCollectables = 14
};
std::span<const engine::EnumName> enumNames(QuestTheme);
std::span<const engine::EnumName> enumNames(QuestCommandBlockType);

/// One step of a quest: a chooser that picks a mission, used `repeatCount` times in a row, or a
/// command block that does one thing at once.
class MissionList {
public:
    bool isCommand = false;
    QuestCommandBlockType commandType = QuestCommandBlockType::lootChange;
    std::string coinDropTable = "coin_drop_table";
    std::string powerupDropTable = "powerup_drop_table";
    std::string statusBanner = "BONUS_ROUND_START";  // a language key, or a panel name
    std::string notification = "BonusRoundDidEnd";
    std::string questName = "THIS IS A TEMP QUEST NAME";
    float powerupDropInterval = 30;           // seconds
    float powerupDropIntervalRandomness = 5;  // seconds
    int repeatCount = 1;
    int missionCounter = 1;  // uses in this pass so far, plus 1
    MultiListType listType = MultiListType::tags;
    std::vector<std::string> missions;
    std::string lootTable;
    std::vector<std::string> tags;
    std::string command;
    float commandWaitTime = 0;
    DifficultyCountType chunkedCounter = DifficultyCountType::enemyCount;

    static void describe(engine::Type<MissionList>& type);

    MissionDefinition* chooseMission(PlaylistController& playlist, QuestDefinition& quest,
                                     bool validationCheck);
    MissionDefinition* chooseFromList(PlaylistController& playlist);
    MissionDefinition* chooseFromLootTable(PlaylistController& playlist);
    MissionDefinition* chooseFromTags(PlaylistController& playlist);
    MissionDefinition* chooseFromChunkedLootTable(PlaylistController& playlist);
    MissionDefinition* chooseFromLootBag(PlaylistController& playlist);
    MissionDefinition* chooseFromChunkedLootBag(PlaylistController& playlist);
    void executeCommand(PlaylistController& playlist);
    std::string description() const;
    std::string dumpToString() const;

private:
    MissionDefinition* drawFromChunk(PlaylistController& playlist, std::string_view chunk);
};

/// A quest: an ordered list of steps, played through `repeatCount` times. Its run state lives in the
/// shared record and is reset by `restart`.
class QuestDefinition {
public:
    static constexpr const char* MISSION_SELECTION_RANDOM_KEY = "MissionSelection";

    std::string name = "untitled quest";
    std::vector<std::string> tags;
    std::vector<MissionList> missionLists;
    int missionCount = 0;
    int repeatCount = 10;
    bool robots = true;
    bool animals = false;
    bool food = false;
    int missionIndex = 0;
    int repeatIndex = 0;  // passes left, the current one included
    bool testQuest = true;
    std::vector<std::string> enemyTags;
    QuestTheme currentTheme = QuestTheme::bots;
    int totalMissionCount = 0;
    int repeatMIndex = 0;
    bool addRepeats = true;

    static void describe(engine::Type<QuestDefinition>& type);

    void restart();
    MissionDefinition* nextMission(PlaylistController& playlist);
    float completionPercent();
    QuestTheme randomTheme() const;
    int currentMissionIndex() const { return missionIndex - 1; }
    int RepeatMIndex() const { return repeatMIndex; }
    void RepeatMIndex(int value) { repeatMIndex = value; }
    void validate(PlaylistController& playlist);
    void validationPass(PlaylistController& playlist);

    void updateName(std::string_view newName);
    bool matchesTag(std::string_view tag) const;
    bool matchesTags(std::span<const std::string> wanted) const;
    void adjustMissionCount(int count);
    void insertNewAt(int index);
    void removeAt(int index);
    std::string dumpToString() const;

private:
    bool beginNextPass(PlaylistController& playlist);
};

/// A quest as a content record; the playlist finds it by its asset name.
class QuestDefinitionHolder : public engine::Asset {
public:
    QuestDefinition content;
    static void describe(engine::Type<QuestDefinitionHolder>& type);
};

}  // namespace zorbly
