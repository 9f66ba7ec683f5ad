#include "world/enemies/EnemyHooks.hpp"

#include "engine/scene/PerWorld.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly::enemyHooks {

namespace {
const engine::PerWorld<Installed> installedHooks;
}

Installed& installed() { return *installedHooks; }

float bossHunterMagnitude() {
    auto& ask = installed().bossHunterMagnitude;
    return ask ? ask() : 0.0f;
}

void countUniqueKill(std::string_view enemyID) {
    if (auto& count = installed().countUniqueKill) count(enemyID);
}

// The player model, the powerup controller, the terrain machine, the cockpit and the coin
// exploder answer below as they join the game.
void creditKill(const EnemyController&) {}
void countBossKill() {}
bool planeShouldDropPowerup() { return false; }
void spawnCoinAtPosition(engine::Vector3) {}
bool terrainHasShadows() { return true; }
bool cockpitIsVisible() { return false; }
void explodeHealth(engine::Vector3, int) {}

}  // namespace zorbly::enemyHooks
