#include "world/waves/WaveDefinition.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "tools/debug/DebugStatusController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/movers/Movement.hpp"
#include "world/spawn/SpawnController.hpp"
#include "world/spawn/SplineSpawnPoint.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveStreams.hpp"

namespace zorbly {

ENGINE_REGISTER(WaveDefinitionHolder);

namespace {
constexpr std::string_view spawnsKey = WaveDefinition::ENEMIES_RANDOM_KEY;
// Under health counting, spawn attempts in a row that add no health before the wave stops trying.
constexpr int fruitlessAttemptLimit = 20;

LootDropTableController& loot() { return LootDropTableController::instance(); }

bool isNone(std::string_view text) { return text.empty() || text::equalsIgnoringCase(text, "none"); }

// Sets a mover's field by its described name, whichever mover class carries it.
void setMoverField(Movement& mover, std::string_view field, const engine::Value& value) {
    if (const engine::FieldInfo* info = mover.type()->findField(field))
        info->set(static_cast<engine::Object*>(&mover), value);
}

template <class E>
E drawEnum(int count) {
    return static_cast<E>(drawIndex(spawnsKey, count));
}
}  // namespace

void WaveDefinitionHolder::describe(engine::Type<WaveDefinitionHolder>& type) {
    type.field<&WaveDefinitionHolder::content>("content");
}

// ---- Play --------------------------------------------------------------------------------------

float WaveDefinition::difficulty(DifficultyCountType countType) const {
    return myController ? myController->difficultyForCountType(countType) : 0.0f;
}

void WaveDefinition::play(PlaylistController& playlist, Completion completion) {
    startLoopSounds();
    if (onlyPickFromStartOfList) enemyIndex = 0;
    totalWaveTime = 0;
    myController = &playlist;
    waveCompleteAction = std::move(completion);
    ++playGeneration_;
    attemptsWithoutHealth_ = 0;
    preload();
    if (waveEndTriggerType == WaveEndTriggerType::timedWave) scheduleTimedEnd();
    switch (shape) {
        case WaveShape::command:
            for (const std::string& line : text::split(commandScript, "\n")) CommandDispatch::execute(line);
            // A command wave spawns nothing, so nothing else would start its poll.
            startEndPollForSpawning();
            break;
        case WaveShape::boss:
            afterInitialDelay([this] { spawnBoss(); });
            break;
        case WaveShape::fleet:
            afterInitialDelay([this] { spawnFleet(); });
            break;
        case WaveShape::spline:
        case WaveShape::single:
            splineSpawnLimit = rateLimit;
            spawnDelay = initialSpawnDelay;
            spawnNext();
            break;
    }
}

void WaveDefinition::afterInitialDelay(std::function<void()> step) {
    if (initialSpawnDelay > 0.001f && myController)
        Tarnwick::AnimationHelper::playAfterDelay(*myController, initialSpawnDelay, std::move(step));
    else
        step();
}

void WaveDefinition::preload() {
    activeSpawnPointKey = chooseSpawnPoint();
    if (isNone(activeSpawnPointKey) && myController) activeSpawnPointKey = myController->defaultSpawnPoint;
    chooseOrientation();
    activeMovement = movementType();
    // The lists are refilled in place: a wave played again in a later run allocates nothing here.
    if (!chooseEnemyListInto(activeEnemyList) || activeEnemyList.empty()) {
        activeEnemyList.resize(1);
        activeEnemyList.front() = defaultEnemyKey();
    }
    activeEnemyBag.Assign(activeEnemyList);
    pickOneEnemy.reset();
    currentCount = 0;
    totalHealth = 0;
}

const std::string& WaveDefinition::defaultEnemyKey() const {
    static const std::string fallback = "enemy_animal_cat_2";
    return myController ? myController->defaultEnemyKey : fallback;
}

void WaveDefinition::scheduleTimedEnd() {
    waveEndTimeCountdown = waveTime - waveTimeDifficultyFactor * difficulty(waveTimeDifficultyCountType);
    if (!myController) return;
    if (waveEndCheckInterval <= waveEndTimeCountdown) {
        scheduleEndPoll();
        return;
    }
    if (waveEndTimeCountdown < 0.01f)
        Tarnwick::AnimationHelper::playOnNextFrame(*myController, [this] { waveDidEnd(); });
    else
        Tarnwick::AnimationHelper::playAfterDelay(*myController, waveEndTimeCountdown,
                                                  [this] { waveDidEnd(); });
}

void WaveDefinition::scheduleEndPoll() {
    if (myController)
        Tarnwick::AnimationHelper::playAfterDelay(*myController, waveEndCheckInterval,
                                                  [this] { checkForWaveEnd(); });
}

void WaveDefinition::startEndPollForSpawning() {
    if (waveEndTriggerType != WaveEndTriggerType::timedWave) scheduleEndPoll();
}

// ---- Spawning ----------------------------------------------------------------------------------

void WaveDefinition::spawnBoss() {
    startEndPollForSpawning();
    spawnEnemy(nextEnemy(), 0);
}

void WaveDefinition::spawnFleet() {
    fleetGeneration_ = playGeneration_;
    fleetSawGameOver_ = false;
    if (!myController) return;
    EnemyFleetTemplate* fleet = myController->spawnTemplateAtPoint(fleetKey(), activeSpawnPointKey);
    if (!fleet) return;
    fleet->resetTemplate();
    spawnFleetCountWithRateLimit(*fleet);
}

void WaveDefinition::spawnNext() {
    while (canSpawnAnotherEnemy()) {
        spawnEnemy(nextEnemy(), spawnDelay);
        spawnDelay += spawnInterval;
        if (--splineSpawnLimit <= 0) {
            splineSpawnLimit = rateLimit;
            if (myController)
                Tarnwick::AnimationHelper::playOnNextFrame(*myController, [this] { spawnNext(); });
            return;
        }
    }
    startEndPollForSpawning();
}

engine::SceneObject* WaveDefinition::spawnEnemy(const std::string& enemyID, float movementDelay) {
    EnemySpawnPoint* point =
        myController ? myController->enemySpawnPointWithKey(activeSpawnPointKey) : nullptr;
    if (newSpawnForEachEnemy) {
        activeSpawnPointKey = chooseSpawnPoint();
        if (isNone(activeSpawnPointKey) && myController)
            activeSpawnPointKey = myController->defaultSpawnPoint;
    }
    engine::SceneObject* enemy = point ? point->spawnEnemy(enemyID, movementDelay) : nullptr;
    auto* actor = enemy ? enemy->getComponent<EnemyController>() : nullptr;
    if (actor && shape == WaveShape::spline) actor->gunsNeedActivation = true;
    if (enemy && shape != WaveShape::boss) {
        if (actor && point && shape == WaveShape::single && assignMovementToFleet) {
            point->attachMover(*actor, activeMovement);
            configureMover(*enemy);
        }
        sendSpawnMessages(*enemy);
    }
    countSpawned(enemyID);
    return enemy;
}

void WaveDefinition::spawnFleetCountWithRateLimit(EnemyFleetTemplate& fleet) {
    if (myController && myController->gameOver) fleetSawGameOver_ = true;
    if (rateLimit >= 1 && canSpawnAnotherEnemy()) {
        for (int i = 0; i < rateLimit && canSpawnAnotherEnemy(); ++i) {
            const std::string& id = nextEnemy();
            engine::SceneObject* enemy = fleet.spawnEnemy(id, activeMovement, assignMovementToFleet);
            if (enemy) {
                if (assignMovementToFleet) configureMover(*enemy);
                sendSpawnMessages(*enemy);
            }
            countSpawned(id);
        }
    }
    if (canSpawnAnotherEnemy()) {
        engine::Ref<EnemyFleetTemplate> ref(&fleet);
        Tarnwick::AnimationHelper::playOnNextFrame(fleet, [this, ref] {
            if (ref) spawnFleetCountWithRateLimit(*ref);
        });
        return;
    }
    // After a game over the continue starts its own poll; a second one would end the wave twice.
    if (!fleetSawGameOver_ && fleetGeneration_ == playGeneration_) startEndPollForSpawning();
    fleet.sceneObject().sendMessage("returnSelfToPool");
}

void WaveDefinition::configureMover(engine::SceneObject& enemy) const {
    auto* actor = enemy.getComponent<EnemyController>();
    Movement* mover = actor ? actor->mover.get() : nullptr;
    if (!mover) return;
    using M = WaveFormationMovementType;
    switch (activeMovement) {
        case M::frustrum:
            if (auto* field = mover->type()->findField("viewportPosition"))
                if (auto* v = field->as<engine::Vector2>(static_cast<engine::Object*>(mover)))
                    *v = frustrumMovementViewportPosition;
            adjustShootsWhile(*mover);
            setMoverField(*mover, "hoversAroundZone", hoversInZone);
            setMoverField(*mover, "hoverSpeed", zoneHoverSpeed);
            break;
        case M::zoneJumper:
            setMoverField(*mover, "zoneType", static_cast<int>(zoneJumperZones));
            setMoverField(*mover, "loiterTime", zoneLoiterTime);
            adjustShootsWhile(*mover);
            mover->restart();
            break;
        case M::zoneHoming:
            setMoverField(*mover, "zoneType", static_cast<int>(zoneJumperZones));
            setMoverField(*mover, "loiterTime", zoneLoiterTime);
            setMoverField(*mover, "exitSpeed", zoneExitSpeed);
            setMoverField(*mover, "redirectDuration", redirectDuration);
            setMoverField(*mover, "turnSpeed", turnSpeed);
            adjustShootsWhile(*mover);
            mover->restart();
            break;
        default:
            break;
    }
}

void WaveDefinition::sendSpawnMessages(engine::SceneObject& enemy) const {
    const float speed = compoundDifficultyFactor(
        movementSpeed, speedDifficultyFactor, speedDifficultyCountType, movementSpeedMin, movementSpeedMax);
    const float bullet =
        compoundDifficultyFactor(bulletSpeed, bulletSpeedDifficultyFactor, bulletSpeedDifficultyCountType,
                                 bulletSpeedMin, bulletSpeedMax);
    enemy.broadcastMessage("alignEnemy", static_cast<int>(activeOrientation));
    enemy.sendMessage("setSpeed", speed);
    enemy.sendMessage("setExitSpeed", exitSpeedFactor);
    if (adjustShotDelay)
        enemy.sendMessage("setInitialShotDelayOnGuns",
                          countVsDelay.evaluate(difficulty(shotDelayDifficultyCountType)));
    enemy.sendMessage("startEnemyGuns", gunsActive ? speed + bullet : 0.0f);
}

void WaveDefinition::countSpawned(const std::string& enemyID) {
    currentCount += 1;
    EnemyInfoController* registry = EnemyInfoController::instance();
    EnemyInfo* info = registry ? registry->infoForEnemy(enemyID) : nullptr;
    if (!info) Tarnwick::VDebug::LogError("CANNOT FIND DEFINITION FOR ENEMY: " + enemyID);
    const float added = info ? info->health : 0.0f;
    totalHealth += added;
    attemptsWithoutHealth_ = added > 0 ? 0 : attemptsWithoutHealth_ + 1;
}

bool WaveDefinition::canSpawnAnotherEnemy() {
    if (countType == WaveCountType::count) {
        const float wanted =
            std::min(static_cast<float>(spawnCount) +
                         spawnCountDifficultyFactor * difficulty(spawnCountDifficultyCountType),
                     static_cast<float>(spawnCountMax));
        return static_cast<float>(currentCount) < std::floor(wanted);
    }
    // Ids without health, or a full fleet, never reach the limit: give up after a run of them.
    if (attemptsWithoutHealth_ >= fruitlessAttemptLimit) return false;
    return totalHealth <
           static_cast<float>(spawnCountMaxHealth) +
               spawnCountMaxHealthDifficultyFactor * difficulty(spawnCountMaxHealthDifficultyCountType);
}

const std::string& WaveDefinition::drawFrom(const std::vector<std::string>& list) const {
    if (list.empty()) return defaultEnemyKey();
    return list[static_cast<std::size_t>(drawIndex(spawnsKey, static_cast<int>(list.size())))];
}

// The id is one the wave holds, not a copy: it stands until the wave's lists are refilled, at its
// next play.
const std::string& WaveDefinition::nextEnemy() {
    switch (pickType) {
        case WaveEnemyPickType::pickOne:
            if (!pickOneEnemy) pickOneEnemy = drawFrom(activeEnemyList);
            return *pickOneEnemy;
        case WaveEnemyPickType::shuffle:
            return activeEnemyBag.Next();
        case WaveEnemyPickType::random:
            return drawFrom(activeEnemyList);
        case WaveEnemyPickType::sequential:
            break;
    }
    if (activeEnemyList.empty()) return defaultEnemyKey();
    if (enemyIndex >= static_cast<int>(activeEnemyList.size()) || enemyIndex < 0) enemyIndex = 0;
    return activeEnemyList[static_cast<std::size_t>(enemyIndex++)];
}

std::optional<std::vector<std::string>> WaveDefinition::chooseEnemyList() const {
    std::vector<std::string> list;
    if (!chooseEnemyListInto(list)) return std::nullopt;
    return list;
}

bool WaveDefinition::chooseEnemyListInto(std::vector<std::string>& list) const {
    switch (enemyFilter) {
        case MultiListType::list:
            list = enemies;
            return true;
        case MultiListType::lootTable:
        case MultiListType::lootBag:
        case MultiListType::chunkedLootBag: {
            thread_local std::string table;
            Tarnwick::AsciiCase::lowerInto(table, enemyLootTable);
            const auto* all = loot().allLootInTable(table);
            if (!all) return false;
            list = *all;
            return true;
        }
        case MultiListType::tags: {
            EnemyInfoController* registry = EnemyInfoController::instance();
            if (registry) {
                combinedEnemyTagsInto(tagsScratch_);
                registry->allEnemyIDsThatMatchTags(tagsScratch_, list);
            } else {
                list.clear();
            }
            if (list.empty()) list.push_back(defaultEnemyKey());
            return true;
        }
        default:
            Tarnwick::VDebug::Log("Enemy Filter exited to default");
            list.assign(1, defaultEnemyKey());
            return true;
    }
}

std::string_view WaveDefinition::themeToTag(std::string_view theme) {
    if (theme == "animals") return "animal";
    if (theme == "bots") return "bot";
    if (theme == "food") return "food";
    return {};
}

std::vector<std::string> WaveDefinition::combinedEnemyTags() const {
    std::vector<std::string> combined;
    combinedEnemyTagsInto(combined);
    return combined;
}

void WaveDefinition::combinedEnemyTagsInto(std::vector<std::string>& combined) const {
    combined = enemyTags;
    if (myController && myController->currentQuest) {
        const std::string_view tag = themeToTag(nameOf(myController->currentQuest->currentTheme));
        if (!tag.empty()) combined.emplace_back(text::trim(tag));
    }
    if (addRandomTags) {
        const int chunk = static_cast<int>(difficulty(randomTagChunkType));
        const std::string_view drawn = loot().dropChunkedLoot(randomTagChunkedTable, chunk, spawnsKey);
        for (const std::string& part : text::split(drawn, ","))
            if (!text::equalsIgnoringCase(text::trim(part), "none")) combined.emplace_back(text::trim(part));
    }
    if (useTerrainTags) combined.push_back(terrainTag);
}

// A view of the drawn row (of the loot table or of `spawns`), or of "none".
std::string_view WaveDefinition::chooseSpawnPoint() const {
    const std::string& table = randomSpawnTable;  // the loot tables are found in any case
    const int counter = myController ? myController->valueForCountType(spawnChunkCountType) : 0;
    std::string_view drawn;
    switch (waveSpawnType) {
        case WaveSpawnType::lootTable:
            drawn = loot().dropLoot(table, spawnsKey);
            break;
        case WaveSpawnType::lootBag:
            drawn = loot().dropLootFromBag(table, spawnsKey);
            break;
        case WaveSpawnType::chunkedLootTable:
            drawn = loot().dropChunkedLoot(table, counter, spawnsKey);
            break;
        case WaveSpawnType::chunkedLootBag:
            drawn = loot().dropChunkedLootFromBag(table, counter, spawnsKey);
            break;
        case WaveSpawnType::randomList:
            if (!spawns.empty())
                drawn =
                    spawns[static_cast<std::size_t>(drawIndex(spawnsKey, static_cast<int>(spawns.size())))];
            break;
    }
    return isNone(drawn) ? std::string_view("none") : drawn;
}

void WaveDefinition::chooseOrientation() {
    activeOrientation = enemyOrientation == WaveEnemyOrientation::random ? drawEnum<WaveEnemyOrientation>(4)
                                                                         : enemyOrientation;
}

WaveFormationMovementType WaveDefinition::movementType() const {
    if (formationMovement != WaveFormationMovementType::random) return formationMovement;
    WaveFormationMovementType drawn;
    do drawn = drawEnum<WaveFormationMovementType>(8);
    while (drawn == WaveFormationMovementType::zoneJumper);
    return drawn;
}

std::string WaveDefinition::fleetKey() const {
    const WaveFormationType formation =
        formationType == WaveFormationType::random ? drawEnum<WaveFormationType>(6) : formationType;
    return formationToKey(formation);
}

std::string WaveDefinition::formationToKey(WaveFormationType formation) {
    std::string_view key = "fleet cloud key";
    switch (formation) {
        case WaveFormationType::vee:
            key = "fleet vee key";
            break;
        case WaveFormationType::square:
            key = "fleet square key";
            break;
        case WaveFormationType::diamond:
            key = "fleet diamond key";
            break;
        case WaveFormationType::row:
            key = "fleet row key";
            break;
        default:
            break;
    }
    auto name = EnvironmentController::stringForKey(key);
    return name ? std::string(*name) : std::string();
}

float WaveDefinition::compoundDifficultyFactor(float initial, float factor, DifficultyCountType countType,
                                               float min, float max) const {
    return std::clamp(initial + factor * difficulty(countType), min, max);
}

bool WaveDefinition::doesShootWhileInZone() const {
    if (!showsShootsExtras) return shootsWhileInZone;
    if (shootsWhileInZoneTrueAfterCount < 0) return false;
    return static_cast<int>(difficulty(shootsWhileInZoneToggleCountType)) >= shootsWhileInZoneTrueAfterCount;
}

bool WaveDefinition::doesShootWhileMoving() const {
    if (!showsShootsExtras) return shootsWhileMoving;
    if (shootsWhileMovingTrueAfterCount < 0) return false;
    return static_cast<int>(difficulty(shootsWhileMovingToggleCountType)) >= shootsWhileMovingTrueAfterCount;
}

void WaveDefinition::adjustShootsWhile(Movement& mover) const {
    setMoverField(mover, "shootsWhileInZone", doesShootWhileInZone());
    setMoverField(mover, "shootsWhileMoving", doesShootWhileMoving());
}

// ---- The end -----------------------------------------------------------------------------------

void WaveDefinition::checkForWaveEnd() {
    GameController* game = GameController::instance();
    if (!game || !game->isInGameMode() || game->gameIsPaused) {
        scheduleEndPoll();
        return;
    }
    totalWaveTime += waveEndCheckInterval;
    if (endCondition())
        waveDidEnd();
    else
        scheduleEndPoll();
}

bool WaveDefinition::endCondition() {
    if (maxWaveTime >= 0 && totalWaveTime > maxWaveTime) {
        if (Tarnwick::VDebug::LogsInformation())
            Tarnwick::VDebug::Log(
                fmt::format("[WAVE]: WAVE END! PAST MAX TIME! {} {}", maxWaveTime, totalWaveTime));
        return true;
    }
    EnemyInfoController* registry = EnemyInfoController::instance();
    const int active = registry ? registry->activeEnemyCount() : 0;
    switch (waveEndTriggerType) {
        case WaveEndTriggerType::lessThanUnits: {
            const float threshold =
                static_cast<float>(minimumUnits) -
                minimumUnitsDifficultyFactor * difficulty(minimumUnitsDifficultyCountType);
            if (threshold < static_cast<float>(active)) return false;
            if (Tarnwick::VDebug::LogsInformation())
                Tarnwick::VDebug::Log(fmt::format("[WAVE]: WAVE END! LESS THAN UNITS! {}", threshold));
            return true;
        }
        case WaveEndTriggerType::lessThanHealth: {
            const float threshold =
                minimumHealth - minimumHealthDifficultyFactor * difficulty(minimumHealthDifficultyCountType);
            if (threshold < (registry ? registry->activeHealthOnScreen() : 0.0f)) return false;
            if (Tarnwick::VDebug::LogsInformation())
                Tarnwick::VDebug::Log(fmt::format("[WAVE]: WAVE END! LESS THAN HEALTH! {}", threshold));
            return true;
        }
        case WaveEndTriggerType::timedWave:
            waveEndTimeCountdown -= waveEndCheckInterval;
            if (waveEndTimeCountdown < 0) {
                Tarnwick::VDebug::Log("[WAVE]: WAVE END! TIMER COUNTDOWN!");
                return true;
            }
            if (shortcutWaveTimeForZeroEnemies && active == 0) {
                Tarnwick::VDebug::Log("[WAVE]: WAVE END! ZERO ENEMY SHORTCUT!");
                return true;
            }
            return false;
    }
    return false;
}

void WaveDefinition::waveDidEnd() {
    stopLoopSounds();
    if (onlyPickFromStartOfList) enemyIndex = 0;
    Completion completion = waveCompleteAction;
    if (!forceExit || !myController) {
        if (completion) completion();
        return;
    }
    Tarnwick::NotificationServer::instance().postNotification("ForceAllEnemiesToExitNotification");
    Tarnwick::AnimationHelper::playOnNextFrame(*myController, [completion] {
        if (completion) completion();
    });
}

void WaveDefinition::continueWave(PlaylistController& playlist, Completion completion) {
    Tarnwick::VDebug::Log("Wave continued: " + name);
    startLoopSounds();
    if (onlyPickFromStartOfList) enemyIndex = 0;
    myController = &playlist;
    waveCompleteAction = std::move(completion);
    ++playGeneration_;
    totalWaveTime = 0;
    Tarnwick::VDebug::Log(fmt::format("Current wave: {} chunk count:{}", description(),
                                      difficulty(DifficultyCountType::missionCount)));
    if (waveEndTriggerType == WaveEndTriggerType::timedWave)
        scheduleTimedEnd();
    else
        scheduleEndPoll();
}

// ---- Loop sound --------------------------------------------------------------------------------

void WaveDefinition::startLoopSounds() {
    stopLoopSounds();
    SoundController* sound = SoundController::instance();
    if (!sound) return;
    auto owner = sound->objectRef();
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(owner, "PlayerShouldContinueNotification", [this] { stopLoopSounds(); });
    hub.addObserver(owner, "PlayerDidDieNotification", [this] { stopLoopSounds(); });
    loopController = sound->playEnemyWaveLoopEvent(name);
}

void WaveDefinition::stopLoopSounds() {
    if (SoundController* sound = SoundController::instance()) {
        auto& hub = Tarnwick::NotificationServer::instance();
        hub.removeObserver(sound->objectRef(), "PlayerShouldContinueNotification");
        hub.removeObserver(sound->objectRef(), "PlayerDidDieNotification");
    }
    loopController.stopSource();
    loopController = {};
}

// ---- Tags and text -----------------------------------------------------------------------------

bool WaveDefinition::matchesTags(std::span<const std::string> wanted) const {
    // Content that leaves the tags out takes them from the name.
    return holdsAllTags(tags, name, wanted);
}

void WaveDefinition::updateName(std::string_view newName) {
    name = std::string(newName);
    tags = tagsFromName(newName);
}

std::string WaveDefinition::description() const {
    std::string text =
        name + ":shape=" + std::string(nameOf(shape)) + ":type=" + std::string(nameOf(enemyFilter));
    switch (enemyFilter) {
        case MultiListType::tags:
            text += listForm(enemyTags);
            if (addRandomTags) text += ":randomTagChunkedTable=" + randomTagChunkedTable;
            if (useTerrainTags) text += ":terrainTag=" + terrainTag;
            break;
        case MultiListType::list:
            text += listForm(enemies);
            break;
        default:
            text += enemyLootTable;
            break;
    }
    text += ":endTrigger=" + std::string(nameOf(waveEndTriggerType));
    switch (waveEndTriggerType) {
        case WaveEndTriggerType::timedWave:
            return text + fmt::format(":waveTime={}", waveTime);
        case WaveEndTriggerType::lessThanUnits:
            return text + fmt::format(":lessThanUnits={}", minimumUnits);
        case WaveEndTriggerType::lessThanHealth:
            return text + fmt::format(":lessThanHealth={}", minimumHealth);
    }
    return text;
}

std::string WaveDefinition::dumpToString() const {
    std::string text = name + "\t" + std::string(nameOf(shape)) + "\t" + std::string(nameOf(waveSpawnType)) +
                       "\t" + std::string(nameOf(waveEndTriggerType)) + "\t" +
                       std::string(nameOf(enemyFilter)) + "\t";
    if (enemyFilter == MultiListType::list) text += listForm(enemies) + "\t";
    if (enemyFilter == MultiListType::tags) text += listForm(enemyTags) + "\t";
    return text + flags() + "\t";
}

std::string WaveDefinition::flags() const {
    return boolFlag(addRandomTags, 'R') + boolFlag(useTerrainTags, 'T') +
           boolFlag(newSpawnForEachEnemy, 'S') + boolFlag(assignMovementToFleet, 'A') +
           boolFlag(hoversInZone, 'H') + boolFlag(shootsWhileMoving, 'M') + boolFlag(shootsWhileInZone, 'Z') +
           boolFlag(gunsActive, 'G') + boolFlag(adjustShotDelay, 'D') +
           boolFlag(shortcutWaveTimeForZeroEnemies, '0') + boolFlag(forceExit, 'X');
}

std::string WaveDefinition::vec2ToString(engine::Vector2 v) {
    return fmt::format("[{:.3f},{:.3f}]", v.x, v.y);
}
std::string WaveDefinition::vec3ToString(engine::Vector3 v) {
    return fmt::format("[{:.3f},{:.3f},{:.3f}]", v.x, v.y, v.z);
}

// ---- Validation --------------------------------------------------------------------------------

void WaveDefinition::validationPass(PlaylistController& playlist, QuestDefinition& quest,
                                    MissionDefinition& mission) {
    myController = &playlist;
    auto report = [&](const std::string& text) { playlist.addValidationError(quest, mission, *this, text); };
    // A command wave runs its lines and spawns nothing: it needs no enemies, spawn point or count.
    if (shape == WaveShape::command) return;
    const auto list = chooseEnemyList();
    if (!list || list->empty()) {
        report("No Enemies Found: " + description());
    } else {
        if (text::equalsIgnoringCase(list->front(), playlist.defaultEnemyKey))
            report("No Enemies! falling back to default" + list->front());
        EnemyInfoController* registry = EnemyInfoController::instance();
        for (const std::string& id : *list) {
            if (!registry || !registry->infoForEnemy(id)) report("No Meta For Enemy: " + id);
            if (!playlist.templateNameIsValid(id)) report("No object template exists for enemy: " + id);
        }
    }
    const std::string_view point = chooseSpawnPoint();
    if (point == "none") {
        report("Cannot find a spawn point (bad spawn table?): " + description());
    } else {
        // The spawn controller renames its points to lower case at boot, so the scene's names no
        // longer match the table's; it looks them up as it indexed them.
        const auto* spawns = engine::World::current().findObjectOfType<SpawnController>();
        engine::SceneObject* found = spawns ? spawns->spawnPointWithName(point) : nullptr;
        if (!found) {
            report(std::string("Spawn point does not exist: ").append(point));
        } else {
            const bool isSpline = found->getComponent<SplineSpawnPoint>() != nullptr;
            if (isSpline && shape != WaveShape::spline)
                report(std::string("Using a spline spawn for a non spline shape: ").append(point));
            if (!isSpline && shape == WaveShape::spline)
                report(std::string("Using non spline spawn for spline shape: ").append(point));
        }
    }
    if ((countType == WaveCountType::count && spawnCount <= 0) ||
        (countType == WaveCountType::maxHealth && spawnCountMaxHealth <= 0))
        report("Wave has zero spawn count: " + description());
}

}  // namespace zorbly
