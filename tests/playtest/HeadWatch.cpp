/*
 * Waits for the player to turn dead, then for a limited number of observe calls projects the
 * bounds of the head's meshes through the main camera and keeps the greatest height. That maximum
 * is never reset, so it spans deaths.
 */
#include "HeadWatch.hpp"

#include <algorithm>
#include <array>

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Bounds.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"

namespace playtest {

namespace {

/// The share of the view's height that `bounds` covers; 1 or more when a corner is at or behind
/// the near plane.
float heightInView(const engine::Camera& camera, const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min();
    const engine::Vector3 hi = bounds.max();
    float top = -1e9f;
    float bottom = 1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 at{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                 (corner & 4) ? hi.z : lo.z};
        const engine::Vector3 seen = camera.worldToViewportPoint(at);
        // At the first corner top - bottom is still -2e9; the max turns that into 1.
        if (seen.z <= camera.nearClipPlane) return std::max(1.0f, top - bottom);
        top = std::max(top, seen.y);
        bottom = std::min(bottom, seen.y);
    }
    // Not clipped to the view: corners from 0.4 to 1.6 give 1.2.
    return top - bottom;
}

}  // namespace

void HeadWatch::observe(engine::World& world) {
    auto* game = world.findObjectOfType<zorbly::GameController>();
    const zorbly::PlayerController* player = game && game->hasBooted ? game->player.get() : nullptr;
    if (!player) return;
    const bool dead = player->isDead;
    // Only the change to dead starts the count, and this same call uses the first of the 90.
    if (dead && !wasDead_) watching_ = flightFrames;
    wasDead_ = dead;
    if (watching_ <= 0) return;
    // Counted before the head is looked up, so calls without an active head use up the window too.
    --watching_;
    const engine::Camera* camera = game->mainCamera.get();
    engine::SceneObject* head = player->headMount.get();
    if (!camera || !head || !head->isActiveInHierarchy()) return;
    meshes_.clear();
    head->getComponentsInChildren(meshes_);
    for (const engine::MeshRenderer* mesh : meshes_)
        if (mesh->isActiveAndEnabled()) most_ = std::max(most_, heightInView(*camera, mesh->bounds()));
}

}  // namespace playtest
