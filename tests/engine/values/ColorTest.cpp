/*
 * Checks colour construction, conversion to and from hex text, bytes and HSV, and blending.
 * Channels are floats that may lie outside 0 to 1; they are clamped when written as text or bytes.
 * Hex parsing returns an optional, which is empty for text of the wrong shape.
 */
#include "engine/values/Color.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, DefaultIsClearBlack) {
    Color c;
    EXPECT_EQ(c.a, 0);
    EXPECT_EQ(c, Color::clear());
    EXPECT_EQ(Color(1, 0, 0).a, 1) << "a colour given channels is opaque unless told";
}

TEST(Color, HexTextReadsBothLengthsAndRejectsTheRest) {
    EXPECT_EQ(Color::fromHex("#FF8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(Color::fromHex("ff800080"), Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    // The wrong lengths are joined by text that a lenient number parser could let through, such as
    // an inner space or a plus sign.
    for (const char* bad : {"", "#", "#FFF", "#GG0000", "#FF00000", "#FF 000", "#+F0000"}) {
        EXPECT_FALSE(Color::fromHex(bad).has_value()) << bad;
    }
    // 0.5 × 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).toHex(), "FF8000FF");
    EXPECT_EQ(Color(2, -1, 0, 1).toHex(), "FF0000FF") << "channels clamp";
}

TEST(Color, BytesRoundToTheNearestStep) {
    Color32 c(Color(0.5f, 1.5f, -0.5f, 1));
    EXPECT_EQ(c, Color32(128, 255, 0, 255));
    Color back = Color32(51, 102, 153, 204);
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, HsvRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so magenta at 300 degrees is 5/6. Gray has no hue of its
    // own and reports 0, which keeps the round trip defined.
    for (Case c : {Case{Color::red(), 0, 1, 1},
                   {Color::green(), 1.0f / 3, 1, 1},
                   {Color::blue(), 2.0f / 3, 1, 1},
                   {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
                   {Color::magenta(), 5.0f / 6, 1, 1},
                   {Color::gray(), 0, 0, 0.5f}}) {
        float h, s, v;
        c.rgb.toHsv(h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::fromHsv(c.h, c.s, c.v), c.rgb);
    }
    EXPECT_EQ(Color::fromHsv(1.0f, 1, 1), Color::red()) << "hue wraps";
}

TEST(Color, ArithmeticAndBlending) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // The blend factor is clamped, so 4 acts as 1 and does not run past white.
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 4), Color::white());
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 1), Color(0.5f, 0.25f, 1, 1));
    EXPECT_NEAR(Color::white().grayscale(), 1, 1e-6f);
    EXPECT_EQ(Color(0.1f, 0.7f, 0.3f).maxColorComponent(), 0.7f);
}

}  // namespace
}  // namespace engine
