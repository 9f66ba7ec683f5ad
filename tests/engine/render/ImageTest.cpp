/*
 * Round-trips small pictures through PNG and JPEG, feeds the decoder damaged data, and checks
 * flipping and shrinking against texels known in advance.
 */
#include "engine/render/Image.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Image;

namespace {
// Red fills the left half and green row 0, so a swap of sides or rows shows. Column 3 is
// transparent but keeps its blue of 40.
Image quarters() {
    Image image(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = x < 2 ? 255 : 0;
            p[1] = y == 0 ? 255 : 0;
            p[2] = 40;
            p[3] = x == 3 ? 0 : 255;
        }
    return image;
}
}  // namespace

TEST(ImageTest, PngKeepsEveryTexelAndAlpha) {
    const Image original = quarters();
    const auto decoded = engine::decodeImage(engine::encodePng(original));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 4);
    // Colour under zero alpha must survive too.
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(ImageTest, JpegComesBackCloseAndOpaque) {
    Image flat(16, 16);
    for (std::size_t i = 0; i < flat.rgba.size(); i += 4) flat.rgba[i] = 200, flat.rgba[i + 3] = 255;
    const auto decoded = engine::decodeImage(engine::encodeJpeg(flat, 95));
    ASSERT_TRUE(decoded);
    // JPEG is lossy, hence the tolerance; it has no alpha, so that comes back as 255.
    EXPECT_NEAR(decoded->pixel(8, 8)[0], 200, 6);
    EXPECT_EQ(decoded->pixel(8, 8)[3], 255);
}

TEST(ImageTest, DamagedBytesAreRefused) {
    EXPECT_FALSE(engine::decodeImage("not a picture"));
    const std::string png = engine::encodePng(quarters());
    // Twenty bytes keep the PNG signature but break off inside the header chunk.
    EXPECT_FALSE(engine::decodeImage(png.substr(0, 20)));
}

TEST(ImageTest, FlippingAndShrinking) {
    Image image = quarters();
    image.flipRows();
    // The green row was row 0 before the flip.
    EXPECT_EQ(image.pixel(0, 1)[1], 255);
    const Image half = quarters().resized(2, 1);
    EXPECT_EQ(half.pixel(0, 0)[0], 255);
    EXPECT_EQ(half.pixel(1, 0)[0], 0);
    // (255 + 0) / 2, rounded down.
    EXPECT_EQ(half.pixel(0, 0)[1], 127);  // the two rows averaged
}
