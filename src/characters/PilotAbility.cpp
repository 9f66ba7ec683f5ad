/*
 * Binds perk assets to their content-file keys and answers, for one perk, how it is labelled,
 * which stack it counts in and whom it applies to. The describe functions fill the fields on
 * loading; the other methods are const and work from those fields and the asset's path.
 * VerticalProgressionController groups copies by stackKey and filters them with appliesTo when it
 * adds up magnitudes.
 */
#include "characters/PilotAbility.hpp"

#include <algorithm>

#include "config/TextHelpers.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "goals/missions/GameModifier.hpp"
#include "ui/labels/TextFormat.hpp"

namespace zorbly {

ENGINE_REGISTER(PilotAbility);

std::span<const engine::EnumName> enumNames(PilotAbility::Slot) {
    // Static, because the returned span only points at the table. Each number must equal the value
    // of its Slot.
    static constexpr engine::EnumName names[] = {{"None", 0}, {"Sidekick", 1}, {"Wing", 2}};
    return names;
}

void PilotUpgradePair::describe(engine::Type<PilotUpgradePair>& type) {
    type.field<&PilotUpgradePair::characterId>("characterId")
        .field<&PilotUpgradePair::upgradeKey>("upgradeKey");
}

void PilotAbility::describe(engine::Type<PilotAbility>& type) {
    // "type" names the asset's class in a content file, so the field is written "abilityType".
    type.field<&PilotAbility::type>("abilityType", engine::required)
        .field<&PilotAbility::wingcatPowerupId>("wingcatPowerupId")
        .field<&PilotAbility::icon>("icon")
        .field<&PilotAbility::slot>("slot")
        .field<&PilotAbility::stackableLimit>("stackableLimit")
        .field<&PilotAbility::abilityToStackWith>("abilityToStackWith")
        .field<&PilotAbility::magnitude>("magnitude")
        .field<&PilotAbility::pilotSpecific>("pilotSpecific")
        .field<&PilotAbility::pilotAndUpgrades>("pilotAndUpgrades")
        .field<&PilotAbility::displacedByOtherSidekicks>("displacedByOtherSidekicks")
        .field<&PilotAbility::modifiers>("modifiers");
}

namespace {
std::string_view lastPartOf(const std::string& path) {
    // The result is a view into the caller's string and must not outlive it.
    // "characters/abilities/Shield" gives "Shield"; a path without a slash comes back whole.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}
}  // namespace

std::string PilotAbility::name() const { return std::string(lastPartOf(path())); }

std::string_view PilotAbility::stackKey() const {
    // An ability with abilityToStackWith "Shield" gets the same key as the asset named "Shield",
    // so the two share one count. Callers compare keys exactly, so the case must match the asset's
    // name.
    return abilityToStackWith.empty() ? lastPartOf(path()) : std::string_view(abilityToStackWith);
}

std::string PilotAbility::playerText() const {
    std::string typeName;
    // A value that the table does not list leaves the name empty, and the text key is then just
    // "ability_".
    for (const engine::EnumName& entry : enumNames(AbilityType{}))
        if (entry.value == static_cast<int>(type)) typeName = std::string(entry.name);
    return TextFormat::withNumber(TextFormat::localizedOr("ability_" + typeName, typeName),
                                  std::to_string(magnitude));
}

bool PilotAbility::usesThisPilot(std::string_view characterId) const {
    // Compared as written, without the lower-casing of the method below.
    return std::ranges::any_of(pilotAndUpgrades,
                               [&](const PilotUpgradePair& pair) { return pair.characterId == characterId; });
}

bool PilotAbility::usesThisPilotAndWeapon(std::string_view characterId, std::string_view weaponId) const {
    const std::string pilot = text::lowered(characterId);
    const std::string weapon = text::lowered(weaponId);
    return std::ranges::any_of(pilotAndUpgrades, [&](const PilotUpgradePair& pair) {
        // Both halves must match within one pair: the pairs (a, x) and (b, y) do not let pilot a
        // use weapon y.
        return text::lowered(pair.characterId) == pilot && text::lowered(pair.upgradeKey) == weapon;
    });
}

bool PilotAbility::appliesTo(std::string_view characterId, std::string_view weaponId) const {
    // Asked before the empty check, which decides what an empty list means: a pilot-specific
    // ability without pairs applies to nobody, any other without pairs to everybody.
    if (pilotSpecific) return usesThisPilotAndWeapon(characterId, weaponId);
    if (pilotAndUpgrades.empty()) return true;
    const std::string weapon = text::lowered(weaponId);
    return std::ranges::any_of(pilotAndUpgrades, [&](const PilotUpgradePair& pair) {
        return text::lowered(pair.upgradeKey) == weapon;
    });
}

}  // namespace zorbly
