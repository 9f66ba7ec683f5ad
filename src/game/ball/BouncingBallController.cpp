/*
 * Ties the ball game to its panel and to the player's life, turning both into notifications that
 * the catcher, ball and paddle act on. Moving in registers for death and continue, fits the walls
 * to the canvas, and starts a game on the next frame if the run calls for a ball; moving out
 * undoes the registrations and stops the game.
 */
#include "engine/scene/Type.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/ball/BallNeighbours.hpp"
#include "game/ball/BouncingBall.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

ENGINE_REGISTER(BouncingBallController);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
}  // namespace

void BouncingBallController::describe(engine::Type<BouncingBallController>& type) {
    type.field<&BouncingBallController::ballIngredients>("ballIngredients")
        .field<&BouncingBallController::defaultImage>("defaultImage")
        .field<&BouncingBallController::powerCrystalImage>("powerCrystalImage")
        .field<&BouncingBallController::leftWall>("leftWall")
        .field<&BouncingBallController::rightWall>("rightWall")
        .operation<&BouncingBallController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&BouncingBallController::panelWillMoveOut>("panelWillMoveOut")
        .operation<&BouncingBallController::startGame>("startGame")
        .operation<&BouncingBallController::stopGame>("stopGame");
}

void BouncingBallController::panelWillMoveIn() {
    hub().addObserver(objectRef(), "PlayerDidDieNotification", [this] { stopGame(); });
    hub().addObserver(objectRef(), "PlayerShouldContinueNotification", [this] { startGame(); });
    PanelMover* panel = getComponent<PanelMover>();
    if (panel) rootCanvas = panel->rootCanvas;
    // The flag makes the change of parent happen once; without a canvas it stays false, so the
    // next move in tries again.
    if (ball::fullWidescreen() && !initialisedForFullWidescreen && rootCanvas) {
        transform().setParent(&rootCanvas->transform(), false);
        initialisedForFullWidescreen = true;
    }
    placeWalls();
    if (!runHasBall()) {
        if (panel) panel->cancelMoveIn();
        return;
    }
    showObjectiveImage();
    // The ball and the paddle register for these notifications in their own panelWillMoveIn, so
    // posting at once could miss one whose turn has not come yet.
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this] { startGame(); });
}

bool BouncingBallController::runHasBall() const {
    return ball::objectiveScoresBounces() || (ball::ballModeActive() && !ball::hasObjective());
}

void BouncingBallController::placeWalls() {
    if (!rootCanvas) return;
    // Local x is measured from the middle: a canvas 1080 wide puts the walls at -540 and 540, with
    // their y and z kept.
    const float halfWidth = rootCanvas->rect().width / 2;
    for (auto [wall, x] : {std::pair{leftWall, -halfWidth}, std::pair{rightWall, halfWidth}}) {
        if (!wall) continue;
        engine::Transform& t = wall->transform();
        engine::Vector3 p = t.localPosition();
        p.x = x;
        t.setLocalPosition(p);
    }
}

void BouncingBallController::showObjectiveImage() {
    // Without the crystal picture the default one is left as it is; with both, exactly one is
    // shown.
    if (!powerCrystalImage) return;
    const bool crystal = ball::objectiveIs(powerCrystalObjective.get());
    if (defaultImage) defaultImage->sceneObject().setActive(!crystal);
    powerCrystalImage->sceneObject().setActive(crystal);
}

void BouncingBallController::panelWillMoveOut() {
    // Unregistering first keeps a later death or continue from stopping or starting a game on a
    // panel that has left.
    hub().removeObserver(objectRef(), "PlayerDidDieNotification");
    hub().removeObserver(objectRef(), "PlayerShouldContinueNotification");
    stopGame();
    ball::bankBallScore();
}

void BouncingBallController::startGame() {
    // The restart goes first so that the ball is back in place before the paddle and the scoring
    // begin.
    restart();
    hub().postNotification("BallBeginGame");
}

void BouncingBallController::restart() { hub().postNotification("BallRestartGame"); }
void BouncingBallController::stopGame() { hub().postNotification("BallStopGame"); }

}  // namespace zorbly
