/*
 * Converts colours to and from text, positions and hue-based form, and checks rounding, clamping
 * and error reports on the way. Text conversion goes through whole bytes, so a round trip can lose
 * precision. Tests that expect log entries create the logging world before the calls that write to
 * it.
 */
#include <gtest/gtest.h>

#include "math/colour/ColorExtensions.hpp"
#include "math/colour/HSBColor.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using engine::Color;

TEST(ColorExtensions, TextRoundTripTruncatesToBytes) {
    // 0.5 * 255 is 127.5 and is cut to 127, not rounded. Channels outside 0 to 1 are clamped
    // before writing, as the next check shows.
    EXPECT_EQ(ColorExtensions::ColorToString({1, 0.5f, 0, 1}, ','), "255,127,0,255");
    EXPECT_EQ(ColorExtensions::ColorToString({1.5f, -0.2f, 0, 1}, ';'), "255;0;0;255");
    Color back =
        ColorExtensions::StringToColor(ColorExtensions::ColorToString({0.3f, 0.6f, 0.9f, 1}, ','), ',');
    // Green is the channel that survives: 0.6 is 153 of 255, whereas 0.3 gives 76.5 and loses its
    // half.
    EXPECT_FLOAT_EQ(back.g, 153 / 255.0f);
    // Pieces after the fourth are ignored, while fewer than four reject the whole colour.
    EXPECT_EQ(ColorExtensions::StringToColor("1,2,3,4,5", ','),
              (Color{1 / 255.f, 2 / 255.f, 3 / 255.f, 4 / 255.f}));
    EXPECT_EQ(ColorExtensions::StringToColor(" 255 ,+127,0,255", ','), (Color{1, 127 / 255.f, 0, 1}));
}

TEST(ColorExtensions, BadTextLogsAndKeepsTheOtherChannels) {
    testing_support::LoggedWorld logged;
    EXPECT_EQ(ColorExtensions::StringToColor("255,0,0", ','), Color::clear());
    // A channel that is out of range or unreadable becomes 0 and is logged, and the others are
    // kept.
    EXPECT_EQ(ColorExtensions::StringToColor("300,0,0,255", ','), (Color{0, 0, 0, 1}));
    EXPECT_EQ(ColorExtensions::StringToColor("1.5,,-3,255", ','), (Color{0, 0, 0, 1}));
    EXPECT_EQ(logged.texts(engine::LogKind::error),
              (std::vector<std::string>{"Not enough colour components! [255,0,0]",
                                        "Error decoding red from 300", "Error decoding red from 1.5",
                                        "Error decoding green from ", "Error decoding blue from -3"}));
}

TEST(ColorExtensions, CubesAndPositions) {
    auto cube = ColorExtensions::GetColorCube(2);
    // Steps count down from full: index 0 gives 1 and index 1 gives 1 - 1/2 = 0.5, with the first
    // index for red.
    EXPECT_EQ(cube[1][0][1], (Color{0.5f, 1, 0.5f, 1}));
    EXPECT_TRUE(ColorExtensions::GetColorCube(0).empty());
    EXPECT_TRUE(ColorExtensions::GetColorCube(-3).empty());
    engine::Bounds box = engine::Bounds::fromMinMax({0, 0, 0}, {2, 4, 8});
    // Each axis becomes a fraction of the box: 1/2, 4/4 and 16/8. The blue of 2 shows that
    // positions outside are not clamped.
    EXPECT_EQ(ColorExtensions::GetColorFromPositionInBounds({1, 4, 16}, box), (Color{0.5f, 1, 2, 1}));
    EXPECT_FALSE(ColorExtensions::Approximately(engine::Color32(1, 2, 3, 4), engine::Color32(1, 2, 3, 5)));
}

TEST(HSBColor, HuesOfNamedColours) {
    struct Case {
        Color rgb;
        float h, s, b;
    };
    const Case cases[] = {{{1, 0, 0}, 0, 1, 1},       {{0, 1, 0}, 1 / 3.f, 1, 1},
                          {{0, 0, 1}, 2 / 3.f, 1, 1}, {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
                          {{0, 0, 0}, 0, 0, 0},       {{1, 1, 0}, 1 / 6.f, 1, 1},
                          {{1, 0, 1}, 5 / 6.f, 1, 1}};
    for (const Case& c : cases) {
        HSBColor hsb = HSBColor::FromColor(c.rgb);
        EXPECT_NEAR(hsb.h, c.h, 1e-6);
        EXPECT_FLOAT_EQ(hsb.s, c.s);
        EXPECT_FLOAT_EQ(hsb.b, c.b);
        // Grey and black are left out of the exact round trip, as they have no saturation.
        if (c.s > 0) {
            EXPECT_EQ(hsb.ToColor(), c.rgb);
        }
    }
    // GetHue answers in degrees, unlike the field h, which runs from 0 to 1: (0 - 0.5) * 60 = -30,
    // wrapped to 330.
    EXPECT_FLOAT_EQ(HSBColor::GetHue(1, 0, 0.5f), 330);
    EXPECT_EQ(HSBColor::ToColor({0.5f, 1.f, 1.f, 1.f}), (Color{0, 1, 1}));
    // A hue beyond 1 yields black, and the alpha passes through unclamped.
    EXPECT_EQ(HSBColor::ToColor({1.5f, 1.f, 1.f, 2.f}), (Color{0, 0, 0, 2}));
    EXPECT_EQ((HSBColor{0.5f, 1.f, 1.f, 1.f}).ToString(), "H:0.5 S:1 B:1");
}

TEST(HSBColor, BlendsTakeTheShortWayAndKeepHuesOfBlackAndGrey) {
    HSBColor red = HSBColor::FromColor(Color::red()), blue = HSBColor::FromColor(Color::blue());
    HSBColor fromBlack = HSBColor::Lerp(HSBColor::FromColor(Color::black()), red, 0.5f);
    EXPECT_FLOAT_EQ(fromBlack.h, 0);
    // Black has no saturation of its own, so red's is taken whole; a plain blend would give 0.5
    // and a washed-out colour.
    EXPECT_FLOAT_EQ(fromBlack.s, 1);
    EXPECT_FLOAT_EQ(fromBlack.b, 0.5f);
    // From red at 0, read as 1, down to blue at 2/3 the middle is 5/6, magenta. The long way round
    // would pass through green at 1/3.
    EXPECT_NEAR(HSBColor::Lerp(red, blue, 0.5f).h, 5 / 6.f, 1e-6);
    EXPECT_FLOAT_EQ(HSBColor::Lerp(red, blue, 2).h, blue.h);
    testing_support::LoggedWorld logged;
    HSBColor::Test();
    EXPECT_EQ(logged.texts(engine::LogKind::information).size(), 7u);
}

}  // namespace
}  // namespace Tarnwick
