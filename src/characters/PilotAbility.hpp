#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/AbilityType.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Texture;
}

namespace zorbly {

class GameModifier;

/// A pilot and a weapon or item that an ability applies to.
struct PilotUpgradePair {
    std::string characterId;
    std::string upgradeKey;

    static void describe(engine::Type<PilotUpgradePair>& type);
};

/// One perk that the pilot progression can give: what it does, how strongly, whom it applies to and
/// how it combines with its copies. A data asset under "characters/abilities/".
class PilotAbility : public engine::Asset {
public:
    /// The equipment place an ability takes.
    enum class Slot : int { None = 0, Sidekick = 1, Wing = 2 };

    AbilityType type = AbilityType::None;
    std::string wingcatPowerupId;  // the sidekick it brings; empty: none
    engine::Ref<engine::Texture> icon;
    Slot slot = Slot::None;
    int stackableLimit = 3;          // copies that count together
    std::string abilityToStackWith;  // another ability whose copies it counts among; empty: its own
    int magnitude = 0;               // a percentage or a count, by type
    bool pilotSpecific = false;      // applies only to the pilots of pilotAndUpgrades
    std::vector<PilotUpgradePair> pilotAndUpgrades;
    bool displacedByOtherSidekicks = false;  // its sidekick does not come back once another took its place
    std::vector<engine::Ref<GameModifier>> modifiers;

    static void describe(engine::Type<PilotAbility>& type);

    /// The last part of its resource path.
    std::string name() const;
    /// What it does, in the player's language: the text of "ability_" + its type's name, with its
    /// magnitude in place of "<1>".
    std::string playerText() const;
    /// The name whose copies it counts among.
    std::string stackName() const { return std::string(stackKey()); }
    /// The same as a view into the ability, for counting stacks without copies.
    std::string_view stackKey() const;
    /// Some pair names exactly this pilot.
    bool usesThisPilot(std::string_view characterId) const;
    /// Some pair names this pilot and this weapon, both compared lower-cased.
    bool usesThisPilotAndWeapon(std::string_view characterId, std::string_view weaponId) const;
    /// Whether it counts for a pilot flying a weapon: a pilot-specific one only for its pairs, any other
    /// for every weapon it lists (every weapon when it lists none).
    bool appliesTo(std::string_view characterId, std::string_view weaponId) const;
};

std::span<const engine::EnumName> enumNames(PilotAbility::Slot);

}  // namespace zorbly
