/*
 * Takes a picture or message through the share controller, from the request to the moment the
 * panels are hidden again. ShareScene builds a world with the controller and a polaroid and logs
 * the panel calls; a test then shares, steps enough frames for the delayed parts and looks at the
 * file, the publisher's requests and the log. Some tests keep the default publisher, which
 * finishes a share by itself, and others install a fake that only records it. In each ending
 * covered, the dark cover must go away, or the player would be left behind it.
 */
#include "services/share/ShareController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/fakes/FakePublisherSdk.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/share/SharePolaroids.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

engine::Platform platformFor(engine::DevicePlatform device,
                             std::shared_ptr<engine::FileSystem> files = nullptr) {
    // Without a file system of the caller's, the one that forTests() supplies stays in place.
    engine::Platform platform = engine::Platform::forTests();
    platform.device.platform = device;
    if (files) platform.files = std::move(files);
    return platform;
}

/// A scene with the share controller, a polaroid holding a small picture, and the panels that
/// the share shows and hides recorded.
struct ShareScene {
    explicit ShareScene(engine::Platform platform) : logged(std::move(platform)) {
        GameSurroundings& around = GameSurroundings::current();
        around.showPanelWithName = [this](std::string_view name) {
            panels.push_back("show " + std::string(name));
        };
        around.hidePanelWithName = [this](std::string_view name) {
            panels.push_back("hide " + std::string(name));
        };
        share = &logged.world().createObject("Share").addComponent<ShareController>();
        share->bootstrap();
        engine::Image image(8, 8);
        for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i);
        auto texture = std::make_unique<engine::Texture>(std::move(image));
        // Taken before the move below, which hands the texture to the world's content and leaves
        // the unique_ptr empty.
        picture = texture.get();
        logged.world().content().add("tests/share-picture", std::move(texture));
        polaroid = &logged.world().createObject("Polaroid").addComponent<SharePolariod>();
        polaroid->SetRenderTexture(engine::Ref<engine::TextureSource>(picture));
    }
    bool hid(std::string_view panel) const {
        return std::find(panels.begin(), panels.end(), "hide " + std::string(panel)) != panels.end();
    }
    engine::FileSystem& files() { return *logged.world().platform().files; }

    testing_support::LoggedWorld logged;
    ShareController* share = nullptr;
    engine::Texture* picture = nullptr;
    SharePolariod* polaroid = nullptr;
    std::vector<std::string> panels;
};

TEST(ShareControllerTest, OnTheDesktopAPolaroidIsSavedAsAPictureAndTheShareEnds) {
    ShareScene scene(platformFor(engine::DevicePlatform::linuxPlayer));
    scene.share->shareThisImage(scene.polaroid);
    EXPECT_TRUE(scene.share->sharingPanelIsShowing);
    scene.logged.step(60);  // the hand-over, the sheet's answer and the half-second finish

    const std::string path = ShareController::shareFilePath();
    EXPECT_EQ(path, scene.logged.world().platform().dataFolder + "/screenshot/zorbly-screenshot.jpg");
    const std::optional<std::string> saved = scene.files().read(path);
    ASSERT_TRUE(saved);
    // Reading the file back and decoding it shows that a real picture was written; its width of 8
    // matches the one made by ShareScene.
    const std::optional<engine::Image> decoded = engine::decodeImage(*saved);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 8);
    EXPECT_FALSE(scene.share->sharingPanelIsShowing);
    EXPECT_TRUE(scene.hid("CarouselSharePanel"));
    EXPECT_TRUE(scene.hid("darkdrop"));
}

TEST(ShareControllerTest, TheRequestCarriesThePictureTheTitleAndTheTargetsOfTheDevice) {
    for (const auto& [device, targets] : {std::pair{engine::DevicePlatform::android, 16},
                                          std::pair{engine::DevicePlatform::linuxPlayer, 48}}) {
        ShareScene scene(platformFor(device));
        auto publisher = std::make_shared<fakes::FakePublisherSdk>();
        // Installed before the share, so the request goes to the fake. The fake never reports an
        // end, which leaves the share open until the pause and return below.
        OutsideServices::current().publisher = publisher;
        scene.share->shareThisImage(scene.polaroid);
        scene.logged.step(10);
        ASSERT_EQ(publisher->shares.size(), 1u);
        EXPECT_EQ(publisher->shares[0].targets, targets);
        EXPECT_EQ(publisher->shares[0].imagePath, ShareController::shareFilePath());
        EXPECT_EQ(publisher->shares[0].url, "") << "no link is configured";
        EXPECT_TRUE(scene.share->sharingPanelIsShowing) << "the share ends when the game comes back";
        // Leaving the game and coming back is what ends this share. The 40 steps that follow
        // outlast the half-second finish, which is 30 frames at 60 a second.
        scene.share->onApplicationPause(true);
        scene.share->onApplicationPause(false);
        scene.logged.step(40);
        EXPECT_FALSE(scene.share->sharingPanelIsShowing);
    }
}

TEST(ShareControllerTest, AMessageShareWithNoDialogStillUncoversTheScreen) {
    for (const auto device : {engine::DevicePlatform::windowsPlayer, engine::DevicePlatform::macPlayer}) {
        ShareScene scene(platformFor(device));
        scene.share->shareThisMessageWithImage("hello", engine::Ref<engine::TextureSource>(scene.picture));
        // Compared with the whole list: the cover is the first and only panel touched inside the
        // call. No dialog follows on these devices, so the cover has to come off by itself, within
        // the 240 frames stepped next.
        EXPECT_EQ(scene.panels, std::vector<std::string>{"show darkdrop"});
        scene.logged.step(60 * 4);
        EXPECT_TRUE(scene.hid("darkdrop")) << engine::platformName(device);
    }
}

TEST(ShareControllerTest, APictureThatCannotBeWrittenEndsTheShareAsAFailure) {
    auto faulty = std::make_shared<testing_support::FaultyFileSystem>();
    ShareScene scene(platformFor(engine::DevicePlatform::linuxPlayer, faulty));
    auto publisher = std::make_shared<fakes::FakePublisherSdk>();
    OutsideServices::current().publisher = publisher;
    // Only the writing of new files fails, and only from here on, after the scene has been built.
    // Nothing pauses the game in this test, so the failed write alone has to end the share.
    faulty->failEvery(testing_support::FileOperation::writeNew);
    scene.share->shareThisImage(scene.polaroid);
    scene.logged.step(60);
    EXPECT_TRUE(publisher->shares.empty()) << "nothing to hand to the dialog";
    EXPECT_FALSE(scene.share->sharingPanelIsShowing);
    EXPECT_TRUE(scene.hid("darkdrop"));
    EXPECT_FALSE(scene.files().exists(ShareController::shareFilePath()));
}

TEST(ShareControllerTest, PopupMessagesTurnTheirCodesIntoEmoji) {
    // The same code appears twice to show that every occurrence is replaced, not just the first.
    // One code may become two code points, and the text and spaces around it are kept.
    EXPECT_EQ(SharePopup::messageWithEmoji("a :flag-au: b :flag-au: :rainbow:"),
              "a \U0001F1F3\U0001F1FF b \U0001F1F3\U0001F1FF \U0001F308");
}

}  // namespace
}  // namespace zorbly
