/*
 * Runs the enemy's default death, spawns a coin at this object's own position if there is a
 * powerup controller, and calls the completion last, whether or not a coin was spawned.
 */
#include "economy/bursts/CoinDropDeathHandler.hpp"

#include "engine/scene/Type.hpp"
#include "player/pickups/PowerupController.hpp"
#include "world/enemies/EnemyController.hpp"

ENGINE_REGISTER(zorbly::CoinDropDeathHandler);

namespace zorbly {

void CoinDropDeathHandler::describe(engine::Type<CoinDropDeathHandler>&) {}

void CoinDropDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> completion) {
    enemy.defaultDeath();
    if (PowerupController* powerups = PowerupController::instance())
        powerups->spawnCoinAtPosition(transform().position());
    if (completion) completion();
}

}  // namespace zorbly
