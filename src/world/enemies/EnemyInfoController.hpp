#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/TextHelpers.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/KeptText.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"
#include "game/playlist/DifficultyCountType.hpp"
#include "world/enemies/EnemyInfo.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class Command;
class EnemyController;

/// The scene's registry of enemy kinds (from the configuration) and of the enemies alive now: it
/// scales health by difficulty, picks kinds by tags, counts kills and answers area queries.
class EnemyInfoController : public engine::Component {
public:
    std::vector<std::shared_ptr<EnemyInfo>> enemyList;
    // Found by a view of the id at every spawn; the hash is the one std::string has.
    std::unordered_map<std::string, std::shared_ptr<EnemyInfo>, text::ExactHash, std::equal_to<>> enemyMap;
    std::vector<std::string> allEnemyIDs;

    DifficultyCountType healthScaleCountType = DifficultyCountType::questCount;
    engine::AnimationCurve countVsHealthScale;
    DifficultyCountType healthBossScaleCountType = DifficultyCountType::questCount;
    engine::AnimationCurve countVsBossHealthScale;
    DifficultyCountType bossHealthCountType = DifficultyCountType::questCount;
    engine::AnimationCurve countVsBossHalfHealth;
    engine::AnimationCurve countVsBossLowHealth;
    float knockbackPropigationSpeed = 15;  // world units per second
    std::string poolableTargetKey;

    std::vector<engine::Ref<EnemyController>> currentlyActiveEnemies;  // in spawn order
    int totalEnemyKilledCount = 0;

    static void describe(engine::Type<EnemyInfoController>& type);
    /// The scene's registry; none, and an error in the log, when there is none.
    static EnemyInfoController* instance();

    void bootstrap();
    void addEnemy(std::shared_ptr<EnemyInfo> record);
    EnemyInfo* infoForEnemy(std::string_view enemyID) const;
    std::vector<std::string> allEnemyIDsThatMatchTags(std::span<const std::string> tags) const;
    /// The same into `ids`, over the storage it holds; a list of kept ids takes no texts at all.
    void allEnemyIDsThatMatchTags(std::span<const std::string> tags, std::vector<std::string>& ids) const;
    void allEnemyIDsThatMatchTags(std::span<const std::string> tags,
                                  std::vector<engine::KeptText>& ids) const;

    float globalHealthScale() const;
    float globalBossHealthScale() const;
    float bossHalfHealth() const;
    float bossLowHealth() const;

    int activeEnemyCount() const;
    float activeHealthOnScreen() const;
    std::vector<EnemyController*> enemiesWithinRange(engine::Vector3 sourcePosition, float range) const;
    void knockbackAllActiveEnemies(engine::Vector3 sourcePosition, float power, float damage);
    void knockbackAllActiveEnemies(engine::Vector3 sourcePosition, float power, float propigationSpeed,
                                   float damage);
    void killAllActiveEnemies();

    void activateTargetingSequence();
    void endTargetingSequence();
    void targetNewEnemy();
    void updateStatusConsole() const;

    static void enemyConfig(Command& command);
    static void animationConfig(Command& command);

private:
    template <class Ids>
    void matchingIDsInto(std::span<const std::string> tags, Ids& ids) const;
    void enemyWasSpawned(const engine::Value& enemy);
    void enemyWasDestroyed(const engine::Value& enemy);
    void enemyWasCulled(const engine::Value& enemy);
    void gameShouldRestart();
    void removeActive(const engine::Value& enemy);
    bool allowedOnCurrentTerrain(const EnemyInfo& info, std::span<const std::string> terrainTags,
                                 const std::string& terrainTag) const;
};

}  // namespace zorbly
