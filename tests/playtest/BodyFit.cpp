/*
 * Compares the volume that an enemy rams the player with to the box around its drawn meshes, seen
 * from above, and writes a line for each part that stands out too far. The drawn box is built once
 * per kind from all its renderers, and each enemy collider below the kind is then held against it.
 * The overload for a world runs the same check over each enemy template and joins the lines.
 */
#include "BodyFit.hpp"

#include <fmt/format.h>

#include <optional>

#include "Readability.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "world/enemies/EnemyCollider.hpp"

namespace playtest {

namespace {
// What the camera sees of a kind as it flies at the player: its geometry faces down the screen,
// half a turn from how its model is made, while its body stays as it is.
std::optional<engine::Bounds> drawnOutline(const engine::SceneObject& kind) {
    // Gives nothing when no enabled renderer has a mesh, which the caller reports as a fault of
    // its own.
    std::vector<engine::MeshRenderer*> renderers;
    kind.getComponentsInChildren(renderers);
    std::optional<engine::Bounds> drawn;
    for (const engine::MeshRenderer* renderer : renderers) {
        if (!renderer->enabled() || !renderer->mesh) continue;
        engine::Bounds box = renderer->bounds();
        const engine::Vector3 pivot = kind.transform().position();
        // Half a turn about the vertical line through the pivot mirrors x and z and keeps the size
        // of the box, so moving the centre is enough. With the pivot at x 1, a centre at x 3 goes
        // to -1.
        box.center = {2 * pivot.x - box.center.x, box.center.y, 2 * pivot.z - box.center.z};
        if (drawn)
            drawn->encapsulate(box);
        else
            drawn = box;
    }
    return drawn;
}
}  // namespace

std::vector<std::string> bodyFitFaults(const engine::SceneObject& kind) {
    std::vector<std::string> faults;
    const std::optional<engine::Bounds> drawn = drawnOutline(kind);
    std::vector<zorbly::EnemyCollider*> bodies;
    kind.getComponentsInChildren(bodies);
    for (const zorbly::EnemyCollider* body : bodies) {
        const auto* volume = body->sceneObject().getComponent<engine::Collider>();
        // An enemy collider without a volume on its own object has nothing to compare.
        if (!volume) continue;
        const std::string part =
            &body->sceneObject() == &kind ? kind.name() : kind.name() + "/" + body->sceneObject().name();
        if (!drawn) {
            faults.push_back(part + ": rams the player but nothing of it is drawn");
            continue;
        }
        const engine::Bounds box = volume->bounds();
        // Each figure is how far the body passes the drawn edge, and is negative when it lies
        // inside. A body from x -0.75 against a drawing from -0.5 gives 0.25 on the left, which is
        // over the margin of 0.1. Height is left out.
        const struct {
            const char* side;
            float out;
        } sides[] = {{"left", drawn->min().x - box.min().x},
                     {"right", box.max().x - drawn->max().x},
                     {"side towards the player", drawn->min().z - box.min().z},
                     {"far side", box.max().z - drawn->max().z}};
        std::string past;
        for (const auto& side : sides)
            if (side.out > bodyMargin)
                past += fmt::format("{}{:.2f} on the {}", past.empty() ? "" : ", ", side.out, side.side);
        if (!past.empty())
            faults.push_back(
                fmt::format("{}: its body ({:.2f} x {:.2f}) stands out of its model ({:.2f} x {:.2f}) by {}",
                            part, box.size().x, box.size().z, drawn->size().x, drawn->size().z, past));
    }
    return faults;
}

std::vector<std::string> bodyFitFaults(engine::World& world) {
    std::vector<std::string> faults;
    for (const engine::SceneObject* kind : enemyTemplates(world))
        for (std::string& fault : bodyFitFaults(*kind)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace playtest
