/*
 * Keeps scene objects at a fixed viewport position of a camera. FrustrumFollower casts a physics
 * ray and sits on whatever it hits, while FrustrumFollowerAtADistance intersects the ray with a
 * plane at a set depth and needs no collider. Both can follow camera changes through
 * notifications, and both update from their gizmo drawing outside play.
 */
#include "world/followers/FrustrumFollower.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Plane.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;

ENGINE_REGISTER(FrustrumFollower);
ENGINE_REGISTER(FrustrumFollowerAtADistance);

namespace {
engine::Vector3 viewport(engine::Vector2 v, float depth = 0) { return {v.x, v.y, depth}; }
}  // namespace

void FrustrumFollower::describe(engine::Type<FrustrumFollower>& type) {
    type.field<&FrustrumFollower::viewportPosition>("viewportPosition")
        .field<&FrustrumFollower::playerCamera>("playerCamera")
        .field<&FrustrumFollower::playerInputMask>("playerInputMask")
        .operation<&FrustrumFollower::setFrustrumPosition>("setFrustrumPosition")
        .operation<&FrustrumFollower::updateFrustrumPosition>("updateFrustrumPosition");
}

void FrustrumFollower::start() {
    engine::Ref<engine::Object> owner = &sceneObject();
    NotificationServer& hub = NotificationServer::instance();
    hub.addObserver(owner, "CameraPositionWasChanged", [this] { updateFrustrumPosition(); });
    hub.addObserver(owner, "FirstPlayerInputNotification", [this] { updateFrustrumPosition(); });
    // The marker is invisible in play.
    if (auto* renderer = getComponent<engine::MeshRenderer>()) renderer->setEnabled(false);
}

// Waits until the next frame before casting the ray, and skips the move if the follower is gone by
// then.
void FrustrumFollower::updateFrustrumPosition() {
    engine::Ref<FrustrumFollower> self = this;
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [self] {
        if (self) self->setFrustrumPosition();
    });
}

void FrustrumFollower::setFrustrumPosition() {
    if (!playerCamera) return;
    raycastRay = playerCamera->viewportPointToRay(viewport(viewportPosition));
    // Only colliders in playerInputMask within 1000 units count. On a miss the object and theHit
    // keep their last values, though raycastRay is already the new ray.
    auto hit = world().physics().raycast(raycastRay, 1000, playerInputMask);
    if (!hit) return;
    theHit = *hit;
    transform().setPosition(hit->point);
}

void FrustrumFollower::onDrawGizmos() {
    if (!world().isPlaying()) setFrustrumPosition();
}

void FrustrumFollowerAtADistance::describe(engine::Type<FrustrumFollowerAtADistance>& type) {
    type.field<&FrustrumFollowerAtADistance::viewportPosition>("viewportPosition")
        .field<&FrustrumFollowerAtADistance::theCamera>("theCamera")
        .field<&FrustrumFollowerAtADistance::distance>("distance")
        .field<&FrustrumFollowerAtADistance::scaleWithUI>("scaleWithUI")
        .operation<&FrustrumFollowerAtADistance::setFrustrumPosition>("setFrustrumPosition")
        .operation<&FrustrumFollowerAtADistance::updateFrustrumPosition>("updateFrustrumPosition");
}

// scaleWithUI decides only whether the object follows later camera changes; when it is off,
// start() places it once.
void FrustrumFollowerAtADistance::start() {
    setFrustrumPosition();
    if (!scaleWithUI) return;
    NotificationServer::instance().addObserver(engine::Ref<engine::Object>(&sceneObject()),
                                               "CameraPositionWasChanged", [this] { setFrustrumPosition(); });
    setFrustrumPosition();
}

void FrustrumFollowerAtADistance::updateFrustrumPosition() {
    engine::Ref<FrustrumFollowerAtADistance> self = this;
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [self] {
        if (self) self->setFrustrumPosition();
    });
}

void FrustrumFollowerAtADistance::setFrustrumPosition() {
    if (!theCamera) return;
    engine::Camera& camera = *theCamera;
    // Three corners of the view at depth `distance` (bottom right, bottom left, top right) define
    // the plane. Intersecting with it keeps the same depth across the whole view, which a fixed
    // length along the ray would not: under perspective, a ray 60 degrees off the view axis must
    // travel twice as far as a central one.
    engine::Plane plane = engine::Plane::fromPoints(camera.viewportToWorldPoint({1, 0, distance}),
                                                    camera.viewportToWorldPoint({0, 0, distance}),
                                                    camera.viewportToWorldPoint({1, 1, distance}));
    raycastRay = camera.viewportPointToRay(viewport(viewportPosition));
    std::optional<float> along = plane.raycast(raycastRay);
    // A ray that misses the plane or meets it behind its origin leaves the object where it was.
    if (along && *along > 0) transform().setPosition(raycastRay.getPoint(*along));
}

void FrustrumFollowerAtADistance::onDrawGizmos() {
    // A camera rectangle narrower than 0.01 is skipped, so a nearly collapsed view does not move
    // the object while editing.
    if (world().isPlaying() || !theCamera || theCamera->rect.width < 0.01f) return;
    setFrustrumPosition();
}

}  // namespace zorbly
