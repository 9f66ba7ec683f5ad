/*
 * Merges the bounds of the renderers found under a transform into one box.
 */
#include "math/vectors/BoundsExtensions.hpp"

#include <vector>

#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Tarnwick {

engine::Bounds BoundsExtensions::BoundsForTransform(const engine::Transform& transform) {
    std::vector<engine::MeshRenderer*> renderers;
    transform.sceneObject().getComponentsInChildren(renderers);
    if (renderers.empty()) return {};
    // Seeding with the first renderer's box, not a default one, keeps the origin from being pulled
    // into the result.
    engine::Bounds box = renderers.front()->bounds();
    for (std::size_t i = 1; i < renderers.size(); ++i) box.encapsulate(renderers[i]->bounds());
    return box;
}

}  // namespace Tarnwick
