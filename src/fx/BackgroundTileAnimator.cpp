/*
 * Scrolls a picture by adding speed times frame time to an offset and writing it, with the tiling,
 * to the renderer's material. Placement is a separate path: it looks up a camera, works out how
 * large its view is at a chosen distance, and moves, turns and scales the quad to match. That path
 * runs only when asked, so a camera that changes afterwards needs another call.
 */
#include "fx/BackgroundTileAnimator.hpp"

#include <cmath>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

ENGINE_REGISTER(zorbly::BackgroundTileAnimator);

namespace zorbly {

namespace {
// Offsets wrap into [0, 1), so a long run never loses the picture to float precision.
float wrapped(float value) { return value - std::floor(value); }
}  // namespace

void BackgroundTileAnimator::describe(engine::Type<BackgroundTileAnimator>& type) {
    type.field<&BackgroundTileAnimator::ySpeed>("ySpeed")
        .field<&BackgroundTileAnimator::xSpeed>("xSpeed")
        .field<&BackgroundTileAnimator::tiling>("tiling")
        .field<&BackgroundTileAnimator::fitCamera>("fitCamera")
        .field<&BackgroundTileAnimator::farPlaneShare>("farPlaneShare")
        .operation<&BackgroundTileAnimator::placeAndSize>("placeAndSize");
}

void BackgroundTileAnimator::start() { apply(); }

void BackgroundTileAnimator::update() {
    const float step = world().deltaTime();
    // Taking the floor makes both directions wrap: 0.95 + 0.1 becomes 0.05, and 0.02 - 0.05
    // becomes 0.97.
    offset_ = {wrapped(offset_.x + xSpeed * step), wrapped(offset_.y + ySpeed * step)};
    apply();
}

void BackgroundTileAnimator::apply() {
    if (auto* renderer = getComponent<engine::MeshRenderer>())
        renderer->material().setVector("_MainTex_ST", {tiling.x, tiling.y, offset_.x, offset_.y});
}

engine::Camera* BackgroundTileAnimator::camera() {
    if (fitCamera) return fitCamera.get();
    // The search starts at the parent, so a camera on this same object is not considered.
    for (engine::Transform* up = transform().parent(); up; up = up->parent())
        if (auto* found = up->sceneObject().getComponent<engine::Camera>()) return found;
    return nullptr;
}

void BackgroundTileAnimator::fitAllIn(engine::SceneObject& root) {
    std::vector<BackgroundTileAnimator*> tiles;
    root.getComponentsInChildren(tiles);
    for (BackgroundTileAnimator* tile : tiles) tile->placeAndSize();
}

void BackgroundTileAnimator::placeAndSize() {
    engine::Camera* view = camera();
    if (!view) return;
    const engine::Transform& eye = view->sceneObject().transform();
    const float distance = view->farClipPlane * farPlaneShare;
    // Dividing by 360 rather than 180 gives half the view angle in radians: 60 degrees at a
    // distance of 100 gives 2 * 100 * tan(30°), about 115.5 units high. An orthographic view has
    // the same height at every distance.
    const float height = view->orthographic ? view->orthographicSize * 2
                                            : 2 * distance * std::tan(view->fieldOfView * 3.14159265f / 360);
    transform().setPosition(eye.position() + eye.forward() * distance);
    transform().setRotation(eye.rotation());
    transform().setLocalScale({height * view->aspect(), height, 1});
}

}  // namespace zorbly
