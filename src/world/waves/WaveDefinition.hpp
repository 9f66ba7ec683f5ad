#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/KeptText.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/containers/ShuffleBag.hpp"
#include "fx/AudioSourceController.hpp"
#include "game/playlist/DifficultyCountType.hpp"
#include "game/playlist/DifficultyScaled.hpp"
#include "game/playlist/MultiListType.hpp"
#include "world/waves/WaveEnd.hpp"
#include "world/waves/WaveTypes.hpp"
#include "world/zones/GameZoneType.hpp"

namespace engine {
template <class T>
class Type;
class SceneObject;
}  // namespace engine

namespace zorbly {

class EnemyFleetTemplate;
class Movement;
class MissionDefinition;
class PlaylistController;
class QuestDefinition;

/// One wave of enemies: which come, from where, in what shape, how fast they fly and shoot, and
/// when the wave is over. A shared record: the same instance plays every time it is chosen, and its
/// run-time fields carry over between plays.
class WaveDefinition : public WaveEnd {
public:
    static constexpr std::string_view ENEMIES_RANDOM_KEY = "EnemySpawns";
    using Completion = std::function<void()>;

    // A wave sends the enemies still about away at its end unless its content says otherwise; the
    // end of a mission's wave slot does not.
    WaveDefinition() { forceExit = true; }

    // Authored (and its end, in WaveEnd).
    std::string name = "untitled wave";
    std::vector<std::string> tags;
    std::string commandScript;
    WaveShape shape = WaveShape::spline;
    bool addRandomTags = false;
    std::string randomTagChunkedTable;
    DifficultyCountType randomTagChunkType = DifficultyCountType::missionCount;
    bool useTerrainTags = false;
    std::string terrainTag;
    WaveSpawnType waveSpawnType = WaveSpawnType::lootTable;
    std::string randomSpawnTable;
    bool newSpawnForEachEnemy = false;
    DifficultyCountType spawnChunkCountType = DifficultyCountType::waveCount;
    std::vector<std::string> spawns;
    WaveFormationType formationType = WaveFormationType::random;
    bool assignMovementToFleet = true;
    WaveFormationMovementType formationMovement = WaveFormationMovementType::straight;
    WaveEnemyOrientation enemyOrientation = WaveEnemyOrientation::towardsPlayer;
    engine::Vector2 frustrumMovementViewportPosition;
    GameZoneType zoneJumperZones = GameZoneType::any;
    float zoneLoiterTime = 3;  // seconds
    float zoneExitSpeed = 3;
    bool hoversInZone = false;
    float zoneHoverSpeed = 3;
    bool shootsWhileMoving = false;
    bool shootsWhileInZone = true;
    bool showsShootsExtras = false;
    DifficultyCountType shootsWhileInZoneToggleCountType = DifficultyCountType::missionCount;
    DifficultyCountType shootsWhileMovingToggleCountType = DifficultyCountType::missionCount;
    int shootsWhileMovingTrueAfterCount = -1;
    int shootsWhileInZoneTrueAfterCount = -1;
    DifficultyScaled<float> movementSpeed{4};
    float exitSpeedFactor = 1;
    float movementSpeedMin = 1;
    float movementSpeedMax = 10;
    bool showMovementAdjust = false;
    bool gunsActive = false;
    DifficultyScaled<float> bulletSpeed{1.5f};
    float bulletSpeedMin = 0.5f;
    float bulletSpeedMax = 15;
    bool showBulletAdjust = false;
    bool adjustShotDelay = false;
    engine::AnimationCurve countVsDelay;
    DifficultyCountType shotDelayDifficultyCountType = DifficultyCountType::missionCount;
    MultiListType enemyFilter = MultiListType::list;
    std::string enemyLootTable;
    std::vector<std::string> enemyTags;
    std::vector<std::string> enemies;
    WaveEnemyPickType pickType = WaveEnemyPickType::sequential;
    bool onlyPickFromStartOfList = false;
    WaveCountType countType = WaveCountType::count;
    DifficultyScaled<int> spawnCountMaxHealth{50};
    DifficultyScaled<int> spawnCount{10};
    int spawnCountMax = 20;
    float initialSpawnDelay = 0;  // seconds
    float spawnInterval = 0.5f;   // seconds of movement delay added per enemy
    float redirectDuration = 0.25f;
    float turnSpeed = 1;

    // Run-time.
    int currentCount = 0;
    float totalHealth = 0;
    std::string activeSpawnPointKey;
    WaveFormationMovementType activeMovement = WaveFormationMovementType::straight;
    WaveEnemyOrientation activeOrientation = WaveEnemyOrientation::towardsPlayer;
    // Ids kept once, as the enemies that bear them keep them: a wave played for the first time
    // in a launch takes no text for them.
    std::vector<engine::KeptText> activeEnemyList;
    Tarnwick::ShuffleBag<engine::KeptText> activeEnemyBag;
    Completion waveCompleteAction;
    int enemyIndex = 0;
    PlaylistController* myController = nullptr;
    float waveEndTimeCountdown = 0;
    static constexpr float waveEndCheckInterval = 0.25f;  // seconds between end polls
    float totalWaveTime = 0;
    static constexpr int rateLimit = 5;  // most enemies one spawning call places in a frame
    float spawnDelay = 0;
    int splineSpawnLimit = 1;
    std::optional<engine::KeptText> pickOneEnemy;  // kept once, as the enemies that bear it keep it
    AudioSourceController loopController;

    static void describe(engine::Type<WaveDefinition>& type);

    void play(PlaylistController& playlist, Completion completion);
    void continueWave(PlaylistController& playlist, Completion completion);
    void validationPass(PlaylistController& playlist, QuestDefinition& quest, MissionDefinition& mission);
    bool matchesTags(std::span<const std::string> wanted) const;

    std::string description() const;
    std::string dumpToString() const;
    std::string flags() const;

    // Authoring aids.
    void updateName(std::string_view newName);
    void chooseMovement() { activeMovement = movementType(); }
    static std::string boolFlag(bool flag, char letter) { return flag ? std::string(1, letter) : "-"; }
    static std::string vec2ToString(engine::Vector2 v);
    static std::string vec3ToString(engine::Vector3 v);

    // The steps of a play, reachable for tests.
    void preload();
    void spawnBoss();
    void spawnFleet();
    void spawnNext();
    engine::SceneObject* spawnEnemy(const std::string& enemyID, float movementDelay);
    void spawnFleetCountWithRateLimit(EnemyFleetTemplate& fleet);
    bool canSpawnAnotherEnemy();
    const std::string& nextEnemy();
    /// Gives the lists a play fills room for `kinds` enemy ids, so that the wave's first play in
    /// a launch takes none: for the playbook to call as it loads.
    void prepareLists(std::size_t kinds);
    std::optional<std::vector<std::string>> chooseEnemyList() const;
    /// The same into `list`, over the storage it holds; false where chooseEnemyList has none.
    bool chooseEnemyListInto(std::vector<engine::KeptText>& list) const;
    std::vector<std::string> combinedEnemyTags() const;
    void combinedEnemyTagsInto(std::vector<std::string>& tags) const;
    static std::string_view themeToTag(std::string_view theme);
    std::string_view chooseSpawnPoint() const;
    void chooseOrientation();
    WaveFormationMovementType movementType() const;
    std::string fleetKey() const;
    static std::string formationToKey(WaveFormationType formation);
    bool doesShootWhileInZone() const;
    bool doesShootWhileMoving() const;
    void adjustShootsWhile(Movement& mover) const;
    void checkForWaveEnd();
    void waveDidEnd();
    void startLoopSounds();
    void stopLoopSounds();

private:
    float difficulty(DifficultyCountType countType) const;
    template <class T>
    float raised(const DifficultyScaled<T>& scaled) const {
        return scaled.raisedBy(difficulty(scaled.difficultyCountType));
    }
    template <class T>
    float lowered(const DifficultyScaled<T>& scaled) const {
        return scaled.loweredBy(difficulty(scaled.difficultyCountType));
    }
    const std::string& defaultEnemyKey() const;
    void afterInitialDelay(std::function<void()> step);
    void scheduleTimedEnd();
    void scheduleEndPoll();
    void startEndPollForSpawning();
    /// Draws the spawn point, the playlist's own where the draw is none.
    void chooseActiveSpawnPoint();
    void configureMover(engine::SceneObject& enemy) const;
    void sendSpawnMessages(engine::SceneObject& enemy) const;
    void countSpawned(const std::string& enemyID);
    const std::string& drawFrom(const std::vector<engine::KeptText>& list) const;
    bool endCondition();
    void runCommandScript() const;

    int playGeneration_ = 0;  // moves at every play and continue
    int fleetGeneration_ = 0;
    bool fleetSawGameOver_ = false;
    int attemptsWithoutHealth_ = 0;  // spawn attempts in a row that added no health
};

/// The stored asset that holds one wave for the playlist's content catalogue.
class WaveDefinitionHolder : public engine::Asset {
public:
    WaveDefinition content;
    static void describe(engine::Type<WaveDefinitionHolder>& type);
};

}  // namespace zorbly
