#include "ui/menus/VideoOptions.hpp"

#include <gtest/gtest.h>

#include "engine/platform/Screen.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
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
    EXPECT_EQ(video.resolutions[video.currResIndex].width, 1600);
    EXPECT_FALSE(apply.interactable);
}

// A window of a shape the list does not hold keeps its size when only vertical sync changes.
TEST_F(VideoOptionsTest, ApplyingAnotherChoiceKeepsAWindowSizeThatIsNotListed) {
    engine::Screen& screen = engine::Screen::current();
    screen.width = 540;
    screen.height = 960;
    video.panelWillMoveIn();
    video.SetVsync(!VideoOptions::savedVSyncSetting());
    EXPECT_TRUE(apply.interactable);
    video.Apply();
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);
    EXPECT_FALSE(apply.interactable);
    video.SetResolution(0);
    video.Apply();
    EXPECT_EQ(screen.width, 1920);
}

// A display no taller than 600 offers nothing; the line names the window instead of standing empty.
TEST_F(VideoOptionsTest, WithNothingToOfferTheLineNamesTheWindow) {
    engine::Screen& screen = engine::Screen::current();
    screen.currentResolution = {900, 600, 60};
    screen.resolutions = {{900, 600, 60}};
    screen.width = 900;
    screen.height = 600;
    auto& label = world.createObject("Resolution").addComponent<engine::ui::Text>();
    video.resolutionText = &label;
    video.panelWillMoveIn();
    EXPECT_TRUE(video.resolutions.empty());
    EXPECT_EQ(label.text, "Resolution is 900*600");
}

TEST_F(VideoOptionsTest, SmoothingAndVerticalSyncAreStored) {
    video.panelWillMoveIn();
    video.SetAntialiasing(2);
    video.SetVsync(false);
    video.Apply();
    EXPECT_EQ(VideoOptions::savedAntialiasingIndex(), 2);
    EXPECT_FALSE(VideoOptions::savedVSyncSetting());
    EXPECT_EQ(engine::Screen::current().antialiasing, 4);
}

}  // namespace
}  // namespace zorbly::testing
