/*
 * Runs the standard death and then, within the same call, the completion, which may be empty; an
 * override takes over both steps.
 */
#include "world/enemies/EnemyDeathHandler.hpp"

#include "engine/scene/Type.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemyDeathHandler);

void EnemyDeathHandler::describe(engine::Type<EnemyDeathHandler>&) {}

void EnemyDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> completion) {
    enemy.defaultDeath();
    if (completion) completion();
}

}  // namespace zorbly
