/*
 * Declares the object that places pickups in the world and keeps the tallies that other systems
 * read. It is reached through instance(), whose result callers test for null. PowerupDeathHandler
 * asks it for a prize where a container died, and WingmanController feeds its pickup tally into
 * the roll that picks a sidekick. The small state changes are inline here: two counters that go up
 * by one per call, and a flag that marks the next plane.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Animation;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

// These two are named here just by reference or inside a Ref, so a declaration is enough and the
// header need not pull in theirs.
class Command;
class EnemyController;

/// A collectable that a pilot or a terrain brings: the carrier that flies in, the table of what
/// it leaves, and how often it comes.
struct CollectableMeta {
    std::string itemID;
    std::string terrain;
    std::string lootTable;
    std::string characterID;
    float spawnInterval = 0;  // seconds
    std::string stopCollectingUnlock;
    std::string counterKey;
};

/// Decides what falls out of the sky and where: coins from kills, powerup containers, their
/// prizes, collectables and the boss's loot; it counts the run's pickups.
class PowerupController : public engine::Component {
public:
    static constexpr std::string_view POWERUP_RANDOM_KEY = "PowerupSpawns";
    static constexpr std::string_view POWERUP_CHOICE_RANDOM_KEY = "PowerupChoice";
    static constexpr std::string_view POWERUP_ENEMY_DROP_RANDOM_KEY = "PowerupEnemyDrop";
    static constexpr std::string_view COLLECTABLE_RANDOM_KEY = "CollectableSpawns";

    engine::Ref<engine::SceneObject> powerupContainer;
    // WingmanController::powerupWingman passes this to the loot table as the roll's count, so a
    // change in when it grows also changes which sidekicks come.
    int powerupsPickedUp = 0;
    int powerupsDropped = 0;
    engine::Ref<engine::SceneObject> powerupSpawnPoint;
    std::string spawnPointTable = "powerup_spawn_point";
    std::string itemTable = "powerup_spawn_table";
    std::string terrainTable;
    std::string coinTemplateName = "powerup_coin_1";
    std::map<std::string, CollectableMeta> collectables;
    // A flag and not a count: marking twice before it is used up still stands for one plane.
    bool nextPlaneDropsPowerup = false;
    std::string coinDoublerItemID = "goodguy_piggy";
    engine::Vector3 doubleOffset;
    engine::Vector3 abilityCoinOffset;
    engine::Ref<EnemyController> theDeadEnemy;

    static void describe(engine::Type<PowerupController>& type);
    static PowerupController* instance();

    void bootstrap();
    void start() override;

    bool planeShouldDropPowerup();
    void markNextEnemyForPowerup() { nextPlaneDropsPowerup = true; }
    // The template name is read at the moment of the call, so a change to coinTemplateName affects
    // later coins and leaves those already placed alone.
    void spawnCoinAtPosition(engine::Vector3 position) { spawnCoinAtPosition(position, coinTemplateName); }
    void spawnCoinAtPosition(engine::Vector3 position, std::string_view dropKey);
    // Mind the argument order, which picks the overload: key first gives the placed object back,
    // while position first takes a tier and returns nothing.
    engine::SceneObject* spawnPowerupAtPosition(std::string_view powerupKey, engine::Vector3 position);
    // Drops the returned object, so call spawnPowerupAtPosition directly when the new pickup is
    // needed afterwards.
    void spawnCandyPowerupAtPosition(std::string_view powerupKey, engine::Vector3 position) {
        spawnPowerupAtPosition(powerupKey, position);
    }
    void spawnPowerupAtPosition(engine::Vector3 position, int tier);
    void spawnCollectableAtPosition(engine::Vector3 position);
    float spawnIntervalForCurrentTerrain() const;
    const CollectableMeta* collectableToSpawn() const;
    bool shouldDropCollectable() const;
    static int powerupsCollected();
    static int powerupsSpawned();
    void incrementPowerupDroppedCounter() { ++powerupsDropped; }

    // Notification handlers.
    void forceCoinsToPickup();
    // A sidekick upgrade handled before this call still rolls with the old count; one handled
    // after it includes the new pickup.
    void incrementPowerupCounter() { ++powerupsPickedUp; }
    void terrainDidChange(const engine::Value& terrain);
    void trySpawnPowerup(const engine::Value& enemy);
    void spawBossPowerup(const engine::Value& enemy);
    void spawnPowerup();
    void spawnDestructable() { spawnPowerup(); }
    void spawnCollectable();
    void gameClearNotification();

private:
    void registerCommands();
    void dropPowerupCommand(Command& command);
    void dropPowerupInRadiusCommand(Command& command);
    void enableCollectableCommand(Command& command, bool forCharacter);
    engine::SceneObject* placePickup(std::string_view key, engine::Vector3 position);
    void spawnAtPoint(std::string_view spawnPointKey, std::string_view templateKey);
};

/// Makes bullets burst on its object without dealing anything itself.
class PowerupDestructable : public engine::Component {
public:
    static void describe(engine::Type<PowerupDestructable>& type);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace zorbly
