#include "engine/ui/MeshEffects.hpp"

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

// The copies go first, so that they draw under the graphic.
void Shadow::drawCopies(UIMesh& mesh, std::span<const Vector2> offsets) const {
    if (mesh.vertices.empty()) return;
    const std::vector<UIVertex> vertices = std::move(mesh.vertices);
    const std::vector<std::uint16_t> indices = std::move(mesh.indices);
    mesh.vertices.clear();
    mesh.indices.clear();
    const Color32 colour(effectColor);
    auto append = [&](Vector2 offset, bool copy) {
        const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        for (UIVertex v : vertices) {
            if (copy) {
                v.position += offset;
                const auto alpha =
                    useGraphicAlpha ? static_cast<std::uint8_t>(colour.a * v.colour.a / 255) : colour.a;
                v.colour = Color32(colour.r, colour.g, colour.b, alpha);
            }
            mesh.vertices.push_back(v);
        }
        for (std::uint16_t index : indices) mesh.indices.push_back(static_cast<std::uint16_t>(base + index));
    };
    for (Vector2 offset : offsets) append(offset, true);
    append({}, false);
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
