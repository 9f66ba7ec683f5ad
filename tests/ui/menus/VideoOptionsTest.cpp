/*
 * Runs the video options panel against a made-up display and checks which sizes it offers, what it
 * shows and what applying changes. panelWillMoveIn() takes in the window and the display and
 * builds the list, the Set calls record a choice, and Apply() carries it to the screen and the
 * saved settings. The current screen is shared between test and panel, so the window's size must
 * be set before the panel moves in.
 */
#include "ui/menus/VideoOptions.hpp"

#include <gtest/gtest.h>

#include "engine/platform/Screen.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "ui/PanelFixture.hpp"

namespace zorbly::testing {
namespace {

class VideoOptionsTest : public PanelFixture {
protected:
    VideoOptions& video = world.createObject("VideoOptions").addComponent<VideoOptions>();
    engine::ui::Button& vsyncOn = world.createObject("VSyncOn").addComponent<engine::ui::Button>();
    engine::ui::Button& vsyncOff = world.createObject("VSyncOff").addComponent<engine::ui::Button>();
    engine::ui::Button& apply = world.createObject("Apply").addComponent<engine::ui::Button>();

    VideoOptionsTest() {
        engine::Screen& screen = engine::Screen::current();
        screen.currentResolution = {1920, 1080, 60};
        // Three of the five sizes have the display's 16:9 shape: 1920 by 1080, 1600 by 900 and
        // 1280 by 720. The other two are narrower and must be left out.
        screen.resolutions = {
            {1920, 1080, 60}, {1600, 900, 60}, {1280, 1024, 60}, {1280, 720, 60}, {800, 600, 60}};
        video.vSyncTurnOnButton = &vsyncOn;
        video.vSyncTurnOffButton = &vsyncOff;
        video.applyButton = &apply;
    }
};

TEST_F(VideoOptionsTest, OnlyResolutionsOfTheDisplaysShapeAreOffered) {
    engine::Screen::current().width = 1600;
    engine::Screen::current().height = 900;
    video.panelWillMoveIn();
    ASSERT_EQ(video.resolutions.size(), 3u);
    // The index points at the window's own size, so there is nothing to apply yet.
    EXPECT_EQ(video.resolutions[video.currResIndex].width, 1600);
    EXPECT_FALSE(apply.interactable);
}

// A window of a size the display does not list (a tall one on a wide desktop) is what the panel
// shows and offers among the display's sizes; applying another choice keeps it.
TEST_F(VideoOptionsTest, AWindowOfAnUnlistedSizeIsShownAndKeptUntilAnotherIsChosen) {
    engine::Screen& screen = engine::Screen::current();
    auto& label = world.createObject("Resolution").addComponent<engine::ui::Text>();
    video.resolutionText = &label;
    // An upright 540 by 960 window joins the three wide sizes and makes four. So does 1280 by
    // 1024, which the display lists but in another shape. A window of 1600 by 900 is already among
    // the three. On the 900 by 600 display no listed size has the 3:2 shape, so the window's own
    // is the only one.
    const struct {
        int width, height;
        std::size_t offered;
    } windows[] = {{540, 960, 4}, {1280, 1024, 4}, {1600, 900, 3}, {900, 600, 1}};
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        if (window.height == 600) screen.currentResolution = {900, 600, 60};  // a display no taller than 600
        screen.width = window.width;
        screen.height = window.height;
        video.panelWillMoveIn();
        EXPECT_EQ(label.text,
                  "Resolution is " + std::to_string(window.width) + "*" + std::to_string(window.height));
        EXPECT_EQ(video.resolutions.size(), window.offered);
        EXPECT_FALSE(apply.interactable);
        // Flipping whatever is saved makes a real change in every round, though the round before
        // has already stored its own value.
        video.SetVsync(!VideoOptions::savedVSyncSetting());
        EXPECT_TRUE(apply.interactable);
        video.Apply();
        EXPECT_EQ(screen.width, window.width);
        EXPECT_EQ(screen.height, window.height);
        EXPECT_FALSE(apply.interactable);
    }
    // The last round left a smaller display behind, so the wide one is put back first.
    screen.currentResolution = {1920, 1080, 60};
    screen.width = 540;
    screen.height = 960;
    video.panelWillMoveIn();
    // Entry 0 is still the display's first size although the window has joined the list.
    video.SetResolution(0);
    EXPECT_EQ(label.text, "Resolution is 1920*1080");
    video.Apply();
    EXPECT_EQ(screen.width, 1920);
}

// The list grows as the window joins it, on a fresh panel: the window's place is counted in the
// list it joined, whichever way the new list lies from the old one in memory.
TEST_F(VideoOptionsTest, TheSliderStartsOnAWindowThatJoinsAOneSizeList) {
    engine::Screen& screen = engine::Screen::current();
    // In a list of one size the lower goes first: a window 1280 high on a display 960 high lands
    // at 1, the reverse at 0. Both heights divide by 16, so the widths come out as exactly 540 and
    // 720 and the shapes match without rounding.
    const struct {
        int display, window;  // heights of 9:16 sizes
        int place;
    } cases[] = {{960, 1280, 1}, {1280, 960, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window) + " high on a display " + std::to_string(c.display) + " high");
        screen.currentResolution = {c.display * 9 / 16, c.display, 60};
        screen.resolutions = {screen.currentResolution};
        screen.width = c.window * 9 / 16;
        screen.height = c.window;
        auto& panel = world.createObject("Video").addComponent<VideoOptions>();
        auto& slider = world.createObject("Slider").addComponent<engine::ui::Slider>();
        slider.wholeNumbers = true;
        panel.resSlider = &slider;
        panel.panelWillMoveIn();
        ASSERT_EQ(panel.resolutions.size(), 2u);
        EXPECT_EQ(panel.currResIndex, c.place);
        // The slider has to stand on the same place as the index, or it would show another size
        // than the window's.
        EXPECT_EQ(slider.value(), static_cast<float>(c.place));
        EXPECT_EQ(panel.resolutions[c.place].height, c.window);
    }
}

TEST_F(VideoOptionsTest, SmoothingAndVerticalSyncAreStored) {
    video.panelWillMoveIn();
    video.SetAntialiasing(2);
    video.SetVsync(false);
    video.Apply();
    EXPECT_EQ(VideoOptions::savedAntialiasingIndex(), 2);
    EXPECT_FALSE(VideoOptions::savedVSyncSetting());
    // The saved setting is the position in the list of choices, 2, while the screen receives the
    // value it stands for, 4.
    EXPECT_EQ(engine::Screen::current().antialiasing, 4);
}

}  // namespace
}  // namespace zorbly::testing
