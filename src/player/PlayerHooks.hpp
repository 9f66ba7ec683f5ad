#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace zorbly {

/// The pilot abilities that the plane's weapons and flight ask about, by their stored numbers.
enum class PilotAbilityType : int {
    FastChargingMissiles = 4,
    IncreasedMissileDamage = 5,
    MoarMissiles = 6,
    ExtendedSidekicks = 8,
    ChibiSidekick = 9,
    IncreasedBulletDamage = 10,
    ExtraPowerups = 13,
    BonusCoinDrops = 14,
    IncreasedSpecialWeaponDamage = 15,
    IncreasedParticularWeaponDamage = 16,
};

/// What the player's plane asks of the pilot progression, the daily missions, the difficulty and
/// the roster. The progression, difficulty and roster answer when they are in the scene; the daily
/// missions install their answers, and until they do no modifier is active and no mission runs.
/// Tests may install any answer.
struct PlayerHooks {
    /// The stacked magnitude of an active ability, or none when it is not active. The weapon key
    /// narrows abilities that apply to one pilot and weapon.
    std::function<std::optional<float>(PilotAbilityType, std::string_view pilot, std::string_view weapon)>
        abilityMagnitude;
    std::function<bool(std::string_view modifier)> modifierIsActive;
    std::function<bool()> dailyMissionIsCurrent;
    /// The names of the current daily mission's modifiers, in order.
    std::function<std::vector<std::string>()> dailyMissionModifiers;
    std::function<float()> shotDelayMultiplier;
    /// The head height (1 to 6) of a pilot, which raises the plane in the hangar.
    std::function<int(std::string_view pilot)> headHeight;

    static PlayerHooks& current();

    static std::optional<float> ability(PilotAbilityType type, std::string_view pilot = {},
                                        std::string_view weapon = {});
    static bool modifier(std::string_view name);
    static bool dailyMission();
    static std::vector<std::string> dailyMissionModifierNames();
    static float shotDelayFactor();
    static int headHeightOf(std::string_view pilot);
    // The pilot progression's hold on the sidekick its ability brings.
    static void keepWingcat(std::string_view id, engine::SceneObject* sidekick);
    static bool wingcatIsTheAbilitys(std::string_view name);
    static bool holdsWingcat();
    static void releaseWingcat();
};

}  // namespace zorbly
