/*
 * Ties a wave's authored fields to the names by which its content refers to them. Plain fields go
 * straight to the engine's type record, difficulty-scaled ones through a helper, and the settings
 * for the wave's end through the base class. Run-time state such as enemyIndex or activeEnemyList
 * is not described, so it is no part of the content.
 */
#include "world/waves/WaveDefinition.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

// A new authored field needs an entry here, or it keeps its default from the header. The compiler
// checks the member pointer but not the string, so a misspelt name still builds.
void WaveDefinition::describe(engine::Type<WaveDefinition>& type) {
    type.field<&WaveDefinition::name>("name")
        .field<&WaveDefinition::tags>("tags")
        .field<&WaveDefinition::commandScript>("commandScript")
        .field<&WaveDefinition::shape>("shape")
        .field<&WaveDefinition::addRandomTags>("addRandomTags")
        .field<&WaveDefinition::randomTagChunkedTable>("randomTagChunkedTable")
        .field<&WaveDefinition::randomTagChunkType>("randomTagChunkType")
        .field<&WaveDefinition::useTerrainTags>("useTerrainTags")
        .field<&WaveDefinition::terrainTag>("terrainTag")
        .field<&WaveDefinition::waveSpawnType>("waveSpawnType")
        .field<&WaveDefinition::randomSpawnTable>("randomSpawnTable")
        .field<&WaveDefinition::newSpawnForEachEnemy>("newSpawnForEachEnemy")
        .field<&WaveDefinition::spawnChunkCountType>("spawnChunkCountType")
        .field<&WaveDefinition::spawns>("spawns")
        .field<&WaveDefinition::formationType>("formationType")
        .field<&WaveDefinition::assignMovementToFleet>("assignMovementToFleet")
        .field<&WaveDefinition::formationMovement>("formationMovement")
        .field<&WaveDefinition::enemyOrientation>("enemyOrientation")
        .field<&WaveDefinition::frustrumMovementViewportPosition>("frustrumMovementViewportPosition")
        .field<&WaveDefinition::zoneJumperZones>("zoneJumperZones")
        .field<&WaveDefinition::zoneLoiterTime>("zoneLoiterTime")
        .field<&WaveDefinition::zoneExitSpeed>("zoneExitSpeed")
        .field<&WaveDefinition::hoversInZone>("hoversInZone")
        .field<&WaveDefinition::zoneHoverSpeed>("zoneHoverSpeed")
        .field<&WaveDefinition::shootsWhileMoving>("shootsWhileMoving")
        .field<&WaveDefinition::shootsWhileInZone>("shootsWhileInZone")
        .field<&WaveDefinition::showsShootsExtras>("showsShootsExtras")
        .field<&WaveDefinition::shootsWhileInZoneToggleCountType>("shootsWhileInZoneToggleCountType")
        .field<&WaveDefinition::shootsWhileMovingToggleCountType>("shootsWhileMovingToggleCountType")
        .field<&WaveDefinition::shootsWhileMovingTrueAfterCount>("shootsWhileMovingTrueAfterCount")
        .field<&WaveDefinition::shootsWhileInZoneTrueAfterCount>("shootsWhileInZoneTrueAfterCount")
        .field<&WaveDefinition::exitSpeedFactor>("exitSpeedFactor");
    // A scaled value pairs a base with the count type that scales it, so it needs the helper
    // instead of field(). The helper takes the type as an argument, which is why the chain stops
    // here and starts again below.
    describeDifficultyScaled<&WaveDefinition::movementSpeed>(type, "movementSpeed", "speed");
    // The bounds are plain numbers that do not scale with difficulty. By default they are 1 and
    // 10, around a speed of 4.
    type.field<&WaveDefinition::movementSpeedMin>("movementSpeedMin")
        .field<&WaveDefinition::movementSpeedMax>("movementSpeedMax")
        .field<&WaveDefinition::showMovementAdjust>("showMovementAdjust")
        .field<&WaveDefinition::gunsActive>("gunsActive");
    describeDifficultyScaled<&WaveDefinition::bulletSpeed>(type, "bulletSpeed");
    type.field<&WaveDefinition::bulletSpeedMin>("bulletSpeedMin")
        .field<&WaveDefinition::bulletSpeedMax>("bulletSpeedMax")
        .field<&WaveDefinition::showBulletAdjust>("showBulletAdjust")
        .field<&WaveDefinition::adjustShotDelay>("adjustShotDelay")
        .field<&WaveDefinition::countVsDelay>("countVsDelay")
        .field<&WaveDefinition::shotDelayDifficultyCountType>("shotDelayDifficultyCountType");
    // The trigger, times and thresholds that endCondition() reads belong to the base, which
    // WaveList shares, so both describe them in one place.
    WaveEnd::describeFields(type);
    // enemyFilter decides which of the next three fields a play reads: `list` takes enemies,
    // `tags` takes enemyTags and the loot kinds take enemyLootTable.
    type.field<&WaveDefinition::enemyFilter>("enemyFilter")
        .field<&WaveDefinition::enemyLootTable>("enemyLootTable")
        .field<&WaveDefinition::enemyTags>("enemyTags")
        .field<&WaveDefinition::enemies>("enemies")
        .field<&WaveDefinition::pickType>("pickType")
        .field<&WaveDefinition::onlyPickFromStartOfList>("onlyPickFromStartOfList")
        .field<&WaveDefinition::countType>("countType");
    // The counts are whole numbers, 50 and 10 by default, yet go through the same helper as the
    // speeds.
    describeDifficultyScaled<&WaveDefinition::spawnCountMaxHealth>(type, "spawnCountMaxHealth");
    describeDifficultyScaled<&WaveDefinition::spawnCount>(type, "spawnCount");
    type.field<&WaveDefinition::spawnCountMax>("spawnCountMax")
        .field<&WaveDefinition::initialSpawnDelay>("initialSpawnDelay")
        .field<&WaveDefinition::spawnInterval>("spawnInterval")
        .field<&WaveDefinition::redirectDuration>("redirectDuration")
        .field<&WaveDefinition::turnSpeed>("turnSpeed");
}

}  // namespace zorbly
