/*
 * Checks the tidying and fitting of display modes, which is plain arithmetic, and then clears,
 * resolves and reads back a framebuffer on a real graphics context.
 */
#include <gtest/gtest.h>

#include "engine/platform/DisplayModes.hpp"
#include "engine/render/OffscreenWindow.hpp"
#include "engine/render/gles/Device.hpp"
#include "engine/render/gles/Framebuffer.hpp"

using namespace engine;

TEST(DisplayModesTest, TidyingDropsEmptyAndRepeatedModesAndNeverLeavesNone) {
    const auto tidy =
        tidyDisplayModes({{0, 0, 0}, {1280, 720, 60}, {1920, 1080, 60}, {1280, 720, 60}}, {9, 16, 0});
    // The last argument is a fallback, absent here because real modes remain; below it is all that
    // is left.
    EXPECT_EQ(tidy, (std::vector<DisplayMode>{{1920, 1080, 60}, {1280, 720, 60}}));
    EXPECT_EQ(tidyDisplayModes({{0, 0, 0}}, {1024, 768, 0}), (std::vector<DisplayMode>{{1024, 768, 0}}));
}

TEST(DisplayModesTest, PortraitFitsTheUsableAreaAtNineBySixteen) {
    const DisplayMode tall = fitPortrait(1920, 1080);
    // Nine tenths of 1080 is 972, and 972 * 9 / 16 = 546.75 is cut to 546.
    EXPECT_EQ(tall.height, 972);
    EXPECT_EQ(tall.width, 546);
    const DisplayMode narrow = fitPortrait(400, 2000);  // width decides
    // Nine tenths of 400.
    EXPECT_LE(narrow.width, 360);
    EXPECT_NEAR(static_cast<double>(narrow.height) / narrow.width, 16.0 / 9.0, 0.01);
}

TEST(DisplayModesTest, WithNoRealDisplayThereIsStillAMode) {
    rendertest::offscreenWindow();
    const auto modes = listDisplayModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_GT(modes.front().width, 0);
    EXPECT_GT(modes.front().height, 0);
}

TEST(GlesTest, AFramebufferClearedToClearReadsBackTransparentAndResolvesSamples) {
    // Called for its effect: the objects below need a current graphics context.
    rendertest::offscreenWindow();
    for (int samples : {0, 4}) {
        gles::Framebuffer target(8, 8, samples);
        gles::Device device;
        target.bind();
        const float clear[4] = {0, 0, 0, 0};
        device.clear(true, true, clear);
        const float red[4] = {1, 0, 0, 1};
        // Limits the red clear to the left four columns.
        device.setScissor({0, 0, 4, 8});
        device.clear(true, false, red);
        // Lifted before the copies, since a scissor also cuts blits.
        device.setScissor({});
        target.resolve();
        target.blitToScreen(8, 8);
        device.bindScreen(8, 8);
        const auto pixels = device.readPixels({0, 0, 8, 1});
        EXPECT_EQ(pixels[0], 255) << samples;
        EXPECT_EQ(pixels[3], 255) << samples;
        // The alpha of the eighth pixel, outside the red half.
        EXPECT_EQ(pixels[7 * 4 + 3], 0) << samples;
    }
}
