/*
 * Plays out the end of a powerup container: explosion, notifications, score, then the prize, with
 * the completion called later. The score comes from the enemy, while the prize appears at this
 * component's own position. When the enemy is reset, the death animation is wound back so that it
 * can play again.
 */
#include "player/pickups/PowerupDeathHandler.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/render/Animation.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "player/PlayerLinks.hpp"
#include "player/pickups/PowerupController.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

ENGINE_REGISTER(PowerupDeathHandler);

void PowerupDeathHandler::describe(engine::Type<PowerupDeathHandler>& type) {
    type.field<&PowerupDeathHandler::animationNode>("animationNode")
        .field<&PowerupDeathHandler::playAnimationOnDeath>("playAnimationOnDeath")
        .operation<&PowerupDeathHandler::enemyDidReset>("enemyDidReset");
}

void PowerupDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> completion) {
    playerLinks::explodeEnemy(enemy);
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.postNotification("EnemyWasDestroyedNotification", engine::Value(&enemy));
    hub.postNotification("cameraSmallShakeNotification");
    if (EconomyController* economy = EconomyController::instance()) economy->enemyDidDie(enemy.scoreValue);
    // Either the animation shows the death or the geometry is hidden at once; with neither an
    // animation nor geometry, nothing visible changes here.
    if (animationNode && playAnimationOnDeath)
        animationNode->play();
    else if (enemy.geometry)
        enemy.geometry->setActive(false);
    if (PowerupController* controller = PowerupController::instance())
        controller->spawnPowerupAtPosition(transform().position(), 0);
    // The lambda holds its own copy of completion, because the parameter is gone when the 3
    // seconds are over. An empty completion is allowed.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 3.0f, [completion] {
        if (completion) completion();
    });
}

void PowerupDeathHandler::enemyDidReset() {
    if (animationNode && playAnimationOnDeath) animationNode->rewind();
}

}  // namespace zorbly
