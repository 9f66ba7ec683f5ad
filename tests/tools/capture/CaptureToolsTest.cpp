/*
 * Renders frames into an offscreen window and checks the picture files written by two capture
 * components, one taking a single enlarged shot and one a numbered sequence. Frames are stepped by
 * hand, so delays and frame counts run only as far as a test steps them. Both the desktop and the
 * data folder lie inside a temporary folder.
 */
#include "engine/platform/Platform.hpp"
#include "tools/capture/CaptureTools.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/input/Input.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/OffscreenWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {
namespace {

/// A drawing world whose data folder sits inside a temporary folder, with the desktop there too.
class CaptureToolsTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so temp and world can be used. The
    // desktop is redirected through an environment variable of the whole process, which is why the
    // destructor unsets it.
    CaptureToolsTest() {
        engine::Screen::current().width = 64;
        engine::Screen::current().height = 36;
        rendertest::offscreenWindow();
        world.addSystem(std::make_shared<engine::Renderer>());
        files().createDirectories(temp / "Desktop");
        setenv("XDG_DESKTOP_DIR", (temp / "Desktop").c_str(), 1);
        engine::SceneObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
    }
    ~CaptureToolsTest() override {
        unsetenv("XDG_DESKTOP_DIR");
        // Failures caught inside the world would otherwise pass unnoticed; this makes them fail
        // the test that caused them.
        EXPECT_EQ(world.caughtFailures(), 0);
    }
    engine::FileSystem& files() { return *world.platform().files; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(true);
    }

    // The order of these members matters: the world's platform needs the temporary folder's path,
    // and the scope refers to the world, so they are built in this order and destroyed in reverse.
    engine::TemporaryFolder temp;
    engine::World world{engine::Platform::forTests(temp / "data")};
    engine::World::Scope scope{world};
    engine::Camera* camera = nullptr;
};

TEST(BigScreenshotAntialiasing, GrowsWithTheMultiplier) {
    // Maps 1..16 onto 2..8 and drops the fraction: 3 gives 2 + 2 * 6 / 15 = 2.8, so 2, while 4
    // gives 3.2, so 3.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {8, 4}, {16, 8}};
    for (auto [multiplier, samples] : cases)
        EXPECT_EQ(Tarnwick::MathfExtensions::MapInt(multiplier, 1, 16, 2, 8), samples) << multiplier;
}

TEST_F(CaptureToolsTest, AShotIsSavedToTheDesktopAndThePlayersSettingComesBack) {
    engine::Screen::current().antialiasing = 0;
    auto& shooter = world.createObject("Shooter").addComponent<Tarnwick::BigScreenshot>();
    shooter.rezMultiplier = 2;
    shooter.takeShot();
    EXPECT_EQ(engine::Screen::current().antialiasing, 2);
    frames(10);
    // The setting now reads 2, the first shot's own value. Taking that as the player's would leave
    // 2 behind after the restore, so the 0 must be remembered across both shots.
    shooter.takeShot();  // a second shot before the first restore
    frames(40);
    EXPECT_EQ(engine::Screen::current().antialiasing, 0) << "the player's setting, not the shot's";

    std::vector<std::string> saved = files().list(temp / "Desktop");
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(saved[0].starts_with("PZScreenshot_2x_")) << saved[0];
    std::optional<std::string> png = files().read(temp / "Desktop" + "/" + saved[0]);
    ASSERT_TRUE(png);
    engine::Image picture = engine::decodeImage(*png).value_or(engine::Image{});
    // The 64 by 36 screen times the multiplier of 2.
    EXPECT_EQ(picture.width, 128);
    EXPECT_EQ(picture.height, 72);
}

TEST_F(CaptureToolsTest, ASequenceWritesNumberedFramesAndShowsItsTargetFromTheFifth) {
    // The frame height follows from the aspect: 32 / (16 / 9) = 18.
    camera->setAspect(16.0f / 9.0f);
    engine::SceneObject& target = world.createObject("Hero");
    auto& sequence = world.createObject("Recorder").addComponent<MakePNGSequence>();
    sequence.target = &target;
    sequence.captureWidth = 32;
    sequence.frameCaptureCount = 6;
    frames(1);
    EXPECT_EQ(world.captureFramerate(), 60);
    EXPECT_FALSE(target.isActive());
    frames(12);
    EXPECT_TRUE(target.isActive());
    std::vector<std::string> written = files().list(sequence.folder());
    ASSERT_EQ(written.size(), 7u) << "frames 0 to 6";
    // The eight padded digits make the order of names the order of frames.
    EXPECT_EQ(written.front(), "Hero00000000.png");
    EXPECT_EQ(written.back(), "Hero00000006.png");
    engine::Image frame = engine::decodeImage(files().read(sequence.folder() + written.back()).value_or(""))
                              .value_or(engine::Image{});
    EXPECT_EQ(frame.width, 32);
    EXPECT_EQ(frame.height, 18);
    // The folder keeps its ".." unresolved, so the expected text must be spelled the same way; it
    // lies beside the data folder, not in it.
    EXPECT_TRUE(sequence.folder().starts_with(temp / "data/../captures/"));
}

}  // namespace
}  // namespace zorbly
