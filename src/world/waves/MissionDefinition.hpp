#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "game/playlist/DifficultyCountType.hpp"
#include "world/waves/WaveEnd.hpp"
#include "world/waves/WaveTypes.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class PlaylistController;
class QuestDefinition;
class WaveDefinition;

/// One wave slot of a mission: it runs command lines and waits, or chooses a wave, stamps its own
/// end trigger onto it and plays it.
class WaveList : public WaveEnd {
public:
    static constexpr std::string_view WAVE_SELECTION_RANDOM_KEY = "WaveSelection";

    MissionWaveType listType = MissionWaveType::list;
    std::vector<std::string> waves;
    std::string lootTable;
    std::vector<std::string> tags;
    std::string command;
    float commandWaitTime = 0;  // seconds
    DifficultyCountType chunkedCounter = DifficultyCountType::enemyCount;

    static void describe(engine::Type<WaveList>& type);

    WaveDefinition* chooseWave(PlaylistController& playlist) const;
    static WaveDefinition* chooseWaveFromTags(PlaylistController& playlist,
                                              std::span<const std::string> tags);
    void setWaveExitTrigger(WaveDefinition& wave) const;
    std::string description(PlaylistController& playlist) const;
    std::string dumpToString() const;
};

/// A row of wave slots played in order, with the commands run when it is completed or failed, and
/// the way to resume it after a continue. A shared record, like a wave.
class MissionDefinition {
public:
    using Completion = std::function<void()>;

    std::string name = "untitled mission";
    std::vector<std::string> tags;
    std::vector<WaveList> waveGroups;
    int waveCount = 5;
    bool pickNextMissionFromSameGroup = true;
    MissionWaveType nextMissionlistType = MissionWaveType::tags;
    std::vector<std::string> nextMissionTags;
    std::vector<std::string> nextMissionList;
    std::string nextMissionLootTable;
    std::string missionCompleteCommand;
    std::string missionFailCommand;

    // Run-time.
    PlaylistController* myController = nullptr;
    Completion missionCompletion;
    WaveDefinition* lastWavePlayed = nullptr;
    int lastIndexPlayed = -1;

    static void describe(engine::Type<MissionDefinition>& type);

    void playMission(PlaylistController& playlist, Completion completion);
    void continueMission(PlaylistController& playlist, Completion completion);
    void missionCompleted();
    void missionFailed();
    void validationPass(PlaylistController& playlist, QuestDefinition& quest);
    bool matchesTags(std::span<const std::string> wanted) const;
    bool matchesTag(std::string_view tag) const;

    // Authoring aids.
    void updateName(std::string_view newName);
    void adjustWaveCount(int count);
    static void setItemsFromText(std::vector<std::string>& list, std::string_view text);
    static std::string itemsAsText(std::span<const std::string> list);
    void setWaveGroupFromText(std::string_view text, int index);
    void setWaveTagsFromText(std::string_view text, int index);
    std::string waveGroupAsText(int index);
    std::string waveTagsAsText(int index);
    float missionCompletionPercent() const;

    void playWave(int index);

private:
    void playCommandSlot(const WaveList& slot, int index);
    void playWaveSlot(WaveDefinition& wave, const WaveList& slot, int index);
    void fillEmptyWaveGroups();
};

/// The stored asset that holds one mission for the playlist's content catalogue.
class MissionDefinitionHolder : public engine::Asset {
public:
    MissionDefinition content;
    static void describe(engine::Type<MissionDefinitionHolder>& type);
};

/// The name's parts split at "_", lower-cased: the tags of a wave or a mission.
std::vector<std::string> tagsFromName(std::string_view name);
/// Whether `tags`, or the tags of the name where it is empty, hold every tag wanted; it makes no
/// list of the name's tags to answer.
bool holdsAllTags(const std::vector<std::string>& tags, std::string_view name,
                  std::span<const std::string> wanted);

}  // namespace zorbly
