// A wave's tags and the texts that describe it in logs, checks and authoring tables.
#include "world/waves/WaveDefinition.hpp"

#include <fmt/format.h>

#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveStreams.hpp"

namespace zorbly {

bool WaveDefinition::matchesTags(std::span<const std::string> wanted) const {
    // Content that leaves the tags out takes them from the name.
    return holdsAllTags(tags, name, wanted);
}

// Replaces the tags along with the name, so tags authored separately do not survive a rename.
void WaveDefinition::updateName(std::string_view newName) {
    name = std::string(newName);
    tags = tagsFromName(newName);
}

// Joins the name, shape, enemy source and end trigger with colons; a unit trigger ends as
// ":endTrigger=lessThanUnits:lessThanUnits=3". The thresholds are the authored base values, before
// any difficulty is applied.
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
    // Reached only by a trigger value outside the enumeration, which nameOf has already written as
    // "?".
    return text;
}

// One tab-separated row, ending in a tab. The column of enemies or enemy tags is written only for
// those two filters, so rows of other filters are one column shorter and the flags move left.
std::string WaveDefinition::dumpToString() const {
    std::string text = name + "\t" + std::string(nameOf(shape)) + "\t" + std::string(nameOf(waveSpawnType)) +
                       "\t" + std::string(nameOf(waveEndTriggerType)) + "\t" +
                       std::string(nameOf(enemyFilter)) + "\t";
    if (enemyFilter == MultiListType::list) text += listForm(enemies) + "\t";
    if (enemyFilter == MultiListType::tags) text += listForm(enemyTags) + "\t";
    return text + flags() + "\t";
}

// The order and letters are fixed, so rows can be compared by eye. M and Z show the authored
// flags, not the answers of doesShootWhileMoving and doesShootWhileInZone, which may follow a
// difficulty count instead.
std::string WaveDefinition::flags() const {
    return boolFlag(addRandomTags, 'R') + boolFlag(useTerrainTags, 'T') +
           boolFlag(newSpawnForEachEnemy, 'S') + boolFlag(assignMovementToFleet, 'A') +
           boolFlag(hoversInZone, 'H') + boolFlag(shootsWhileMoving, 'M') + boolFlag(shootsWhileInZone, 'Z') +
           boolFlag(gunsActive, 'G') + boolFlag(adjustShotDelay, 'D') +
           boolFlag(shortcutWaveTimeForZeroEnemies, '0') + boolFlag(forceExit, 'X');
}

// Three decimals are written even for whole numbers: (1, 0.5) becomes "[1.000,0.500]".
std::string WaveDefinition::vec2ToString(engine::Vector2 v) {
    return fmt::format("[{:.3f},{:.3f}]", v.x, v.y);
}
std::string WaveDefinition::vec3ToString(engine::Vector3 v) {
    return fmt::format("[{:.3f},{:.3f},{:.3f}]", v.x, v.y, v.z);
}

}  // namespace zorbly
