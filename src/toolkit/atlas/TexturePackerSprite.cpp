/*
 * Reads a sprite-sheet description in JSON into a list of sprites sorted by name. GetSpriteList
 * first stores the raw pixel rectangle of each frame, then SetToUVScale overwrites it with
 * fractions of the sheet, so that conversion may run only once per sprite.
 */
#include "toolkit/atlas/TexturePackerSprite.hpp"

#include <algorithm>

#include "engine/assets/Asset.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/text/TextCompare.hpp"
#include "math/MathfExtensions.hpp"

namespace Tarnwick {

namespace {
// Lives as long as the program, so member can return a reference to it for an absent name and
// look-ups can be chained without null checks.
const JsonValue none;

const JsonValue& member(const JsonValue& value, std::string_view name) {
    const JsonValue* found = value.kind() == JsonValue::Kind::object ? value.asObject().find(name) : nullptr;
    return found ? *found : none;
}

// Numbers are read as their text, so "12" and 12 are the same.
float number(const JsonValue& value) {
    if (value.kind() == JsonValue::Kind::text) return MathfExtensions::parseFloat(value.asText());
    return static_cast<float>(value.asNumber());
}
}  // namespace

void TexturePackerSprite::SetToUVScale(float w, float h) {
    tiling = {tiling.x / w, tiling.y / h};
    // tiling is already a fraction here, while offset is still in pixels. On a sheet 256 high, a
    // frame with y 32 and h 32 gets 1 - 0.125 - 0.125 = 0.75 as its lower edge.
    offset = {offset.x / w, 1 - offset.y / h - tiling.y};
    uvs = {engine::Vector2{offset.x, offset.y + tiling.y}, engine::Vector2{offset.x, offset.y},
           engine::Vector2{offset.x + tiling.x, offset.y},
           engine::Vector2{offset.x + tiling.x, offset.y + tiling.y}};
}

bool TexturePackerSpriteNameOrder::operator()(const TexturePackerSprite& a,
                                              const TexturePackerSprite& b) const {
    return compareText(a.name, b.name) < 0;
}

std::vector<TexturePackerSprite> TexturePackerSpriteList::GetSpriteList(const engine::TextAsset* sheetInfo) {
    std::vector<TexturePackerSprite> sprites;
    if (!sheetInfo) return sprites;
    // The references taken below point into this value, so it must outlive the loop.
    const JsonValue sheet = GenericsJSONParser::JsonDecode(sheetInfo->text());
    const JsonValue& size = member(member(sheet, "meta"), "size");
    const float w = number(member(size, "w")), h = number(member(size, "h"));
    const JsonValue& frames = member(sheet, "frames");
    if (frames.kind() == JsonValue::Kind::object)
        for (const auto& [key, value] : frames.asObject()) {
            const JsonValue& frame = member(value, "frame");
            TexturePackerSprite sprite;
            sprite.name = key;
            sprite.tiling = {number(member(frame, "w")), number(member(frame, "h"))};
            sprite.offset = {number(member(frame, "x")), number(member(frame, "y"))};
            sprites.push_back(sprite);
        }
    for (TexturePackerSprite& sprite : sprites) sprite.SetToUVScale(w, h);
    // Names that compare equal keep the order in which the frames were read.
    std::stable_sort(sprites.begin(), sprites.end(), TexturePackerSpriteNameOrder{});
    return sprites;
}

}  // namespace Tarnwick
