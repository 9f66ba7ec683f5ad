#pragma once
#include <cstdint>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class TextureSource;
}

namespace engine::ui {

/// A corner of what a graphic draws, in the graphic's own rectangle space.
struct UIVertex {
    Vector2 position;
    Color32 colour;
    Vector2 uv;  // v = 0 at the bottom of the picture
};

/// The triangles one graphic draws, with one texture (none for plain colour).
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint16_t> indices;
    const TextureSource* texture = nullptr;

    void clear() {
        vertices.clear();
        indices.clear();
        texture = nullptr;
    }
    /// A quad over `rect`, its picture taken from `uv`.
    void quad(Rect rect, Rect uv, Color32 colour);
    /// A quad from four corners given in order around it.
    void quad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);
    void triangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
};

}  // namespace engine::ui
