/*
 * Turns drop requests into pickups and counts the powerups dropped and picked up. Requests arrive
 * as notifications or script commands, loot tables choose the keys, and the result either appears
 * on the spot through placePickup or flies in from a spawn point through spawnAtPoint.
 * theDeadEnemy carries the place of the latest death from the notification handlers to the drop
 * commands. The collectables map, filled by commands, decides what the current character or
 * terrain offers and how often the collectable dropper asks for it.
 */
#include "player/pickups/PowerupController.hpp"

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Animation.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "player/PlayerHooks.hpp"
#include "player/PlayerLinks.hpp"
#include "player/bullets/Bullet.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {

ENGINE_REGISTER(PowerupController);
ENGINE_REGISTER(PowerupDestructable);

namespace {
// One cached reference per world, so a controller found in one world is not handed out in another.
const engine::PerWorld<engine::Ref<PowerupController>> sharedInstance;

LootDropTableController& loot() { return LootDropTableController::instance(); }
}  // namespace

void PowerupController::describe(engine::Type<PowerupController>& type) {
    type.field<&PowerupController::powerupContainer>("powerupContainer", engine::required)
        .field<&PowerupController::powerupSpawnPoint>("powerupSpawnPoint")
        .field<&PowerupController::spawnPointTable>("spawnPointTable")
        .field<&PowerupController::itemTable>("itemTable")
        .field<&PowerupController::coinTemplateName>("coinTemplateName")
        .field<&PowerupController::coinDoublerItemID>("coinDoublerItemID")
        .field<&PowerupController::doubleOffset>("doubleOffset")
        .field<&PowerupController::abilityCoinOffset>("abilityCoinOffset")
        .operation<&PowerupController::bootstrap>("bootstrap")
        .operation<&PowerupController::markNextEnemyForPowerup>("markNextEnemyForPowerup")
        .operation<&PowerupController::spawnPowerup>("spawnPowerup");
}

// Searches the world only while the cached reference is empty. If the search fails it logs an
// error and returns null, and it searches again on the next call, so callers must test the result.
PowerupController* PowerupController::instance() {
    engine::Ref<PowerupController>& cached = *sharedInstance;
    if (!cached) cached = engine::World::current().findObjectOfType<PowerupController>();
    if (!cached)
        Tarnwick::VDebug::LogError(
            "Could not locate a PowerupController object. You have to have exactly one PowerupController in "
            "the "
            "scene.");
    return cached.get();
}

int PowerupController::powerupsCollected() {
    PowerupController* c = instance();
    return c ? c->powerupsPickedUp : 0;
}

int PowerupController::powerupsSpawned() {
    PowerupController* c = instance();
    return c ? c->powerupsDropped : 0;
}

// Connects the marks, the counting, the end of the bonus round and the terrain changes, and
// registers the commands. The requests that spawn or clear pickups are connected separately in
// start.
void PowerupController::bootstrap() {
    auto& hub = Tarnwick::NotificationServer::instance();
    auto owner = objectRef();
    hub.addObserver(owner, "MarkNextEnemyForPowerupNotification", [this] { markNextEnemyForPowerup(); });
    hub.addObserver(owner, "BonusRoundDidEnd", [this] { forceCoinsToPickup(); });
    hub.addObserver(owner, "PowerupWasPickedUp", [this] { incrementPowerupCounter(); });
    hub.addObserver(owner, "TerrainDidChangeNotification",
                    [this](const engine::Value& v) { terrainDidChange(v); });
    registerCommands();
}

void PowerupController::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    auto owner = objectRef();
    hub.addObserver(owner, "TryToDropPowerupNotification",
                    [this](const engine::Value& v) { trySpawnPowerup(v); });
    hub.addObserver(owner, "DropBossPowerupNotification",
                    [this](const engine::Value& v) { spawBossPowerup(v); });
    hub.addObserver(owner, "SpawnPowerupNotification", [this] { spawnPowerup(); });
    hub.addObserver(owner, "SpawnCollectableNotification", [this] { spawnCollectable(); });
    hub.addObserver(owner, "GameShouldClearNotification", [this] { gameClearNotification(); });
}

void PowerupController::registerCommands() {
    auto& dispatch = CommandDispatch::dispatcher();
    // The commands hold a reference that they test on each run, so a command that arrives after
    // the controller is gone does nothing.
    engine::Ref<PowerupController> self = this;
    dispatch.registerFunction("dropPowerup", [self](Command& c) {
        if (self) self->dropPowerupCommand(c);
    });
    dispatch.registerFunction("dropPowerupInRadius", [self](Command& c) {
        if (self) self->dropPowerupInRadiusCommand(c);
    });
    dispatch.registerFunction("markNextEnemyForPowerup", [self](Command&) {
        if (self) self->markNextEnemyForPowerup();
    });
    dispatch.registerFunction("enableTerrainCollectable", [self](Command& c) {
        if (self) self->enableCollectableCommand(c, false);
    });
    dispatch.registerFunction("enableCharacterCollectable", [self](Command& c) {
        if (self) self->enableCollectableCommand(c, true);
    });
}

// Reading the mark also clears it: after one mark the first caller gets true and the next gets
// false. Call it once per plane and keep the result.
bool PowerupController::planeShouldDropPowerup() {
    bool marked = nextPlaneDropsPowerup;
    nextPlaneDropsPowerup = false;
    return marked;
}

// Returns null when there is no factory or the pool gives nothing for the key, so callers must
// test the result if they use it. Putting the pickup under powerupContainer is what lets
// forceCoinsToPickup and gameClearNotification reach it.
engine::SceneObject* PowerupController::placePickup(std::string_view key, engine::Vector3 position) {
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* pickup = factory ? factory->pooledObject(key) : nullptr;
    if (!pickup) return nullptr;
    pickup->transform().setPosition(position);
    if (powerupContainer) pickup->transform().setParent(&powerupContainer->transform());
    return pickup;
}

engine::SceneObject* PowerupController::spawnPowerupAtPosition(std::string_view powerupKey,
                                                               engine::Vector3 position) {
    return placePickup(powerupKey, position);
}

void PowerupController::spawnCoinAtPosition(engine::Vector3 position, std::string_view dropKey) {
    engine::SceneObject* first = placePickup(dropKey, position);
    if (!first) return;
    if (EconomyController::itemIsUnlocked(coinDoublerItemID)) {
        if (engine::SceneObject* second = placePickup(dropKey, position + doubleOffset)) (void)second;
        first->transform().setPosition(position - doubleOffset);
    }
    std::optional<float> bonus = PlayerHooks::ability(PilotAbilityType::BonusCoinDrops);
    // The ability is a chance in percent: at 25 a random value of 0.2 gives the extra coin and
    // 0.25 does not.
    if (!bonus || world().random().value() >= *bonus / 100) return;
    // The first coin moves only if the extra one was really placed. Its new place is counted from
    // the drop position, so it replaces the shift made for the doubler.
    if (placePickup("powerup_coin_vp", position + abilityCoinOffset))
        first->transform().setPosition(position - abilityCoinOffset);
}

void PowerupController::spawnPowerupAtPosition(engine::Vector3 position, int) {
    const std::string_view table =
        EnvironmentController::stringForKey("powerup drop loot table").value_or("");
    std::string_view key = loot().dropLoot(table, POWERUP_CHOICE_RANDOM_KEY);  // drawn in every case
    // When guns get no boosts, a weapon pickup is swapped for the sidekick one, so the drop is not
    // lost.
    if ((PlayerHooks::modifier("GunNone") || PlayerHooks::modifier("BoostSidekicksOnly")) &&
        key == "powerup_weapons")
        key = "powerup_wingcat";
    // Tested after the draw, so this modifier does not change how many draws are taken under
    // POWERUP_CHOICE_RANDOM_KEY.
    if (PlayerHooks::modifier("BoostNone")) return;
    placePickup(key, position);
}

// Remembers the enemy first, even when it is null, which turns the drop commands off until the
// next death. An enemy flagged with shouldDropPowerup brings a container from a spawn point and
// takes no coin draw. Otherwise the loot table picks a coin key for the place of death, where
// "none" means no drop.
void PowerupController::trySpawnPowerup(const engine::Value& enemyValue) {
    EnemyController* enemy = playerLinks::enemyFrom(enemyValue);
    theDeadEnemy = enemy;
    if (!enemy) return;
    if (enemy->shouldDropPowerup) return spawnPowerup();
    const std::string_view table = EnvironmentController::stringForKey("coin drop loot table").value_or("");
    const std::string_view key = loot().dropLoot(table, POWERUP_ENEMY_DROP_RANDOM_KEY);
    if (key == "none") return;
    spawnCoinAtPosition(enemy->transform().position(), key);
}

void PowerupController::spawBossPowerup(const engine::Value& enemyValue) {
    // Must be set before the command runs, since dropPowerup and dropPowerupInRadius take their
    // position from it.
    theDeadEnemy = playerLinks::enemyFrom(enemyValue);
    CommandDispatch::run("bossDeathPowerupDrop");
}

// A spawn point flies the template in like an enemy, 0.1 s later.
void PowerupController::spawnAtPoint(std::string_view spawnPointKey, std::string_view templateKey) {
    playerLinks::spawnFromPoint(spawnPointKey, templateKey, 0.1f);
}

// Takes three draws under one random key: the spawn point, then a table name from itemTable, then
// the container from that table. Reordering them or adding a draw between them changes which draw
// each choice gets.
void PowerupController::spawnPowerup() {
    const std::string_view point = loot().dropLoot(spawnPointTable, POWERUP_RANDOM_KEY);
    const std::string_view table = loot().dropLoot(itemTable, POWERUP_RANDOM_KEY);
    const std::string_view container = loot().dropLoot(table, POWERUP_RANDOM_KEY);
    spawnAtPoint(point, container);
    if (Tarnwick::VDebug::LogsInformation())
        Tarnwick::VDebug::LogGreen(std::string("[POWERUPS] Dropped: ").append(container));
    ++powerupsDropped;
}

// The character's entry wins over the terrain's, and null means that neither has one. The pointer
// leads into the collectables map, where a later enable command for the same key overwrites the
// entry, so it is best used at once.
const CollectableMeta* PowerupController::collectableToSpawn() const {
    GameController* game = GameController::instance();
    if (game) {
        auto found = collectables.find(game->currentCharacterKey);
        if (found != collectables.end()) return &found->second;
    }
    auto found = collectables.find(terrainTable);
    return found != collectables.end() ? &found->second : nullptr;
}

// CollectableAutoDroppper reads any value of 0 or less as "do not start", so -1 stands for no
// collectable.
float PowerupController::spawnIntervalForCurrentTerrain() const {
    const CollectableMeta* meta = collectableToSpawn();
    return meta ? meta->spawnInterval : -1;
}

// An entry without stopCollectingUnlock drops without end; with one, drops stop as soon as that
// item is unlocked.
bool PowerupController::shouldDropCollectable() const {
    const CollectableMeta* meta = collectableToSpawn();
    if (!meta) return false;
    return meta->stopCollectingUnlock.empty() ||
           !EconomyController::itemIsUnlocked(meta->stopCollectingUnlock);
}

void PowerupController::spawnCollectable() {
    Tarnwick::VDebug::LogPink("SPAWN COLLECTABLE ----------------------------");
    if (!shouldDropCollectable()) return;
    // Used without a null test because shouldDropCollectable has just returned true, which it does
    // only when an entry exists.
    const CollectableMeta* meta = collectableToSpawn();
    Tarnwick::VDebug::LogGreen("[COLLECTABLES] findCollectible: " + meta->itemID);
    const std::string_view point = loot().dropLoot(spawnPointTable, COLLECTABLE_RANDOM_KEY);
    spawnAtPoint(point, meta->itemID);
    Tarnwick::VDebug::LogGreen("[COLLECTABLES] Dropped: " + meta->itemID);
}

// Draws the key from the entry's lootTable, whereas spawnCollectable sends the entry's itemID
// itself. The unlock that ends the timed drops is not consulted here.
void PowerupController::spawnCollectableAtPosition(engine::Vector3 position) {
    const CollectableMeta* meta = collectableToSpawn();
    if (!meta) return;
    placePickup(loot().dropLoot(meta->lootTable, COLLECTABLE_RANDOM_KEY), position);
}

void PowerupController::forceCoinsToPickup() {
    // PowerupCoin registers an operation under this name, so coins below the container switch to
    // forceMode.
    if (powerupContainer) powerupContainer->broadcastMessage("forceCoinsToPickup");
}

void PowerupController::terrainDidChange(const engine::Value& terrain) {
    // A value that is not text clears the terrain, so the previous terrain's collectable does not
    // carry over.
    terrainTable = terrain.kind() == engine::Value::Kind::text ? terrain.asText() : std::string();
}

void PowerupController::gameClearNotification() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (factory && powerupContainer) {
        // The children are copied into a list first, so the walk over the container is finished
        // before the factory starts taking pickups back.
        std::vector<engine::SceneObject*> children;
        for (engine::Transform* child : powerupContainer->transform().children())
            children.push_back(&child->sceneObject());
        factory->returnPooledObjects(children);
    }
    // Both counts restart even when there is no factory or container. The collectables map and the
    // mark for the next enemy are left as they are.
    powerupsPickedUp = 0;
    powerupsDropped = 0;
}

// Does nothing without a key, for the key "none", or while no dead enemy is remembered.
void PowerupController::dropPowerupCommand(Command& command) {
    const std::string* key = command[1];
    if (!key || *key == "none" || !theDeadEnemy) return;
    placePickup(*key, theDeadEnemy->transform().position());
}

void PowerupController::dropPowerupInRadiusCommand(Command& command) {
    const std::string* key = command[1];
    if (!key || *key == "none" || !theDeadEnemy) return;
    // A missing radius, or text that is not a number, gives 0 and drops the pickup exactly at the
    // enemy's position.
    float r = command[2] ? static_cast<float>(std::atof(command[2]->c_str())) : 0;
    auto& random = world().random();
    // x and z are drawn separately, so the area is a square: with a radius of 3 a corner lies
    // about 4.24 units away.
    float x = random.range(-r, r);
    float z = random.range(-r, r);
    placePickup(*key, theDeadEnemy->transform().position() + engine::Vector3{x, 0, z});
}

// Argument 1 is both the map key and the entry's character or terrain name; the rest fill the
// other fields in order. Both kinds share one map, so repeating a key replaces its earlier entry.
void PowerupController::enableCollectableCommand(Command& command, bool forCharacter) {
    Tarnwick::VDebug::LogPurple(
        std::string(forCharacter ? "enableCharacterCollectable: " : "enableTerrainCollectable: ") +
        command.toString());
    auto arg = [&command](int i) { return command.textForArg(i); };
    CollectableMeta meta;
    (forCharacter ? meta.characterID : meta.terrain) = arg(1);
    meta.lootTable = arg(2);
    meta.itemID = arg(3);
    // Text that is not a number becomes 0, and with that interval CollectableAutoDroppper starts
    // no loop.
    meta.spawnInterval = static_cast<float>(std::atof(arg(4).c_str()));
    meta.stopCollectingUnlock = arg(5);
    meta.counterKey = arg(6);
    collectables[arg(1)] = meta;
}

void PowerupDestructable::describe(engine::Type<PowerupDestructable>&) {}

void PowerupDestructable::onTriggerEnter(engine::Collider& other) {
    Bullet* bullet = other.getComponent<Bullet>();
    // The isExploded test keeps a bullet that touches several colliders from exploding again here.
    if (bullet && !bullet->isExploded) bullet->explode(sceneObject());
}

}  // namespace zorbly
