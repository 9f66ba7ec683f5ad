#pragma once
#include <string_view>

namespace zorbly::playlist {

// What the playlist and the difficulty levels ask of analytics and the daily missions, in one place.

/// A publisher analytics event with one whole-number parameter.
void logEventWithInt(std::string_view event, std::string_view parameter, int value);

}  // namespace zorbly::playlist

#include <span>
#include <string>

namespace zorbly {
class MissionDefinition;
class PlaylistController;
class QuestDefinition;
}  // namespace zorbly

namespace zorbly::playlist {

// What the playlist asks of the missions.

const std::string& missionName(const MissionDefinition& mission);
bool missionMatchesTags(const MissionDefinition& mission, std::span<const std::string> tags);
void playMission(MissionDefinition& mission, PlaylistController& playlist);
void continueMission(MissionDefinition& mission, PlaylistController& playlist);
void missionCompleted(MissionDefinition& mission);
void missionFailed(MissionDefinition& mission);
void validateMission(MissionDefinition& mission, PlaylistController& playlist, QuestDefinition& quest);

/// Lines for the developers' console, only in a development build.
void consoleLine(std::string_view text);
/// Whether `consoleLine` shows anything (a development build): a line put together from pieces asks
/// first.
bool consoleIsShown();

}  // namespace zorbly::playlist

namespace zorbly::playlist {

// What the quests ask of the run controller and the daily missions.

void showPanel(const std::string& name, float delay);
void hidePanel(const std::string& name);
/// The daily missions' log of chosen missions.
void logNewMissionName(std::string_view text);

}  // namespace zorbly::playlist

#include <optional>
#include <vector>

namespace zorbly {
class EnemyFleetTemplate;
class EnemySpawnPoint;
class WaveDefinition;
}  // namespace zorbly

namespace zorbly::playlist {

// What the playlist asks of the daily missions, the spawn points, the droppers and the enemies.

/// The first counts of a daily mission's game modifier.
struct ModifierCounts {
    int questCount = 1;
    int missionCount = 0;
    int waveCount = 0;
};
bool dailyMissionIsCurrent();
/// The current daily mission's quest.
std::optional<std::string> dailyMissionQuestName();
std::vector<ModifierCounts> dailyMissionModifiers();
/// Re-seeds the mission streams from the daily mission's date.
void setStreamsForNextMission();

EnemySpawnPoint* spawnPointWithKey(PlaylistController& playlist, const std::string& lowerKey);
EnemyFleetTemplate* spawnFleet(PlaylistController& playlist, std::string_view templateKey,
                               EnemySpawnPoint& point);
bool templateNameIsValid(PlaylistController& playlist, std::string_view name);
void findSpawnsAndFactory(PlaylistController& playlist, bool forValidation);
int enemiesKilled();

void startPowerupDropper(PlaylistController& playlist, float interval, float spread);
void startCollectableDropper(PlaylistController& playlist, float interval, float spread);
void stopDroppers(PlaylistController& playlist);
void restartDroppers(PlaylistController& playlist);
void deactivateDroppers(PlaylistController& playlist);

/// The run's state in one log line.
std::string gameStateLine();
const std::string& waveName(const WaveDefinition& wave);
std::string waveDump(const WaveDefinition& wave);
std::string missionWaveDump(const MissionDefinition& mission);

}  // namespace zorbly::playlist

namespace zorbly {
class MissionDefinitionHolder;
class WaveDefinitionHolder;
}  // namespace zorbly

namespace zorbly::playlist {

/// A holder's definition; none for a holder without one.
MissionDefinition* contentOf(MissionDefinitionHolder* holder);
WaveDefinition* contentOf(WaveDefinitionHolder* holder);

}  // namespace zorbly::playlist

namespace engine {
template <class T>
class Type;
}
namespace zorbly {
class Playbook;
}

namespace zorbly::playlist {

/// The playbook's mission and wave lists, described where their holders are known.
void describeMissionAndWaveHolders(engine::Type<Playbook>& type);

}  // namespace zorbly::playlist
