/*
 * Feeds a small sheet description to the sprite list and checks order, tiling, offset and corner
 * coordinates. Pixel rectangles count y down from the top, while texture coordinates count it up
 * from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/assets/Asset.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/atlas/TexturePackerSprite.hpp"

namespace Tarnwick {
namespace {

class AtlasTest : public testing_support::WorldFixture {};

TEST_F(AtlasTest, FramesBecomeSortedTextureRectangles) {
    auto sheet = std::make_unique<engine::TextAsset>();
    // Coin gives its numbers as strings and comes second; both forms must parse, and sorting puts
    // it first.
    sheet->setText(R"({ "frames": {
        "ship": { "frame": { "x": 64, "y": 0, "w": 64, "h": 32 }, "rotated": false },
        "Coin": { "frame": { "x": "0", "y": "32", "w": "32", "h": "32" } } },
        "meta": { "size": { "w": 128, "h": 64 } } })");
    const auto sprites = TexturePackerSpriteList::GetSpriteList(sheet.get());
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "Coin");
    EXPECT_EQ(sprites[0].tiling, (engine::Vector2{0.25f, 0.5f}));
    EXPECT_EQ(sprites[0].offset, (engine::Vector2{0, 0}));  // the lower left quarter
    const TexturePackerSprite& ship = sprites[1];
    // 64 / 128 across; up, 1 - (0 + 32) / 64, both 0.5.
    EXPECT_EQ(ship.offset, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(ship.uvs[0], (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(ship.uvs[2], (engine::Vector2{1, 0.5f}));
    EXPECT_TRUE(TexturePackerSpriteList::GetSpriteList(nullptr).empty());
}

}  // namespace
}  // namespace Tarnwick
