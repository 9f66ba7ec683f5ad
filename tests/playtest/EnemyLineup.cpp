/*
 * Lays out a mesh-only copy of each enemy template in a grid across the camera's view, with the
 * player's own meshes hidden. Showing first clears the last display, then sizes the grid, hides
 * the player and places the copies. The copies' root and the renderers switched off are kept
 * between calls, so that clearing can undo both.
 */
#include "EnemyLineup.hpp"

#include <algorithm>
#include <cmath>

#include "Readability.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Ray.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"

namespace playtest {

namespace {
constexpr float playHeight = 1;  // where actors fly
// The part of the view the grid fills, clear of the head-up display at the top.
constexpr float left = 0.06f, right = 0.94f, bottom = 0.06f, top = 0.84f;
constexpr float cellFill = 0.85f;

// Solves origin.y + t * direction.y = playHeight: from height 11 with direction.y -0.5, t is 20. A
// level ray has no such crossing, so the view must be tilted towards the plane.
engine::Vector3 onPlayPlane(const engine::Camera& camera, float x, float y) {
    const engine::Ray ray = camera.viewportPointToRay({x, y, 0});
    const float t = (playHeight - ray.origin.y) / ray.direction.y;
    return ray.origin + ray.direction * t;
}

/// The copy of one kind's meshes, as they stand under its template, on an object of their own.
engine::SceneObject& copyOf(engine::World& world, const engine::SceneObject& kind) {
    engine::SceneObject& copy = world.createObject(kind.name());
    std::vector<engine::MeshRenderer*> renderers;
    kind.getComponentsInChildren(renderers);
    const engine::Matrix4x4 fromWorld = kind.transform().worldToLocal();
    for (const engine::MeshRenderer* renderer : renderers) {
        if (!renderer->enabled() || !renderer->mesh) continue;
        engine::SceneObject& part = world.createObject(renderer->sceneObject().name());
        part.transform().setParent(&copy.transform());
        // Taken relative to the template's own transform, so where the template stands does not
        // shift the part.
        const engine::Matrix4x4 pose = fromWorld * renderer->transform().localToWorld();
        part.transform().setLocalPosition(pose.multiplyPoint3x4({0, 0, 0}));
        part.transform().setLocalRotation(engine::Quaternion::inverse(kind.transform().rotation()) *
                                          renderer->transform().rotation());
        part.transform().setLocalScale(renderer->transform().lossyScale());
        auto& drawn = part.addComponent<engine::MeshRenderer>();
        drawn.mesh = renderer->mesh;
        drawn.sharedMaterial = renderer->sharedMaterial;
    }
    return copy;
}

// Twice the farthest reach from the copy's origin in x or z, not the box's width, because the
// origin is what sits mid-cell: a box from -1 to 3 counts as 6, not 4. Without meshes the result
// is 0.1.
float footprint(const engine::SceneObject& copy) {
    std::vector<engine::MeshRenderer*> renderers;
    copy.getComponentsInChildren(renderers);
    float size = 0.1f;
    for (const engine::MeshRenderer* renderer : renderers) {
        const engine::Bounds box = renderer->bounds();
        const engine::Vector3 centre = copy.transform().position();
        size = std::max({size, 2 * std::abs(box.max().x - centre.x), 2 * std::abs(box.min().x - centre.x),
                         2 * std::abs(box.max().z - centre.z), 2 * std::abs(box.min().z - centre.z)});
    }
    return size;
}
}  // namespace

void EnemyLineup::show(engine::World& world) {
    clear();
    const zorbly::GameController* game = zorbly::GameController::instance();
    const engine::Camera* camera = game ? game->mainCamera.get() : engine::Camera::main();
    // A game controller without a camera ends here too, as the main camera is asked for only when
    // there is no controller. Nothing is hidden yet at this point.
    if (!camera) return;
    const std::vector<engine::SceneObject*> kinds = enemyTemplates(world);
    const int count = static_cast<int>(kinds.size());
    // Twenty kinds give ceil(sqrt(12)) = 4 columns and 5 rows. With no kinds, the minimum of 1
    // keeps the row division valid.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 0.6f))));
    const int rows = (count + columns - 1) / columns;
    if (game && game->player) {
        std::vector<engine::MeshRenderer*> plane;
        game->player->sceneObject().getComponentsInChildren(plane);
        for (engine::MeshRenderer* renderer : plane)
            if (renderer->enabled()) {
                // Only renderers that were on are noted, so clearing leaves the others off.
                renderer->setEnabled(false);
                hidden_.emplace_back(renderer);
            }
    }
    engine::SceneObject& root = world.createObject("Enemy Lineup");
    root_ = engine::Ref<engine::SceneObject>(&root);
    for (int i = 0; i < count; ++i) {
        const float x =
            left + (right - left) * (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
        const float y =
            top - (top - bottom) * (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows);
        // The cell's width and height are measured on the play plane, and the shorter one limits
        // the copy.
        const float cell =
            std::min((onPlayPlane(*camera, x + 0.5f * (right - left) / static_cast<float>(columns), y) -
                      onPlayPlane(*camera, x - 0.5f * (right - left) / static_cast<float>(columns), y))
                         .magnitude(),
                     (onPlayPlane(*camera, x, y + 0.5f * (top - bottom) / static_cast<float>(rows)) -
                      onPlayPlane(*camera, x, y - 0.5f * (top - bottom) / static_cast<float>(rows)))
                         .magnitude());
        engine::SceneObject& copy = copyOf(world, *kinds[static_cast<std::size_t>(i)]);
        copy.transform().setParent(&root.transform());
        copy.transform().setPosition(onPlayPlane(*camera, x, y));
        const float size = footprint(copy);
        if (size > cell * cellFill) {
            // For a cell of 2 and a footprint of 3.4 the limit is 1.7, so the scale is 0.5.
            // Smaller copies are not enlarged.
            const float shrink = cell * cellFill / size;
            copy.transform().setLocalScale({shrink, shrink, shrink});
        }
    }
}

void EnemyLineup::clear() {
    if (root_) engine::World::current().destroy(*root_);
    root_ = {};
    // A renderer may have been destroyed since it was hidden, hence the test.
    for (const engine::Ref<engine::MeshRenderer>& renderer : hidden_)
        if (renderer) renderer->setEnabled(true);
    hidden_.clear();
}

}  // namespace playtest
