#include "world/enemies/EnemyHooks.hpp"

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/terrain/TerrainMachine.hpp"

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

// The player model, the powerup controller, the cockpit and the coin
// exploder answer below as they join the game.
void creditKill(const EnemyController&) {}
void countBossKill() {}
bool planeShouldDropPowerup() { return false; }
void spawnCoinAtPosition(engine::Vector3) {}
bool terrainHasShadows() {
    auto* terrain = engine::World::current().findObjectOfType<TerrainMachine>();
    return !terrain || terrain->terrainHasShadows;
}
bool cockpitIsVisible() { return false; }
void explodeHealth(engine::Vector3, int) {}
int playerRunScore() { return 0; }
bool playerIsDead() { return false; }
bool playTicketBurst(int, std::function<void()>) { return false; }

}  // namespace zorbly::enemyHooks
