#include "engine/ui/MeshEffects.hpp"

#include <algorithm>

#include "engine/scene/Type.hpp"
#include "engine/ui/UIMesh.hpp"

namespace engine::ui {

ENGINE_REGISTER(Shadow);
ENGINE_REGISTER(Outline);

void Shadow::describe(Type<Shadow>& type) {
    type.field<&Shadow::effectColor>("effectColor")
        .field<&Shadow::effectDistance>("effectDistance")
        .field<&Shadow::useGraphicAlpha>("useGraphicAlpha");
}

void Outline::describe(Type<Outline>&) {}

// The copies go first, so that they draw under the graphic. The mesh grows in place, keeping
// the memory it holds from the frames before.
void Shadow::drawCopies(UIMesh& mesh, std::span<const Vector2> offsets) const {
    if (mesh.vertices.empty() || offsets.empty()) return;
    const std::size_t vertexCount = mesh.vertices.size();
    const std::size_t indexCount = mesh.indices.size();
    const std::size_t copies = offsets.size();
    mesh.vertices.resize(vertexCount * (copies + 1));
    mesh.indices.resize(indexCount * (copies + 1));
    // The graphic itself moves to the last block, which does not overlap the first; the copies are
    // made from it there.
    UIVertex* const graphicVertices = mesh.vertices.data() + vertexCount * copies;
    std::uint16_t* const graphicIndices = mesh.indices.data() + indexCount * copies;
    std::copy_n(mesh.vertices.data(), vertexCount, graphicVertices);
    std::copy_n(mesh.indices.data(), indexCount, graphicIndices);
    const Color32 colour(effectColor);
    auto place = [&](std::size_t block, Vector2 offset, bool copy) {
        const auto base = static_cast<std::uint16_t>(block * vertexCount);
        for (std::size_t i = 0; i < vertexCount; ++i) {
            UIVertex v = graphicVertices[i];
            if (copy) {
                v.position += offset;
                const auto alpha =
                    useGraphicAlpha ? static_cast<std::uint8_t>(colour.a * v.colour.a / 255) : colour.a;
                v.colour = Color32(colour.r, colour.g, colour.b, alpha);
            }
            mesh.vertices[block * vertexCount + i] = v;
        }
        for (std::size_t i = 0; i < indexCount; ++i)
            mesh.indices[block * indexCount + i] = static_cast<std::uint16_t>(base + graphicIndices[i]);
    };
    for (std::size_t block = 0; block < copies; ++block) place(block, offsets[block], true);
    place(copies, {}, false);
}

void Shadow::modify(UIMesh& mesh) const {
    const Vector2 offsets[] = {effectDistance};
    drawCopies(mesh, offsets);
}

void Outline::modify(UIMesh& mesh) const {
    const Vector2 d = effectDistance;
    const Vector2 offsets[] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
    drawCopies(mesh, offsets);
}

}  // namespace engine::ui
