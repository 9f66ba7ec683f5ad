/*
 * Runs an enemy's death: explosion, score and notifications first, then the animation or hiding,
 * then the pickup, and the completion callback last, after a delay. handleDeath() fixes that order
 * for both classes, and the candy variant changes only the virtual dropPickup() step.
 * enemyDidReset() rewinds the animation for the next life.
 */
#include "world/followers/CollectableDeathHandler.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/render/Animation.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "player/pickups/PowerupController.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;

ENGINE_REGISTER(CollectableDeathHandler);
ENGINE_REGISTER(CollectableDeathHandlerCandy);

void CollectableDeathHandler::describe(engine::Type<CollectableDeathHandler>& type) {
    type.field<&CollectableDeathHandler::animationNode>("animationNode")
        .field<&CollectableDeathHandler::playAnimationOnDeath>("playAnimationOnDeath")
        .operation<&CollectableDeathHandler::enemyDidReset>("enemyDidReset");
}

void CollectableDeathHandlerCandy::describe(engine::Type<CollectableDeathHandlerCandy>& type) {
    type.field<&CollectableDeathHandlerCandy::collectableId>("collectableId");
}

void CollectableDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> completion) {
    explodeAndCredit(enemy);
    // The geometry stays visible while the death animation plays. It is hidden only when there is
    // no animation to play or playAnimationOnDeath is off.
    if (animationNode && playAnimationOnDeath)
        animationNode->play();
    else if (enemy.geometry)
        enemy.geometry->setActive(false);
    dropPickup();
    Tarnwick::AnimationHelper::playAfterDelay(*this, 3, [completion = std::move(completion)] {
        // An empty std::function throws when called, so a caller may pass no completion.
        if (completion) completion();
    });
}

void CollectableDeathHandler::explodeAndCredit(EnemyController& enemy) {
    enemy.explodeMe();
    NotificationServer& hub = NotificationServer::instance();
    hub.postNotification("EnemyWasDestroyedNotification", engine::Value(engine::Ref<engine::Object>(&enemy)));
    hub.postNotification("cameraSmallShakeNotification");
    // Without an economy in the scene the death still runs, but no score is credited.
    if (EconomyController* economy = EconomyController::instance()) economy->enemyDidDie(enemy.scoreValue);
}

// The drop point is this handler's own transform, not the enemy's. Without a PowerupController
// nothing is dropped.
void CollectableDeathHandler::dropPickup() {
    if (auto* pickups = world().findObjectOfType<PowerupController>())
        pickups->spawnCollectableAtPosition(transform().position());
}

void CollectableDeathHandlerCandy::dropPickup() {
    if (auto* pickups = world().findObjectOfType<PowerupController>())
        pickups->spawnCandyPowerupAtPosition(collectableId, transform().position());
}

// Uses the same condition as the play branch in handleDeath(), so an animation that is switched
// off is not touched.
void CollectableDeathHandler::enemyDidReset() {
    if (animationNode && playAnimationOnDeath) animationNode->rewind();
}

}  // namespace zorbly
