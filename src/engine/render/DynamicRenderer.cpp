/*
 * Appends quads to a triangle list as indexed triangles, and registers the fields that dynamic
 * renderers have in common.
 */
#include "engine/render/DynamicRenderer.hpp"

#include "engine/render/Material.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

void TriangleList::quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    // Taken before the insert, so the indices are offset past earlier corners: with 4 vertices
    // present, the new triangles are 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DynamicRenderer::describe(Type<DynamicRenderer>& type) {
    type.field<&DynamicRenderer::sharedMaterial>("material")
        .field<&DynamicRenderer::sortingOrder>("sortingOrder");
}

ENGINE_REGISTER(DynamicRenderer);

}  // namespace engine
