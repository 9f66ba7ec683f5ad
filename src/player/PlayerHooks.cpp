#include "player/PlayerHooks.hpp"

#include "engine/scene/PerWorld.hpp"

namespace zorbly {

namespace {
const engine::PerWorld<PlayerHooks> hooks;
}

PlayerHooks& PlayerHooks::current() { return *hooks; }

std::optional<float> PlayerHooks::ability(PilotAbilityType type, std::string_view pilot,
                                          std::string_view weapon) {
    auto& ask = current().abilityMagnitude;
    return ask ? ask(type, pilot, weapon) : std::nullopt;
}

bool PlayerHooks::modifier(std::string_view name) {
    auto& ask = current().modifierIsActive;
    return ask && ask(name);
}

bool PlayerHooks::dailyMission() {
    auto& ask = current().dailyMissionIsCurrent;
    return ask && ask();
}

float PlayerHooks::shotDelayFactor() {
    auto& ask = current().shotDelayMultiplier;
    return ask ? ask() : 1.0f;
}

int PlayerHooks::headHeightOf(std::string_view pilot) {
    auto& ask = current().headHeight;
    return ask ? ask(pilot) : 1;
}

}  // namespace zorbly
