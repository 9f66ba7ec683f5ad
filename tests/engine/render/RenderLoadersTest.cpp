/*
 * Writes small model, picture and material files, then loads them by name through the content
 * store to check what the render loaders make of them. It covers picture mapping and tiling,
 * faults reported at load, and data that is held only once something reads it.
 */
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
    // The loaders must be registered before a test asks for its first asset.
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
    // The box is 4 wide around x = 1 and 2 high around y = 0, so a vertex at x = 3 gets (3 + 1) /
    // 4 = 1 and one at y = -1 gets 0.
    for (std::size_t i = 0; i < card.vertices().size(); ++i) {
        EXPECT_FLOAT_EQ(card.uv()[i].x, (card.vertices()[i].x + 1) / 4) << "x from -1 to 3 runs 0 to 1";
        EXPECT_FLOAT_EQ(card.uv()[i].y, (card.vertices()[i].y + 1) / 2);
    }
    EXPECT_TRUE(content().asset<Mesh>("plain").uv().empty());
    // The unknown axis pair is refused when the asset is asked for, not when the file is written.
    EXPECT_THROW(content().asset<Mesh>("wrong"), ContentError);

    // A cast to a reference throws if the main texture is of another type, so a wrong type fails
    // the test too.
    EXPECT_FALSE(dynamic_cast<Texture&>(*content().asset<Material>("still").mainTexture).repeat);
    EXPECT_TRUE(dynamic_cast<Texture&>(*content().asset<Material>("tiles").mainTexture).repeat);
}

// Models and pictures are made at load for their size (and their faults), then hold no lists or
// pixels until they are read or drawn: most of them are never shown in a session.
TEST_F(RenderLoadersTest, ModelsAndPicturesHoldTheirDataOnlyWhenRead) {
    write("crate.model.jsonc", R"({ "parts": [{ "shape": "box", "size": [2, 1, 1] }] })");
    Image dots(3, 2);
    // The last pixel of a 3 by 2 picture, made opaque red, would show up swapped sides or a lost
    // row.
    dots.pixel(2, 1)[0] = dots.pixel(2, 1)[3] = 255;
    write("dots.png", encodePng(dots));
    write("broken.png", "not a picture");
    const Mesh& crate = content().asset<Mesh>("crate");
    // The order matters: bounds and index count are answered without the lists, while triangles()
    // below brings them back.
    EXPECT_FALSE(crate.holdsLists());
    EXPECT_EQ(crate.bounds().size().x, 2);
    EXPECT_EQ(crate.indexCount(), 36u);
    EXPECT_EQ(crate.triangles().size(), 36u);
    // Four corners for each of the six faces, not eight shared ones, since flat faces need normals
    // of their own. Two triangles a face give the 36 indices.
    EXPECT_EQ(crate.vertices().size(), 24u);
    EXPECT_TRUE(crate.holdsLists());

    const auto& picture = content().asset<Texture>("dots");
    EXPECT_FALSE(picture.holdsPixels());
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    // Reading a pixel is what makes the texture hold its pixels, so the check before it has to
    // come first.
    EXPECT_EQ(Color32(picture.getPixel(2, 1)), Color32(Color::red()));
    EXPECT_TRUE(picture.holdsPixels());
    EXPECT_THROW(content().asset<Texture>("broken"), ContentError) << "still reported at load";
}

}  // namespace
}  // namespace engine::contenttest
