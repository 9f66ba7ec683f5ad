/*
 * Appends quads and triangles to the mesh's shared vertex and index lists, so several shapes can
 * build up in one mesh.
 */
#include "engine/ui/UIMesh.hpp"

namespace engine::ui {

void UIMesh::quad(Rect rect, Rect uv, Color32 colour) {
    quad({{rect.xMin(), rect.yMin()}, colour, {uv.xMin(), uv.yMin()}},
         {{rect.xMin(), rect.yMax()}, colour, {uv.xMin(), uv.yMax()}},
         {{rect.xMax(), rect.yMax()}, colour, {uv.xMax(), uv.yMax()}},
         {{rect.xMax(), rect.yMin()}, colour, {uv.xMax(), uv.yMin()}});
}

void UIMesh::quad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    // Taken before the insertion, so it is the index of the new shape's first corner. Indices are
    // 16 bits wide, which limits a mesh to 65536 addressable vertices.
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles, a b c and a c d, share the diagonal from a to c.
    indices.insert(indices.end(),
                   {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
                    static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
}

void UIMesh::triangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(),
                   {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2)});
}

}  // namespace engine::ui
