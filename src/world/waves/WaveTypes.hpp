#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

// The kinds that waves and their slots are authored with. The numbers are stored in content.

enum class WaveShape : std::int32_t { spline = 0, fleet = 1, boss = 2, command = 3, single = 4 };
enum class WaveSpawnType : std::int32_t {
    lootTable = 0,
    randomList = 1,
    lootBag = 2,
    chunkedLootTable = 3,
    chunkedLootBag = 4
};
enum class WaveFormationType : std::int32_t {
    random = 0,
    cloud = 1,
    vee = 2,
    square = 3,
    diamond = 4,
    row = 5
};
/// Which mover a wave gives its enemies.
enum class WaveFormationMovementType : std::int32_t {
    random = 0,
    straight = 1,
    waitThenTurn = 2,
    outThenBack = 3,
    wiggle = 4,
    zoneJumper = 5,
    frustrum = 6,
    zoneHoming = 7
};
/// How an enemy faces while it flies.
enum class WaveEnemyOrientation : std::int32_t { random = 0, forward = 1, towardsPlayer = 2, downScreen = 3 };
enum class WaveEndTriggerType : std::int32_t { timedWave = 0, lessThanUnits = 1, lessThanHealth = 2 };
enum class WaveEnemyPickType : std::int32_t { sequential = 0, random = 1, shuffle = 2, pickOne = 3 };
enum class WaveCountType : std::int32_t { count = 0, maxHealth = 1 };
/// How a mission's wave slot chooses its wave, or runs commands.
enum class MissionWaveType : std::int32_t {
    list = 0,
    lootTable = 1,
    tags = 2,
    command = 3,
    chunkedLootTable = 4,
    chunkedLootBag = 5,
    lootBag = 6
};

std::span<const engine::EnumName> enumNames(WaveShape);
std::span<const engine::EnumName> enumNames(WaveSpawnType);
std::span<const engine::EnumName> enumNames(WaveFormationType);
std::span<const engine::EnumName> enumNames(WaveFormationMovementType);
std::span<const engine::EnumName> enumNames(WaveEnemyOrientation);
std::span<const engine::EnumName> enumNames(WaveEndTriggerType);
std::span<const engine::EnumName> enumNames(WaveEnemyPickType);
std::span<const engine::EnumName> enumNames(WaveCountType);
std::span<const engine::EnumName> enumNames(MissionWaveType);

/// The authored name of an enumeration value, for logs; "?" for a value with no name.
template <class E>
std::string_view nameOf(E value) {
    for (const engine::EnumName& entry : enumNames(value))
        if (entry.value == static_cast<int>(value)) return entry.name;
    return "?";
}

}  // namespace zorbly
