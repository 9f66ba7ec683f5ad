/*
 * Tilts and turns parts of the plane to suit its flight. The sway code derives a target angle from
 * sideways speed in lateUpdate, and the next update turns towards it at a limited rate. The yaw
 * code instead works from position, either as seen from the camera or by distance from playerHome.
 * Both rewrite the local angles from a stored copy, and both stand still while the game is paused.
 */
#include "player/PlaneAnimation.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "game/GameController.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {

ENGINE_REGISTER(PlaneRollController);
ENGINE_REGISTER(PlaneHeadRotator);
ENGINE_REGISTER(PlaneYawController);
ENGINE_REGISTER(PlaneDelivery);

namespace {
bool paused() {
    GameController* game = GameController::instance();
    return game && game->gameIsPaused;
}
}  // namespace

void PlaneSwayBase::start() {
    lastPosition = transform().position();
    thisPosition = lastPosition;
    // Stores the starting angles, since update writes the whole set back each time.
    oilers = transform().localEulerAngles();
}

void PlaneSwayBase::update() {
    if (paused()) return;
    angle() = engine::mathf::moveTowardsAngle(angle(), destination(), rate() * world().deltaTime());
    transform().setLocalEulerAngles(oilers);
}

void PlaneSwayBase::lateUpdate() {
    if (paused()) return;
    thisPosition = transform().position();
    // Sideways speed in units per second, with a dead zone from -1 to 1 that stops small drifts
    // from causing sway. Moving 0.05 in 0.02 s is 2.5, so the target becomes -limit().
    float v = (thisPosition.x - lastPosition.x) / world().deltaTime();
    lastPosition = thisPosition;
    destination() = v > 1 ? -limit() : (v < -1 ? limit() : 0);
}

void PlaneRollController::describe(engine::Type<PlaneRollController>& type) {
    type.field<&PlaneRollController::maxRoll>("maxRoll").field<&PlaneRollController::maxRollSpeed>(
        "maxRollSpeed");
}

void PlaneHeadRotator::describe(engine::Type<PlaneHeadRotator>& type) {
    type.field<&PlaneHeadRotator::maxRotation>("maxRotation")
        .field<&PlaneHeadRotator::maxRotationSpeed>("maxRotationSpeed");
}

void PlaneYawController::describe(engine::Type<PlaneYawController>& type) {
    type.field<&PlaneYawController::maxYaw>("maxYaw")
        .field<&PlaneYawController::maxYawSpeed>("maxYawSpeed")
        .field<&PlaneYawController::angleBased>("angleBased")
        .field<&PlaneYawController::angleFactor>("angleFactor")
        .field<&PlaneYawController::thePlayer>("thePlayer");
}

void PlaneYawController::start() { oilers = transform().localEulerAngles(); }

float PlaneYawController::targetYaw() const {
    engine::Vector3 p = transform().position();
    if (angleBased) {
        GameController* game = GameController::instance();
        engine::Vector3 camera =
            game && game->mainCamera ? game->mainCamera->transform().position() : engine::Vector3{};
        // The height difference is left out, so the angle is measured on the ground plane. It has
        // no sign of its own; the next line takes one from world x. With the camera at the origin,
        // a plane at x -3, z 3 and a factor of 0.5, the result is 45 * -1 * 0.5 = -22.5.
        float a = engine::Vector3::angle({0, 0, 1}, {p.x - camera.x, 0, p.z - camera.z});
        return a * (p.x >= 0 ? 1.0f : -1.0f) * angleFactor;
    }
    MovementTouchControl* flight = thePlayer ? thePlayer->playerMovement.get() : nullptr;
    // A cutoff of 0 or less is refused here because it is the divisor below.
    if (!flight || !flight->playerHome || flight->distanceFromHomeCutoff <= 0) return 0;
    float dx = p.x - flight->playerHome->transform().position().x;
    // Yaw grows with distance and stops at maxYaw. With maxYaw 30 and a cutoff of 6, a dx of -3
    // gives -15.
    float a = maxYaw * std::clamp(std::abs(dx) / flight->distanceFromHomeCutoff, 0.0f, 1.0f);
    return dx < 0 ? -a : a;
}

void PlaneYawController::update() {
    if (paused()) return;
    // The share of the remaining gap closed this frame, at most all of it, so the yaw does not
    // overshoot. A speed of 5 at 0.02 s closes a tenth.
    float t = std::clamp(maxYawSpeed * world().deltaTime(), 0.0f, 1.0f);
    oilers.y += (targetYaw() - oilers.y) * t;
    transform().setLocalEulerAngles(oilers);
}

void PlaneDelivery::describe(engine::Type<PlaneDelivery>&) {}

void PlaneDelivery::start() {
    // Works on a copy because setParent changes the child list while the loop runs.
    std::vector<engine::Transform*> children(transform().children().begin(), transform().children().end());
    for (engine::Transform* child : children) child->setParent(transform().parent());
    // Comes last, when the children already belong to the parent and are no longer under the
    // object being destroyed.
    world().destroy(sceneObject());
}

}  // namespace zorbly
