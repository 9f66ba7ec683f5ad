#pragma once
#include <span>
#include <string_view>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

/// What a pilot's level can give it. The numbers are stored in saves and configuration.
enum class AbilityType : int {
    None = 0,
    FastReflexes = 1,       // the world moves slower by its magnitude, in percent
    MediaSavvy = 2,         // video rewards pay more by its magnitude, in percent
    TargetingComputer = 3,  // the enemy registry marks targets in turn
    FastChargingMissiles = 4,
    IncreasedMissileDamage = 5,
    MoarMissiles = 6,
    ExtendedSidekicks = 8,
    ChibiSidekick = 9,  // starts the run with the sidekick it names
    IncreasedBulletDamage = 10,
    BossHunter = 11,
    ExtraPowerups = 13,
    BonusCoinDrops = 14,
    IncreasedSpecialWeaponDamage = 15,
    IncreasedParticularWeaponDamage = 16,
};

std::span<const engine::EnumName> enumNames(AbilityType);
/// By name, ignoring case, or by number; None for anything else.
AbilityType abilityTypeFromText(std::string_view text);

}  // namespace zorbly
