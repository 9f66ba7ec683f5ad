/*
 * Keeps two sets of state for a scene: the enemy kinds that configuration commands define, and the
 * enemies now in play, a list filled and emptied by notifications. bootstrap has to run first, as
 * it registers both the commands and the observers. An enemyConfig command then creates a kind,
 * and a later animationConfig finds it by id to give it frames. Tag searches read the kinds;
 * health totals, range queries, knockback, culling and targeting read the active list, whose
 * entries can become empty and are tested or purged before use.
 */
#include "world/enemies/EnemyInfoController.hpp"

#include <algorithm>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/enemies/EnemyAddOns.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemyInfoController);

namespace {
const engine::PerWorld<engine::Ref<EnemyInfoController>> sharedInstance;
// Filled by difficultyFor on first need, so that the world is not searched again for every scale
// that is asked for.
const engine::PerWorld<engine::Ref<PlaylistController>> cachedPlaylist;

Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }

float difficultyFor(DifficultyCountType countType) {
    engine::Ref<PlaylistController>& playlist = *cachedPlaylist;
    if (!playlist) playlist = engine::World::current().findObjectOfType<PlaylistController>();
    // Without a playlist the count is 0. The callers still evaluate their curve with it, so a
    // curve's value at 0 is also its fallback.
    return playlist ? playlist->difficultyForCountType(countType) : 0.0f;
}

// A missing token reads as 0, as does one that is not a number.
float floatToken(const Command& command, int index) {
    return command[index] ? command.floatForArg(index) : 0.0f;
}
int intToken(const Command& command, int index) { return command[index] ? command.intForArg(index) : 0; }
}  // namespace

void EnemyInfoController::describe(engine::Type<EnemyInfoController>& type) {
    type.field<&EnemyInfoController::healthScaleCountType>("healthScaleCountType")
        .field<&EnemyInfoController::countVsHealthScale>("countVsHealthScale")
        .field<&EnemyInfoController::healthBossScaleCountType>("healthBossScaleCountType")
        .field<&EnemyInfoController::countVsBossHealthScale>("countVsBossHealthScale")
        .field<&EnemyInfoController::bossHealthCountType>("bossHealthCountType")
        .field<&EnemyInfoController::countVsBossHalfHealth>("countVsBossHalfHealth")
        .field<&EnemyInfoController::countVsBossLowHealth>("countVsBossLowHealth")
        .field<&EnemyInfoController::knockbackPropigationSpeed>("knockbackPropigationSpeed")
        .field<&EnemyInfoController::poolableTargetKey>("poolableTargetKey")
        .operation<&EnemyInfoController::bootstrap>("bootstrap")
        .operation<&EnemyInfoController::targetNewEnemy>("targetNewEnemy");
}

EnemyInfoController* EnemyInfoController::instance() {
    return sceneSingleton(sharedInstance, "EnemyInfoController");
}

void EnemyInfoController::bootstrap() {
    // The list and the map share ownership of the records. Clearing both releases them, so a plain
    // pointer from infoForEnemy must not be kept across this call.
    enemyList.clear();
    enemyMap.clear();
    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    // Both handlers are static and carry no object, so they look the registry up through
    // instance() each time a command runs.
    dispatch.registerFunction("enemyConfig", &EnemyInfoController::enemyConfig);
    dispatch.registerFunction("animationConfig", &EnemyInfoController::animationConfig);
    auto self = objectRef();
    hub().addObserver(self, "EnemyWasDestroyedNotification",
                      [this](const engine::Value& v) { enemyWasDestroyed(v); });
    hub().addObserver(self, "EnemyWasCulledNotification",
                      [this](const engine::Value& v) { enemyWasCulled(v); });
    hub().addObserver(self, "EnemyWasSpawnedNotification",
                      [this](const engine::Value& v) { enemyWasSpawned(v); });
    hub().addObserver(self, "GameShouldRestartNotification", [this] { gameShouldRestart(); });
}

// Reads the id from argument 1, health from 2, score from 3 and tags from 4 on. With the arguments
// drone, 20, 100, flying, boss the kind drone gets health 20, score 100 and two tags, and the last
// tag sets isBoss. Without an id nothing is added and no error is set.
void EnemyInfoController::enemyConfig(Command& command) {
    EnemyInfoController* registry = instance();
    if (!registry || !command[1]) return;
    auto record = std::make_shared<EnemyInfo>(*command[1], floatToken(command, 2), intToken(command, 3));
    for (int i = 4; i < command.argCount(); ++i) record->addTag(*command[i]);
    registry->addEnemy(std::move(record));
}

void EnemyInfoController::animationConfig(Command& command) {
    EnemyInfoController* registry = instance();
    const std::string id = command.textForArg(1);
    // The kind must have been added before its animation. A missing registry ends in the same
    // error as an unknown id.
    EnemyInfo* record = registry ? registry->infoForEnemy(id) : nullptr;
    if (!record) {
        command.setError("syntax error: no emey with id: " + id);
        return;
    }
    auto animation = std::make_shared<AnimationInfo>();
    animation->animID = id;
    // A missing or unreadable rate is stored as 0; it does not fall back to the default of 8 in
    // AnimationInfo.
    animation->fps = floatToken(command, 2);
    animation->frames = command.slicedArgList(3);
    // Replaces an earlier animation of this kind; anyone still sharing the old one keeps it alive.
    record->myAnimation = std::move(animation);
}

void EnemyInfoController::addEnemy(std::shared_ptr<EnemyInfo> record) {
    allEnemyIDs.push_back(record->enemyID);
    // A repeated id replaces the map entry, while the list keeps both records. infoForEnemy then
    // answers with the newer one, and a tag search tests each of them. The pointer is copied here
    // and moved only on the next line, as it is still needed for the list.
    enemyMap[record->enemyID] = record;
    enemyList.push_back(std::move(record));
}

// The registry keeps ownership; the caller borrows the pointer.
EnemyInfo* EnemyInfoController::infoForEnemy(std::string_view enemyID) const {
    auto found = enemyMap.find(enemyID);
    return found == enemyMap.end() ? nullptr : found->second.get();
}

// Say the terrain tags are desert and ice, and the current one is ice. A kind tagged desert is
// refused, one tagged ice passes, and one with neither passes because it is bound to no terrain. A
// kind tagged -ice is refused here even if it also carries ice, since the exclusion is tested last
// and on its own.
bool EnemyInfoController::allowedOnCurrentTerrain(const EnemyInfo& info,
                                                  std::span<const std::string> terrainTags,
                                                  const std::string& terrainTag) const {
    const bool boundToATerrain = std::any_of(terrainTags.begin(), terrainTags.end(),
                                             [&](const std::string& t) { return info.matchesTag(t); });
    if (boundToATerrain && !info.matchesTag(terrainTag)) return false;
    return !info.matchesTag("-" + terrainTag);
}

std::vector<std::string> EnemyInfoController::allEnemyIDsThatMatchTags(
    std::span<const std::string> tags) const {
    std::vector<std::string> ids;
    allEnemyIDsThatMatchTags(tags, ids);
    return ids;
}

namespace {
// Writes an id over the one at `at`, or after the last.
void putAt(std::vector<std::string>& ids, std::size_t at, const std::string& id) {
    if (at < ids.size())
        ids[at] = id;
    else
        Tarnwick::TextRoom::append(ids, id);
}
// The putAt and cutTo overloads must stay above matchingIDsInto. Their arguments belong to other
// namespaces, so the template finds these helpers only if they are declared before it.
void putAt(std::vector<engine::KeptText>& ids, std::size_t at, const std::string& id) {
    if (at < ids.size())
        ids[at].assign(id);
    else
        ids.emplace_back(id);
}
void cutTo(std::vector<std::string>& ids, std::size_t size) { Tarnwick::TextRoom::resize(ids, size); }
void cutTo(std::vector<engine::KeptText>& ids, std::size_t size) { ids.resize(size); }
}  // namespace

void EnemyInfoController::allEnemyIDsThatMatchTags(std::span<const std::string> tags,
                                                   std::vector<std::string>& ids) const {
    matchingIDsInto(tags, ids);
}

void EnemyInfoController::allEnemyIDsThatMatchTags(std::span<const std::string> tags,
                                                   std::vector<engine::KeptText>& ids) const {
    matchingIDsInto(tags, ids);
}

// Shared by both list types. It goes over the kinds twice, first to count the matches and then to
// write them, so `tags` must not view the storage of `ids`: reserving or overwriting would change
// the wanted tags midway.
template <class Ids>
void EnemyInfoController::matchingIDsInto(std::span<const std::string> tags, Ids& ids) const {
    // Static fallbacks let the span and the reference below bind to something that lasts, with no
    // copy of the table or of the tag.
    static const std::vector<std::string> noTerrainTags;
    static const std::string noTerrain;
    const auto* listed = LootDropTableController::instance().allLootInTable("all_terrain_tags_table");
    std::span<const std::string> terrainTags = listed ? *listed : noTerrainTags;
    // The terrain machine holds the current terrain's tag.
    auto* terrain = engine::World::current().findObjectOfType<TerrainMachine>();
    const std::string& terrainTag = terrain ? terrain->currentTerrainTag : noTerrain;
    const auto matches = [&](const auto& record) {
        return record->matchesTags(tags) && allowedOnCurrentTerrain(*record, terrainTags, terrainTag);
    };
    // Written over the ids already there, so that their storage serves again; a list that grows
    // takes its room at once.
    if (const auto wanted = static_cast<std::size_t>(std::ranges::count_if(enemyList, matches));
        ids.capacity() < wanted)
        ids.reserve(wanted);
    // With five old ids and three matches, the first three are overwritten in place and the cut
    // drops the other two. With two old ids and three matches, the third is appended.
    std::size_t count = 0;
    for (const auto& record : enemyList)
        if (matches(record)) putAt(ids, count++, record->enemyID);
    cutTo(ids, count);
    // No match is reported but not treated as a failure: the caller gets an empty list and has to
    // cope with it. The log names the wanted tags and the current character to help find the gap
    // in the configuration.
    if (ids.empty()) {
        std::string wanted;
        for (const std::string& tag : tags) wanted += tag + " ";
        GameController* game = GameController::instance();
        const std::string pilot =
            game && !game->currentCharacterKey.empty() ? game->currentCharacterKey : "unknown";
        Tarnwick::VDebug::LogError("NO ENEMIES FOUND THAT MATCH TAGS: " + wanted + "playing as - " + pilot);
    }
}

float EnemyInfoController::globalHealthScale() const {
    return countVsHealthScale.evaluate(difficultyFor(healthScaleCountType));
}
float EnemyInfoController::globalBossHealthScale() const {
    return countVsBossHealthScale.evaluate(difficultyFor(healthBossScaleCountType));
}
float EnemyInfoController::bossHalfHealth() const {
    return countVsBossHalfHealth.evaluate(difficultyFor(bossHealthCountType));
}
// Uses the same count type as bossHalfHealth, so both boss thresholds follow one difficulty count
// through separate curves.
float EnemyInfoController::bossLowHealth() const {
    return countVsBossLowHealth.evaluate(difficultyFor(bossHealthCountType));
}

// Counts list entries, including those whose enemy is gone, until targetNewEnemy purges them. The
// health total below skips such entries.
int EnemyInfoController::activeEnemyCount() const { return static_cast<int>(currentlyActiveEnemies.size()); }

float EnemyInfoController::activeHealthOnScreen() const {
    float total = 0;
    for (const auto& enemy : currentlyActiveEnemies)
        if (enemy) total += enemy->health;
    return total;
}

// The limit is inclusive: an enemy exactly 5 away is found with a range of 5. The pointers are
// borrowed, so use them at once rather than store them.
std::vector<EnemyController*> EnemyInfoController::enemiesWithinRange(engine::Vector3 sourcePosition,
                                                                      float range) const {
    std::vector<EnemyController*> near;
    for (const auto& enemy : currentlyActiveEnemies)
        if (enemy && engine::Vector3::distance(enemy->transform().position(), sourcePosition) <= range)
            near.push_back(enemy.get());
    return near;
}

void EnemyInfoController::knockbackAllActiveEnemies(engine::Vector3 sourcePosition, float power,
                                                    float damage) {
    // In the longer overload the speed stands before the damage, so a third number means damage
    // here but speed there.
    knockbackAllActiveEnemies(sourcePosition, power, knockbackPropigationSpeed, damage);
}

void EnemyInfoController::knockbackAllActiveEnemies(engine::Vector3 sourcePosition, float power,
                                                    float propigationSpeed, float damage) {
    // Works on a copy, because an enemy that is destroyed or culled during the loop is erased from
    // the live list by its notification, which would invalidate the iteration.
    const auto enemies = currentlyActiveEnemies;
    for (const auto& enemy : enemies)
        if (enemy) enemy->knockbackFromPosition(sourcePosition, power, propigationSpeed, damage);
}

void EnemyInfoController::killAllActiveEnemies() {
    // Copied for the same reason as in the knockback. The kill total rises only on
    // EnemyWasDestroyedNotification.
    const auto enemies = currentlyActiveEnemies;
    for (const auto& enemy : enemies)
        if (enemy) enemy->cull();
}

void EnemyInfoController::activateTargetingSequence() {
    // This observer is what lets the delayed retry in targetNewEnemy come back;
    // endTargetingSequence removes it, and a retry still pending then no longer reaches this
    // method.
    hub().addObserver(objectRef(), "targetNewEnemy", [this] { targetNewEnemy(); });
    targetNewEnemy();
}

void EnemyInfoController::endTargetingSequence() { hub().removeObserver(objectRef(), "targetNewEnemy"); }

void EnemyInfoController::targetNewEnemy() {
    // Emptied entries go first, so that the pick below cannot land on one and the empty test sees
    // only real enemies.
    std::erase_if(currentlyActiveEnemies, [](const auto& enemy) { return enemy.isNone(); });
    if (currentlyActiveEnemies.empty()) {
        // With nobody to target it tries again after 0.25 seconds. It posts a notification instead
        // of calling itself, so the retry repeats only while the sequence is active.
        Tarnwick::AnimationHelper::playAfterDelay(*this, 0.25f,
                                                  [] { hub().postNotification("targetNewEnemy"); });
        return;
    }
    const int pick = Tarnwick::EngineRandom::range(0, activeEnemyCount());
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* marker = factory ? factory->pooledObject(poolableTargetKey) : nullptr;
    // The marker is given the enemy it should follow. Without a factory, a pooled object or the
    // component, this round simply places no target.
    if (auto* ui = marker ? marker->getComponent<EnemyTargetUI>() : nullptr)
        ui->enemyTargeting = currentlyActiveEnemies[static_cast<std::size_t>(pick)];
}

void EnemyInfoController::updateStatusConsole() const {
    if (!EnvironmentController::boolForKey("developmentBuild")) return;
    std::string ids;
    for (const auto& enemy : currentlyActiveEnemies)
        if (enemy) ids += enemy->enemyID + " ";
    Tarnwick::VDebug::LogYellow("ENEMIES: " + ids);
}

void EnemyInfoController::enemyWasSpawned(const engine::Value& enemy) {
    // A value that holds no enemy is ignored. There is no test for duplicates, so an enemy
    // announced twice is listed twice, and each removal takes out one entry.
    if (auto actor = enemy.asRef<EnemyController>()) currentlyActiveEnemies.push_back(actor);
}

void EnemyInfoController::enemyWasDestroyed(const engine::Value& enemy) {
    // The kill counts even when the enemy is not in the list; a cull goes straight to removeActive
    // and leaves the total alone.
    totalEnemyKilledCount += 1;
    removeActive(enemy);
}

void EnemyInfoController::enemyWasCulled(const engine::Value& enemy) { removeActive(enemy); }

void EnemyInfoController::removeActive(const engine::Value& enemy) {
    auto actor = enemy.asRef<EnemyController>();
    auto found = std::find(currentlyActiveEnemies.begin(), currentlyActiveEnemies.end(), actor);
    // Erasing in place keeps the rest in spawn order.
    if (found != currentlyActiveEnemies.end()) currentlyActiveEnemies.erase(found);
}

void EnemyInfoController::gameShouldRestart() {
    // Only forgets the enemies and does not cull them; the configured kinds stay for the next
    // game. A late notice about a forgotten enemy finds no entry to remove.
    currentlyActiveEnemies.clear();
    totalEnemyKilledCount = 0;
}

}  // namespace zorbly
