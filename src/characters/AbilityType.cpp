/*
 * Maps ability names to their stored numbers and reads an ability back from text. One table serves
 * both directions, so an ability missing from it cannot be read by name or by number.
 */
#include "characters/AbilityType.hpp"

#include <algorithm>
#include <charconv>

#include "config/TextHelpers.hpp"

namespace zorbly {

// The table is static because the returned span only points at it. The values must match the enum,
// gaps included.
std::span<const engine::EnumName> enumNames(AbilityType) {
    static constexpr engine::EnumName names[] = {
        {"None", 0},
        {"FastReflexes", 1},
        {"MediaSavvy", 2},
        {"TargetingComputer", 3},
        {"FastChargingMissiles", 4},
        {"IncreasedMissileDamage", 5},
        {"MoarMissiles", 6},
        {"ExtendedSidekicks", 8},
        {"ChibiSidekick", 9},
        {"IncreasedBulletDamage", 10},
        {"BossHunter", 11},
        {"ExtraPowerups", 13},
        {"BonusCoinDrops", 14},
        {"IncreasedSpecialWeaponDamage", 15},
        {"IncreasedParticularWeaponDamage", 16},
    };
    return names;
}

// Names are tried first, then the whole text as a number that the table lists: "10" gives
// IncreasedBulletDamage, while "7", "12" and "10x" give None.
AbilityType abilityTypeFromText(std::string_view text) {
    const auto names = enumNames(AbilityType{});
    for (const engine::EnumName& name : names)
        if (text::equalsIgnoringCase(name.name, text)) return static_cast<AbilityType>(name.value);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool known =
        error == std::errc{} && end == text.data() + text.size() &&
        std::any_of(names.begin(), names.end(), [number](const auto& n) { return n.value == number; });
    return known ? static_cast<AbilityType>(number) : AbilityType::None;
}

}  // namespace zorbly
