/*
 * Collects the distinct materials of a set of renderers and sorts them by name, absent ones first.
 */
#include "foundation/extensions/MaterialExtensions.hpp"

#include <algorithm>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "foundation/text/TextCompare.hpp"

namespace Tarnwick {

int Material_SortByName::operator()(const engine::Material* a, const engine::Material* b) const {
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    return compareText(a->name(), b->name());
}

std::vector<engine::Material*> MaterialExtensions::GetSortedListOfSharedMaterials(
    std::span<engine::MeshRenderer* const> renderers) {
    std::vector<engine::Material*> materials;
    for (engine::MeshRenderer* renderer : renderers) {
        engine::Material* material = renderer->sharedMaterial.get();
        // Duplicates are found by pointer, so two different materials of the same name both stay,
        // and a null material is kept once.
        if (std::find(materials.begin(), materials.end(), material) == materials.end())
            materials.push_back(material);
    }
    // Stable, so materials of equal name keep the order in which the renderers brought them.
    std::stable_sort(materials.begin(), materials.end(),
                     [](auto* a, auto* b) { return Material_SortByName{}(a, b) < 0; });
    return materials;
}

}  // namespace Tarnwick
