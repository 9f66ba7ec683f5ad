/*
 * Makes the paddle follow the player's ship at each physics step and switches its collider with
 * the state of the game. Moving in registers for the ball's notifications; beginning a game adds
 * those about the player's life, and stopping removes them. The collider is off after a death or a
 * stop, and a restart or continue turns it on.
 */
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/ball/BallNeighbours.hpp"
#include "game/ball/BouncingBall.hpp"

namespace zorbly {

ENGINE_REGISTER(PaddleMover);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
}  // namespace

void PaddleMover::describe(engine::Type<PaddleMover>& type) {
    type.field<&PaddleMover::moverRigidBody>("moverRigidBody")
        .field<&PaddleMover::myCollider>("myCollider")
        .field<&PaddleMover::main>("main")
        .operation<&PaddleMover::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PaddleMover::panelWillMoveOut>("panelWillMoveOut");
}

void PaddleMover::panelWillMoveIn() {
    hub().addObserver(objectRef(), "BallBeginGame", [this] { beginGame(); });
    hub().addObserver(objectRef(), "BallStopGame", [this] { stopGame(); });
    hub().addObserver(objectRef(), "BallRestartGame", [this] { restart(); });
}

void PaddleMover::panelWillMoveOut() {
    for (const char* name : {"BallBeginGame", "BallStopGame", "BallRestartGame"})
        hub().removeObserver(objectRef(), name);
}

void PaddleMover::beginGame() {
    // A camera already set is kept; the game's main camera only fills an empty field.
    if (const GameController* game = GameController::instance(); game && !main) main = game->mainCamera;
    if (!moverRigidBody)
        moverRigidBody = engine::Ref<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>());
    if (!myCollider) myCollider = engine::Ref<engine::Collider2D>(getComponent<engine::Collider2D>());
    hub().addObserver(objectRef(), "PlayerDidDieNotification", [this] { playerHasDied(); });
    hub().addObserver(objectRef(), "GameShouldRestartNotification", [this] { restart(); });
    hub().addObserver(objectRef(), "PlayerShouldContinueNotification", [this] { restart(); });
    // stopGame leaves this set, so the paddle goes on following the ship with its collider off.
    armed_ = true;
    if (myCollider) myCollider->setEnabled(true);
}

void PaddleMover::stopGame() {
    for (const char* name :
         {"PlayerDidDieNotification", "GameShouldRestartNotification", "PlayerShouldContinueNotification"})
        hub().removeObserver(objectRef(), name);
    playerHasDied();
}

void PaddleMover::playerHasDied() {
    // With the collider off the ball falls through the paddle.
    if (myCollider) myCollider->setEnabled(false);
}

void PaddleMover::restart() {
    if (myCollider) myCollider->setEnabled(true);
}

// The paddle sits wherever the ship is seen on the screen.
void PaddleMover::fixedUpdate() {
    if (!armed_) return;
    // Without a camera the step is spent on looking for one again, and the paddle does not move
    // until it is found.
    if (!main) return beginGame();
    engine::Vector2 ship;
    // When no screen position can be had the paddle keeps its last one.
    if (moverRigidBody && ball::playerScreenPosition(ship)) moverRigidBody->setPosition(ship);
}

}  // namespace zorbly
