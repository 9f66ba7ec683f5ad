#pragma once
#include <span>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Tarnwick {

/// Orders materials by name as people read it; none first.
struct Material_SortByName {
    int operator()(const engine::Material* a, const engine::Material* b) const;
};

/// The shared materials that a set of renderers draws with.
class MaterialExtensions {
public:
    /// Each material once (where it first occurs), sorted by name.
    static std::vector<engine::Material*> GetSortedListOfSharedMaterials(
        std::span<engine::MeshRenderer* const> renderers);
};

}  // namespace Tarnwick
