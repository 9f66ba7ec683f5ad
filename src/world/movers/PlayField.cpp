/*
 * Answers questions about the current run by forwarding them to the GameController. Queries that
 * need the instance look it up afresh on each call and have a fallback when there is none: speed
 * 1, false or a null pointer. The screen and culling tests use static functions instead, so they
 * have no fallback of their own. Callers have to test a returned pointer before using it.
 */
#include "world/movers/PlayField.hpp"

#include "engine/render/Camera.hpp"
#include "game/GameController.hpp"

namespace zorbly::playField {

namespace {
GameController* run() { return GameController::instance(); }
}  // namespace

float gameSpeed() {
    GameController* controller = run();
    return controller ? controller->GetGamePlaySpeed() : 1.0f;
}

bool gameIsPaused() {
    GameController* controller = run();
    return controller && controller->gameIsPaused;
}

bool isInGameMode() {
    GameController* controller = run();
    return controller && controller->isInGameMode();
}

bool isOnScreen(engine::Vector3 worldPosition) { return GameController::isOnScreen(worldPosition); }

// With both flags false the one-argument form decides. One true flag is enough to pass both on, so
// (true, false) checks the upper bound but not the sides.
bool isOutsideCullingBounds(engine::Vector3 position, bool checkUpper, bool checkSides) {
    if (!checkUpper && !checkSides) return GameController::positionIsOutsideCullingBounds(position);
    return GameController::positionIsOutsideCullingBounds(position, checkUpper, checkSides);
}

engine::Camera* mainCamera() {
    GameController* controller = run();
    return controller ? controller->mainCamera.get() : nullptr;
}

engine::SceneObject* playerTarget() {
    GameController* controller = run();
    return controller ? controller->playerTarget.get() : nullptr;
}

engine::SceneObject* bossAnchor() {
    GameController* controller = run();
    return controller ? controller->bossAnchor.get() : nullptr;
}

engine::SceneObject* enemyContainer() {
    GameController* controller = run();
    return controller ? controller->enemyContainer.get() : nullptr;
}

engine::SceneObject* randomEnemyTarget() {
    GameController* controller = run();
    return controller ? controller->randomEnemyTarget() : nullptr;
}

PlayerController* player() {
    GameController* controller = run();
    return controller ? controller->player.get() : nullptr;
}

}  // namespace zorbly::playField
