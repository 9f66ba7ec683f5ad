#pragma once
#include <string_view>

#include "engine/physics/ContactListener2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class Camera;
class Collider2D;
class Rigidbody2D;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class Objective;

// The ball game's notifications, posted without an object.
inline constexpr std::string_view BALL_BOUNCED_NOTIFICATION = "BallDidBounce";
inline constexpr std::string_view BALL_DROPPED_NOTIFICATION = "BallWasDropped";

/// Starts the side game of a run where a ball is kept up with a paddle at the ship, or cancels its
/// own panel when the run has no ball.
class BouncingBallController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> ballIngredients;
    engine::Ref<Objective> powerCrystalObjective;
    engine::Ref<engine::ui::Image> defaultImage;
    engine::Ref<engine::ui::Image> powerCrystalImage;
    engine::Ref<engine::SceneObject> leftWall;
    engine::Ref<engine::SceneObject> rightWall;
    bool initialisedForFullWidescreen = false;
    engine::Ref<engine::ui::RectTransform> rootCanvas;

    static void describe(engine::Type<BouncingBallController>& type);

    void panelWillMoveIn();
    void panelWillMoveOut();
    void startGame();
    void restart();
    void stopGame();

private:
    void placeWalls();
    bool runHasBall() const;
    void showObjectiveImage();
};

/// The ball: launched straight up at a speed that follows the screen's height, squished at each
/// bounce off the paddle, frozen while the game is paused.
class BouncingBallMover : public engine::Component, public engine::ContactListener2D {
public:
    engine::Vector3 restartPos;
    float speed = 30;
    float speedAdjustment = 960;  // the screen height in pixels that speed and gravity are authored for
    float orignalSpeed = 0;
    engine::Ref<engine::Rigidbody2D> myRigidbody2D;
    engine::Ref<engine::SceneObject> imageParent;
    engine::Ref<engine::SceneObject> imageTransform;
    float squishDuration = 0.2f;  // seconds
    float maxSpin = 360;          // degrees per second
    engine::AnimationCurve squishCurve;
    engine::AnimationCurve rotationCurve;
    engine::AnimationCurve motionCurve;
    SoundEventType bouncingBallSound = SoundEventType::none;
    engine::Vector2 velocity;   // saved at a pause
    float angularVelocity = 0;  // degrees per second of the picture's spin

    static void describe(engine::Type<BouncingBallMover>& type);

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void panelWillMoveIn();
    void panelWillMoveOut();
    void stopGame();
    void restart();
    void pause();
    void unpause();
    static float hitFactor(engine::Vector2 ballPosition, engine::Vector2 paddlePosition, float paddleHeight);

private:
    void bounce();
};

/// The paddle: follows the ship's place on the screen and takes part only while the ball game runs.
class PaddleMover : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> moverRigidBody;
    engine::Ref<engine::Collider2D> myCollider;
    engine::Ref<engine::Camera> main;

    static void describe(engine::Type<PaddleMover>& type);

    void fixedUpdate() override;
    void panelWillMoveIn();
    void panelWillMoveOut();
    void beginGame();
    void stopGame();
    void playerHasDied();
    void restart();

private:
    bool armed_ = false;
};

/// The zone below the play area: a ball that falls into it is dropped; it also counts the ball score.
class BouncingBallCatcher : public engine::Component, public engine::ContactListener2D {
public:
    bool keepUpdatingBall = false;
    bool scoreIsIncreasing = false;

    static void describe(engine::Type<BouncingBallCatcher>& type);

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void beginGame();
    void stopGame();
    void pauseGame();
    void UnpauseGame();
    void removeObservers();

private:
    engine::Routine scoreRoutine();
    void startScoring();
    engine::RoutineHandle score_;
    bool scoring_ = false;
};

/// The menu banner that shows whether ball mode is on.
class BallModeBanner : public engine::Component {
public:
    engine::Ref<engine::SceneObject> theBanner;
    engine::Ref<engine::SceneObject> ballModeIsOffButton;
    engine::Ref<engine::SceneObject> ballModeIsOffLabel;
    engine::Ref<engine::SceneObject> ballModeIsOnButton;
    engine::Ref<engine::SceneObject> ballModeIsOnLabel;

    static void describe(engine::Type<BallModeBanner>& type);

    void panelWillMoveIn() { updateBallModeDisplay(); }
    void updateBallModeDisplay();
    void turnBallModeOnWasPressed();
    void turnBallModeOffWasPressed();
};

/// A hint panel that stays away unless ball mode is on outside a daily mission.
class BallModeTooltip : public engine::Component {
public:
    static void describe(engine::Type<BallModeTooltip>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
