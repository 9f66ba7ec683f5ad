/*
 * Answers the plane's questions about pilot abilities, active modifiers, the daily mission, shot
 * delay and head height. Each of these questions first tries the function installed in the current
 * world's PlayerHooks; if that slot is empty it asks the matching controller, and without a
 * controller it gives a neutral answer. The wingcat calls have no installable slot and go straight
 * to the pilot progression, which holds the one reference they share.
 */
#include "player/PlayerHooks.hpp"

#include "characters/AbilityType.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "goals/missions/DailyMissionController.hpp"

namespace zorbly {

namespace {
// The const covers only the holder: current() hands out a mutable reference through it, which is
// how the slots get assigned.
const engine::PerWorld<PlayerHooks> hooks;
}

PlayerHooks& PlayerHooks::current() { return *hooks; }

// The pilot progression answers unless a test installs its own answer.
std::optional<float> PlayerHooks::ability(PilotAbilityType type, std::string_view pilot,
                                          std::string_view weapon) {
    // An installed function receives the arguments unchanged and before any lookup, so it also
    // answers in a scene without a progression.
    if (auto& ask = current().abilityMagnitude) return ask(type, pilot, weapon);
    VerticalProgressionController* progression = VerticalProgressionController::instance();
    // The cast carries the number across, so both enums must number an ability alike; MoarMissiles
    // reaches the progression as 6.
    auto kind = static_cast<AbilityType>(type);
    if (!progression || !progression->isAbilityActive(kind)) return std::nullopt;
    // Without a pilot the weapon argument is ignored; a weapon key counts only together with a
    // pilot.
    if (pilot.empty()) return progression->stackedMagnitudeForActiveAbility(kind);
    return progression->stackedMagnitudeForActiveAbilityWithConditions(kind, pilot, weapon);
}

namespace {
const DailyMissionController* calendar() {
    return engine::World::current().findObjectOfType<DailyMissionController>();
}
}  // namespace

// The scene's calendar answers unless a test installs its own answer.
bool PlayerHooks::modifier(std::string_view name) {
    if (auto& ask = current().modifierIsActive) return ask(name);
    const DailyMissionController* missions = calendar();
    return missions && missions->ModifierIsActive(name);
}

bool PlayerHooks::dailyMission() {
    if (auto& ask = current().dailyMissionIsCurrent) return ask();
    const DailyMissionController* missions = calendar();
    return missions && missions->currentDailyMission;
}

std::vector<std::string> PlayerHooks::dailyMissionModifierNames() {
    if (auto& ask = current().dailyMissionModifiers) return ask();
    std::vector<std::string> names;
    const DailyMissionController* missions = calendar();
    // No mission gives an empty list. Null entries are skipped, so the result can be shorter than
    // the mission's own list, but the order is kept.
    if (missions && missions->currentDailyMission)
        for (const engine::Ref<GameModifier>& modifier : missions->currentDailyMission->modifiers)
            if (modifier) names.push_back(modifier->name());
    return names;
}

float PlayerHooks::shotDelayFactor() {
    if (auto& ask = current().shotDelayMultiplier) return ask();
    DifficultyController* difficulty = DifficultyController::instance();
    // A factor of 1 leaves the delay unchanged when there is no difficulty controller.
    return difficulty ? difficulty->shotDelayMultiplier() : 1.0f;
}

int PlayerHooks::headHeightOf(std::string_view pilot) {
    if (auto& ask = current().headHeight) return ask(pilot);
    SpecialCharacterController* roster = SpecialCharacterController::instance();
    // Without a roster the answer is 1, the bottom of the 1 to 6 range.
    return roster ? roster->heightForHead(pilot) : 1;
}

void PlayerHooks::keepWingcat(std::string_view id, engine::SceneObject* sidekick) {
    // Without a progression the reference is dropped silently, and holdsWingcat() goes on
    // answering false.
    if (auto* progression = VerticalProgressionController::instance())
        progression->storeWingcatReference(id, sidekick);
}

bool PlayerHooks::wingcatIsTheAbilitys(std::string_view name) {
    auto* progression = VerticalProgressionController::instance();
    return progression && progression->isWingcatActive(name);
}

bool PlayerHooks::holdsWingcat() {
    auto* progression = VerticalProgressionController::instance();
    return progression && progression->wingcatReference;
}

void PlayerHooks::releaseWingcat() {
    if (auto* progression = VerticalProgressionController::instance())
        progression->wingcatReference = nullptr;
}

}  // namespace zorbly
