#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/values/Vector2.hpp"

namespace engine {
class TextAsset;
}

namespace Tarnwick {

/// One frame of a sprite sheet: its tiling and offset for a material and its four corners.
class TexturePackerSprite {
public:
    std::string name;
    engine::Vector2 tiling;
    engine::Vector2 offset;                // the lower-left corner, texture coordinates growing upwards
    std::array<engine::Vector2, 4> uvs{};  // top-left, bottom-left, bottom-right, top-right

    /// Turns the pixel rectangle held in offset (top-left, y downwards) and tiling into texture
    /// coordinates for a sheet of w x h pixels.
    void SetToUVScale(float w, float h);
};

/// Orders sprites by name as people read them.
struct TexturePackerSpriteNameOrder {
    bool operator()(const TexturePackerSprite& a, const TexturePackerSprite& b) const;
};

/// Reads a sprite-sheet description: "meta"/"size" holds the sheet's "w" and "h", and each member of
/// "frames" a "frame" with "x", "y", "w" and "h" in pixels.
class TexturePackerSpriteList {
public:
    /// Sorted by name; empty without an asset.
    static std::vector<TexturePackerSprite> GetSpriteList(const engine::TextAsset* sheetInfo);
};

}  // namespace Tarnwick
