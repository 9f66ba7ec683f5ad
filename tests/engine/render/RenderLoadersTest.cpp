#include "engine/render/RenderLoaders.hpp"

#include <gtest/gtest.h>

#include "engine/assets/ContentFixture.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

namespace engine::contenttest {
namespace {

class RenderLoadersTest : public ContentFixture {
protected:
    RenderLoadersTest() { addRenderLoaders(content()); }
};

// A backdrop card takes its picture flat across its face, and a scrolling picture tiles.
TEST_F(RenderLoadersTest, AModelCanLayAPictureFlatAndAMaterialCanTileIt) {
    write("card.model.jsonc",
          R"({ "parts": [{ "shape": "box", "size": [4, 2, 1], "position": [1, 0, 0] }], "uv": "xy" })");
    write("plain.model.jsonc", R"({ "parts": [{ "shape": "box" }] })");
    write("wrong.model.jsonc", R"({ "parts": [{ "shape": "box" }], "uv": "xw" })");
    write("dots.png", encodePng(Image(2, 2)));
    write("still.material.jsonc", R"({ "texture": "@dots" })");
    write("tiles.material.jsonc", R"({ "texture": "@dots", "repeat": true })");
    const Mesh& card = content().asset<Mesh>("card");
    ASSERT_EQ(card.uv().size(), card.vertices().size());
    for (std::size_t i = 0; i < card.vertices().size(); ++i) {
        EXPECT_FLOAT_EQ(card.uv()[i].x, (card.vertices()[i].x + 1) / 4) << "x from -1 to 3 runs 0 to 1";
        EXPECT_FLOAT_EQ(card.uv()[i].y, (card.vertices()[i].y + 1) / 2);
    }
    EXPECT_TRUE(content().asset<Mesh>("plain").uv().empty());
    EXPECT_THROW(content().asset<Mesh>("wrong"), ContentError);

    EXPECT_FALSE(dynamic_cast<Texture&>(*content().asset<Material>("still").mainTexture).repeat);
    EXPECT_TRUE(dynamic_cast<Texture&>(*content().asset<Material>("tiles").mainTexture).repeat);
}

}  // namespace
}  // namespace engine::contenttest
