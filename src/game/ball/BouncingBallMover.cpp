/*
 * Launches the ball and lets the physics body fly it, while this code handles restarts, pauses and
 * the look of a bounce. start records the scaled launch speed and the start position that restart
 * later uses, so it has to come first. A paddle hit posts the bounce and animates a separate
 * picture, whose stretch, offset and spin leave the body's own motion alone; update turns that
 * picture each frame.
 */
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/ball/BallNeighbours.hpp"
#include "game/ball/BouncingBall.hpp"

namespace zorbly {

ENGINE_REGISTER(BouncingBallMover);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
float screenHeight() { return static_cast<float>(engine::Screen::current().height); }
}  // namespace

void BouncingBallMover::describe(engine::Type<BouncingBallMover>& type) {
    type.field<&BouncingBallMover::speed>("speed")
        .field<&BouncingBallMover::speedAdjustment>("speedAdjustment")
        .field<&BouncingBallMover::myRigidbody2D>("myRigidbody2D")
        .field<&BouncingBallMover::imageParent>("imageParent")
        .field<&BouncingBallMover::imageTransform>("imageTransform")
        .field<&BouncingBallMover::squishDuration>("squishDuration")
        .field<&BouncingBallMover::maxSpin>("maxSpin")
        .field<&BouncingBallMover::squishCurve>("squishCurve")
        .field<&BouncingBallMover::rotationCurve>("rotationCurve")
        .field<&BouncingBallMover::motionCurve>("motionCurve")
        .field<&BouncingBallMover::bouncingBallSound>("bouncingBallSound")
        .operation<&BouncingBallMover::panelWillMoveIn>("panelWillMoveIn")
        .operation<&BouncingBallMover::panelWillMoveOut>("panelWillMoveOut");
}

// Speed and gravity are authored for a screen 960 pixels high and scale with the real one.
void BouncingBallMover::start() {
    if (!myRigidbody2D) myRigidbody2D = engine::Ref<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>());
    // The body's gravity is scaled in place, so a second run would scale it again. With
    // speedAdjustment 960 and a screen 1920 high, gravity and launch speed both double: the ball
    // rises twice as far and takes the same time.
    if (myRigidbody2D)
        myRigidbody2D->gravityScale = myRigidbody2D->gravityScale / speedAdjustment * screenHeight();
    orignalSpeed = speed / speedAdjustment * screenHeight();
    restartPos = transform().localPosition();
    if (ball::fullWidescreen()) restartPos.x = 0;
}

void BouncingBallMover::panelWillMoveIn() {
    hub().addObserver(objectRef(), "BallStopGame", [this] { stopGame(); });
    hub().addObserver(objectRef(), "BallRestartGame", [this] { restart(); });
    hub().addObserver(objectRef(), "PauseGameNotification", [this] { pause(); });
    hub().addObserver(objectRef(), "UnpauseGameNotification", [this] { unpause(); });
    if (ball::fullWidescreen()) restartPos.x = 0;
}

void BouncingBallMover::panelWillMoveOut() {
    for (const char* name :
         {"BallStopGame", "BallRestartGame", "PauseGameNotification", "UnpauseGameNotification"})
        hub().removeObserver(objectRef(), name);
}

void BouncingBallMover::stopGame() {
    // After a failed objective the ball stays where it is instead of jumping back to the start.
    if (!ball::objectiveHasFailed()) restart();
}

void BouncingBallMover::restart() {
    speed = orignalSpeed;
    transform().setLocalPosition(restartPos);
    if (myRigidbody2D) {
        myRigidbody2D->setVelocity({0, speed});
        myRigidbody2D->setAngularVelocity(0);
        myRigidbody2D->setRotation(0);
    }
    angularVelocity = 0;
}

// The pause menu and then the countdown both pause: only the first pause may save the velocity,
// or the ball would resume from rest.
void BouncingBallMover::pause() {
    Tarnwick::VDebug::Log("ball pause");
    // A kinematic body means an earlier pause already saved the velocity; the notification below
    // goes out either way.
    if (myRigidbody2D && !myRigidbody2D->isKinematic()) {
        velocity = myRigidbody2D->velocity();
        myRigidbody2D->bodyType = engine::BodyType2D::kinematic;
        myRigidbody2D->setVelocity({});
    }
    hub().postNotification("BallPauseGame");
}

void BouncingBallMover::unpause() {
    if (myRigidbody2D) {
        myRigidbody2D->bodyType = engine::BodyType2D::dynamic;
        myRigidbody2D->setVelocity(velocity);
    }
    hub().postNotification("BallUnpauseGame");
}

float BouncingBallMover::hitFactor(engine::Vector2 ballPosition, engine::Vector2 paddlePosition,
                                   float paddleHeight) {
    // Signed offset along x: ball at 30, paddle at 10 and paddleHeight 40 give 0.5, and a ball to
    // the left gives a negative value.
    return (ballPosition.x - paddlePosition.x) / paddleHeight;
}

void BouncingBallMover::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider && collision.collider->sceneObject().tag() == "BallPaddle") bounce();
}

void BouncingBallMover::bounce() {
    Tarnwick::VDebug::Log("BALL HIT PADDLE");
    ball::playBounceSound(static_cast<int>(bouncingBallSound));
    hub().postNotification(BALL_BOUNCED_NOTIFICATION);
    angularVelocity = 0;
    // The height of the hit is kept because the ball flies on while the squish plays.
    const float hitY = myRigidbody2D ? myRigidbody2D->position().y : transform().position().y;
    const float spin = engine::World::current().random().range(-maxSpin, maxSpin);
    Tarnwick::AnimationHelper::lerpMe(this, squishDuration, [this, hitY, spin](float t) {
        if (!imageParent) return;
        engine::Transform& picture = imageParent->transform();
        // Width and height are reciprocal, so the area stays the same: 0.5 gives a picture twice
        // as wide and half as high. The curve must not reach 0.
        const float a = squishCurve.evaluate(t);
        picture.setLocalScale({1 / a, a, 1});
        // Hit at 100 with the ball now at 130, start is -30: a motionCurve value of 0 holds the
        // picture at the paddle and 1 brings it back to the ball. Without clamping the curve may
        // overshoot.
        const float start = hitY - transform().position().y;
        const float offset = Tarnwick::AnimationHelper::lerpNoClamp(start, 0, motionCurve.evaluate(t));
        // Half the scaled height keeps the lower edge of a centred picture one unit high at the
        // offset.
        picture.setLocalPosition({0, offset + picture.localScale().y * 0.5f, 0});
        // The spin left by the last step goes on after the squish until the next bounce or
        // restart.
        angularVelocity = spin * rotationCurve.evaluate(t);
    });
}

void BouncingBallMover::update() {
    if (imageTransform)
        imageTransform->transform().rotate({0, 0, angularVelocity * engine::World::current().deltaTime()});
}

}  // namespace zorbly
