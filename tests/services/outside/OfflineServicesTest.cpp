/*
 * Drives the services that OutsideServices::current() holds by default, with no fakes, and pins
 * how each one answers. A test makes its requests first, calls step() to let a frame pass, then
 * reads the answers from locals that the callbacks filled in. Checks placed before the step show
 * that nothing was answered inside the call itself. The settings and sharing tests write their
 * input into the platform's data folder before asking, since that is where those two services
 * look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/bridges/SteamController.hpp"
#include "services/outside/OnlineGameService.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PublisherSdk.hpp"
#include "services/outside/Purchasing.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/outside/ShareSheet.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "services/segments/SegmentController.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using OfflineServicesTest = testing_support::WorldFixture;

TEST_F(OfflineServicesTest, TheShippedPublisherHasNoAdsAndNoDoubleRewardOffer) {
    PublisherSdk& publisher = *OutsideServices::current().publisher;
    EXPECT_FALSE(publisher.rewardedVideo().isReady());
    EXPECT_FALSE(publisher.interstitial().isReady());
    // The fallback passed here is true, so a false can only be the publisher's own value for this
    // key. The next two lines split the cases the same way: "60" is a held value that beats the
    // fallback "7", while an unknown key hands the fallback back.
    EXPECT_FALSE(Tebu3OnlineParameter::GetBool(Tebu3OnlineParameter::DAILY_MISSION_DOUBLE_REWARD, true));
    EXPECT_EQ(Tebu3OnlineParameter::GetString(Tebu3OnlineParameter::INTERSTITIAL_INTERVAL, "7"), "60");
    EXPECT_EQ(Tebu3OnlineParameter::GetString("no_such_parameter", "7"), "7");

    std::vector<int> codes;
    publisher.rewardedVideo().setCompletion([&](int code) { codes.push_back(code); });
    // The completion has to be set before show(), because the answer is delivered once, on a later
    // frame. The list is still empty when show() returns and holds a single -1 after one step.
    publisher.rewardedVideo().show();
    EXPECT_TRUE(codes.empty());
    step();
    EXPECT_EQ(codes, std::vector<int>{-1});
}

TEST_F(OfflineServicesTest, ThereIsNoStoreNoSignInAndNoSavedGameAndEachSaysSoOnALaterFrame) {
    OutsideServices& services = OutsideServices::current();
    // Records just the initialization failure. The optional stays empty until the callback comes,
    // which keeps "not answered yet" apart from any reason.
    struct Listener final : PurchasingListener {
        std::optional<InitializationFailureReason> failure;
        void storeDidInitialize() override {}
        void storeDidFailToInitialize(InitializationFailureReason reason) override { failure = reason; }
        PurchaseProcessing purchaseDidComplete(const PurchasingProduct&) override {
            return PurchaseProcessing::complete;
        }
        void purchaseDidFail(const PurchasingProduct&, PurchaseFailureReason) override {}
    };
    auto listener = std::make_shared<Listener>();
    services.purchasing->initialize({{"goodguy_piggy", false}}, listener);
    std::optional<bool> signedIn;
    services.gameService->authenticate([&](bool success) { signedIn = success; });
    std::optional<SavedGameStatus> opened;
    services.gameService->openSavedGame(
        "save", [&](SavedGameStatus status, OnlineGameService::Handle) { opened = status; });
    EXPECT_FALSE(listener->failure);
    // This tests that the optional is empty, not that sign-in failed: an optional holding false
    // would count as true here and fail the check. After the step the comparison with false needs
    // a real answer.
    EXPECT_FALSE(signedIn);
    step();
    EXPECT_EQ(listener->failure, InitializationFailureReason::PurchasingUnavailable);
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(opened, SavedGameStatus::AuthenticationError);
    EXPECT_FALSE(services.purchasing->canMakePayments());
}

TEST_F(OfflineServicesTest, RemoteSettingsComeFromTheOptionalLocalFileAfterARefresh) {
    RemoteSettings& remote = *OutsideServices::current().remoteSettings;
    int updates = 0;
    remote.updated.subscribe([&] { ++updates; });
    // No settings file has been written yet, and the refresh still raises updated once. Callers
    // therefore hear of the end of a refresh even when it brings no values, and getInt gives back
    // their own default of 225.
    remote.refresh();
    step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(remote.getInt("video_reward_coins", 225), 225);

    // One "key = value" pair stands on each line. The value "x" is not a number, so
    // getInt("broken", 5) yields the caller's 5 rather than 0, and the bad line does not spoil the
    // two before it.
    world().platform().files->writeNew(
        world().platform().dataFolder + "/remote-settings.txt",
        "video_reward_coins = 300\nsegmentscorelowertier = 0-900\nbroken = x\n");
    remote.refresh();
    step();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(remote.getInt("video_reward_coins", 225), 300);
    EXPECT_EQ(remote.getString("segmentscorelowertier", ""), "0-900");
    EXPECT_EQ(remote.getInt("broken", 5), 5);
}

TEST_F(OfflineServicesTest, TheShippedShareKeepsThePictureAndCompletesTheSheet) {
    engine::FileSystem& files = *world().platform().files;
    const std::string picture = world().platform().dataFolder + "/zorbly-screenshot.jpg";
    files.writeNew(picture, "jpeg bytes");
    int completed = 0;
    OutsideServices::current().shareSheet->completed.subscribe([&] { ++completed; });
    // The picture starts in the data folder itself, and the share leaves a copy with the same file
    // name in the screenshot folder below it. The sheet's completed event then fires exactly once.
    OutsideServices::current().publisher->share({.imagePath = picture});
    step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(files.read(world().platform().dataFolder + "/screenshot/zorbly-screenshot.jpg"), "jpeg bytes");
}

TEST_F(OfflineServicesTest, TheServicesTemplateHoldsEveryServiceObject) {
    engine::SceneObject& services = world().instantiate(world().content().templateAt("services/services"));
    EXPECT_NE(services.getComponentInChildren<ZorblyAnalyticsController>(), nullptr);
    EXPECT_NE(services.getComponentInChildren<SegmentController>(), nullptr);
    const SteamController* steam = services.getComponentInChildren<SteamController>();
    // Stops the test on a null pointer, since the next line dereferences it.
    ASSERT_NE(steam, nullptr);
    EXPECT_EQ(steam->leaderboardIDs.size(), 1u);
}

}  // namespace
}  // namespace zorbly
