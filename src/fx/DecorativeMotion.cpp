/*
 * Animates an object's own transform with three independent effects: a bob, a spin and a scale
 * pulse. The bob and the spin share an on/off switch in their base class, which calls the start
 * and stop hooks on a change, and their updates do nothing while it is off. The pulse has no such
 * switch and runs on every update with a positive period.
 */
#include "fx/DecorativeMotion.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Quaternion.hpp"
#include "game/GameController.hpp"

ENGINE_REGISTER(zorbly::SecondaryMovement);
ENGINE_REGISTER(zorbly::KWFloaty);
ENGINE_REGISTER(zorbly::KWSpinner);
ENGINE_REGISTER(zorbly::KWPulsate);

namespace zorbly {

namespace {
constexpr float tau = 2 * std::numbers::pi_v<float>;
}

void SecondaryMovement::describe(engine::Type<SecondaryMovement>& type) {
    type.operation<&SecondaryMovement::activateSecondaryMovement>("activateSecondaryMovement");
}

void SecondaryMovement::start() {
    sceneObject().sendMessageUpwards("connectSecondaryMovement", engine::Value(this));
}

void SecondaryMovement::activateSecondaryMovement(bool active) {
    if (active == moving_) return;
    // The new state is stored before the hook runs, so a hook that asks isMoving() sees it.
    moving_ = active;
    if (active)
        startMovement();
    else
        stopMovement();
}

void KWFloaty::describe(engine::Type<KWFloaty>& type) {
    type.field<&KWFloaty::height>("height")
        .field<&KWFloaty::period>("period")
        .field<&KWFloaty::sway>("sway")
        .field<&KWFloaty::startMoving>("startMoving");
}

void KWFloaty::awake() {
    // The rest position must be read before the first movement, since every later position is
    // computed from it and stopping returns to it.
    rest_ = sceneObject().transform().localPosition();
    if (startMoving) activateSecondaryMovement(true);
}

void KWFloaty::startMovement() { phase_ = 0; }

void KWFloaty::stopMovement() {
    sceneObject().transform().setLocalPosition(rest_);
    // Rotation goes back to none, not to a remembered angle, just as the sway in update() replaces
    // the local rotation outright.
    sceneObject().transform().setLocalRotation(engine::Quaternion::identity());
}

void KWFloaty::update() {
    if (!isMoving() || period <= 0) return;
    // The phase is a fraction of one bob, so keeping its remainder loses nothing. With a period of
    // 1.6, 0.4 seconds give 0.25: the object is at its full height of 0.15 and its tilt is zero.
    // At phase 0 it is the reverse, rest height and full tilt.
    phase_ = std::fmod(phase_ + world().deltaTime() / period, 1.0f);
    const float wave = std::sin(phase_ * tau);
    auto& transform = sceneObject().transform();
    transform.setLocalPosition(rest_ + engine::Vector3{0, height * wave, 0});
    transform.setLocalRotation(engine::Quaternion::euler(0, 0, sway * std::cos(phase_ * tau)));
}

void KWSpinner::describe(engine::Type<KWSpinner>& type) {
    type.field<&KWSpinner::speed>("speed").field<&KWSpinner::axis>("axis").field<&KWSpinner::startMoving>(
        "startMoving");
}

void KWSpinner::awake() {
    if (startMoving) activateSecondaryMovement(true);
}

void KWSpinner::update() {
    if (!isMoving()) return;
    GameController* game = GameController::instance();
    const float gameSpeed = game ? game->GetGamePlaySpeed() : 1.0f;
    auto& transform = sceneObject().transform();
    // Each frame's turn is multiplied onto the current rotation, about the object's own axis: 90
    // degrees a second at normal speed and 60 frames a second adds 1.5 degrees. No stop hook is
    // overridden, so a stopped spinner keeps the angle it reached.
    transform.setLocalRotation(transform.localRotation() *
                               engine::Quaternion::angleAxis(speed * gameSpeed * world().deltaTime(), axis));
}

void KWPulsate::describe(engine::Type<KWPulsate>& type) {
    type.field<&KWPulsate::amount>("amount").field<&KWPulsate::period>("period").operation<&KWPulsate::reset>(
        "reset");
}

void KWPulsate::start() {
    initialScale_ = sceneObject().transform().localScale();
    started_ = true;
}

void KWPulsate::update() {
    if (period <= 0) return;
    time_ = std::fmod(time_ + world().deltaTime(), period);
    // With the defaults, 0.15 seconds is a quarter of the period and gives 1.12 times the start
    // scale; 0.45 seconds gives 0.88.
    const float factor = 1 + amount * std::sin(time_ / period * tau);
    sceneObject().transform().setLocalScale(initialScale_ * factor);
}

void KWPulsate::reset() {
    // Until start() has run, the stored scale is only the placeholder of 1, and writing it would
    // overwrite the object's real scale.
    if (!started_) return;
    time_ = 0;
    sceneObject().transform().setLocalScale(initialScale_);
}

}  // namespace zorbly
