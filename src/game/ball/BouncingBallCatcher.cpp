/*
 * Scores the ball game: notifications start, pause and stop a coroutine that adds points, and the
 * ball entering this trigger ends the run. keepUpdatingBall decides whether a drop counts,
 * scoreIsIncreasing keeps the coroutine looping, and scoring_ tells whether one is still running.
 * start must have run for the notifications to arrive.
 */
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/ball/BallNeighbours.hpp"
#include "game/ball/BouncingBall.hpp"

namespace zorbly {

ENGINE_REGISTER(BouncingBallCatcher);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
constexpr const char* observed[] = {"BallBeginGame", "BallStopGame", "BallPauseGame", "BallUnpauseGame",
                                    "EndBallGame"};
}  // namespace

void BouncingBallCatcher::describe(engine::Type<BouncingBallCatcher>& type) {
    type.operation<&BouncingBallCatcher::beginGame>("beginGame")
        .operation<&BouncingBallCatcher::stopGame>("stopGame");
}

void BouncingBallCatcher::start() {
    hub().addObserver(objectRef(), observed[0], [this] { beginGame(); });
    hub().addObserver(objectRef(), observed[1], [this] { stopGame(); });
    hub().addObserver(objectRef(), observed[2], [this] { pauseGame(); });
    hub().addObserver(objectRef(), observed[3], [this] { UnpauseGame(); });
    hub().addObserver(objectRef(), observed[4], [this] { removeObservers(); });
}

void BouncingBallCatcher::removeObservers() {
    for (const char* name : observed) hub().removeObserver(objectRef(), name);
}

void BouncingBallCatcher::beginGame() {
    keepUpdatingBall = scoreIsIncreasing = true;
    startScoring();
}

void BouncingBallCatcher::pauseGame() { scoreIsIncreasing = false; }

void BouncingBallCatcher::UnpauseGame() {
    scoreIsIncreasing = true;
    // An unpause within the second the old routine is still waiting finds scoring_ true and lets
    // that loop carry on; a second routine beside it would add two points a second.
    if (!scoring_) startScoring();
}

void BouncingBallCatcher::stopGame() {
    keepUpdatingBall = scoreIsIncreasing = false;
    stopAllRoutines();
    // stopAllRoutines ends the routine before it can clear the flag itself, and a flag left true
    // would keep UnpauseGame from starting a new one.
    scoring_ = false;
    ball::bankBallScore();
    ball::resetBallScore();
}

void BouncingBallCatcher::startScoring() {
    scoring_ = true;
    score_ = startRoutine(scoreRoutine());
}

// A point a second while the ball stays up; a pause lets the current second finish.
engine::Routine BouncingBallCatcher::scoreRoutine() {
    while (scoreIsIncreasing) {
        co_await engine::seconds(1);
        ball::addToBallScore(1);
    }
    scoring_ = false;
}

void BouncingBallCatcher::onTriggerEnter2D(engine::Collider2D& other) {
    if (!keepUpdatingBall || other.sceneObject().tag() != "BallBall") return;
    hub().postNotification(BALL_DROPPED_NOTIFICATION);
    // With an objective a drop ends the game; without one the ball is sent back, the score banked
    // and a new run begun at once.
    if (ball::hasObjective()) return stopGame();
    hub().postNotification("BallRestartGame");
    stopGame();
    keepUpdatingBall = scoreIsIncreasing = true;
    startScoring();
}

}  // namespace zorbly
