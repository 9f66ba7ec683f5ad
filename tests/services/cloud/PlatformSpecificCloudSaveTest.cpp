/*
 * Checks which editions get a cloud backend and how saved state reaches the game through it. An
 * edition is a marketplace name plus a device platform; without a backend the cloud boots at once
 * and drops writes. With Google Play it boots empty, signs in and loads over later frames, then
 * delivers the saved game merged with writes made meanwhile. Readers see delivered states only,
 * under lower-cased keys, so the tests step frames between a write and the check.
 */
#include "engine/platform/Platform.hpp"
#include "services/cloud/PlatformSpecificCloudSave.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "engine/scene/World.hpp"
#include "services/cloud/GPGSCloudSave.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/outside/OutsideServices.hpp"

namespace zorbly {
namespace {

using Store = PlatformSpecificCloudSave::Store;

/// A launch of one edition on one kind of device.
struct Launch {
    // The device has to be chosen before the world is built, so it is passed through
    // platformFor(). The scope follows the world in declaration order and is therefore released
    // before it.
    explicit Launch(const char* store, engine::DevicePlatform device = engine::DevicePlatform::linuxPlayer)
        : world(platformFor(device)), scope(world) {
        EnvironmentController::addEnvironmentValueForKey(store, "marketplaceForLinking");
    }
    // Runs while the world is still alive, and fails any test in which the world caught a failure.
    ~Launch() { EXPECT_EQ(world.caughtFailures(), 0); }
    static engine::Platform platformFor(engine::DevicePlatform device) {
        engine::Platform platform = engine::Platform::forTests();
        platform.device.platform = device;
        return platform;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    PlatformSpecificCloudSave& cloud() { return PlatformSpecificCloudSave::instance(); }

    engine::World world;
    engine::World::Scope scope;
};

// The edition and the device must match: "ios" on an Android device has no backend either, and nor
// does an empty marketplace name.
TEST(PlatformSpecificCloudSaveTest, EveryEditionWithoutABackendBootsAtOnceAndKeepsNothing) {
    for (const auto& [store, device] : {std::pair{"steam", engine::DevicePlatform::linuxPlayer},
                                        std::pair{"vesmar", engine::DevicePlatform::windowsPlayer},
                                        std::pair{"amazon", engine::DevicePlatform::android},
                                        std::pair{"ios", engine::DevicePlatform::android},
                                        std::pair{"", engine::DevicePlatform::macPlayer}}) {
        SCOPED_TRACE(store);
        Launch launch(store, device);
        launch.cloud().bootstrap();
        EXPECT_TRUE(launch.cloud().cloudHasFinishedBooting());
        launch.cloud().setString("iplayerwallet", "100");
        EXPECT_EQ(launch.cloud().stringForKey("iplayerwallet"), std::nullopt);
    }
}

// Uses the same edition and device as the Google Play tests, so the switch alone accounts for the
// missing backend.
TEST(PlatformSpecificCloudSaveTest, DisablingTheCloudBootsAtOnceAndSilencesEveryBackendTest) {
    Launch launch("google", engine::DevicePlatform::android);
    EnvironmentController::addEnvironmentValueForKey("YES", "disablePlatformCloud");
    launch.cloud().bootstrap();
    EXPECT_TRUE(launch.cloud().cloudHasFinishedBooting());
    EXPECT_FALSE(PlatformSpecificCloudSave::isGooglePlay());
    EXPECT_FALSE(PlatformSpecificCloudSave::isIOS());
    EXPECT_EQ(launch.cloud().gpgsSaver, nullptr);
}

TEST(PlatformSpecificCloudSaveTest, ADeliveryIsLowerCasedAndReadInAnyCase) {
    Launch launch("steam");
    PlatformSpecificCloudSave& cloud = launch.cloud();
    int merges = 0;
    // The callback runs inside cloudStoreDidChange(), before the cloud is marked as booted; the
    // flag turns true only once it returns.
    cloud.cloudDidUpdateAction = [&] {
        ++merges;
        EXPECT_FALSE(cloud.cloudHasFinishedBooting()) << "writes of the first merge are dropped";
    };
    // "IPlayerWallet" is kept as "iplayerwallet", and a lookup in capitals still finds it.
    cloud.cloudStoreDidChange(
        Store{{"IPlayerWallet", Tarnwick::JsonValue("7")}, {"bFlag", Tarnwick::JsonValue(true)}});
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(cloud.cloudKeys(), (std::vector<std::string>{"bflag", "iplayerwallet"}));
    EXPECT_EQ(cloud.stringForKey("IPLAYERWALLET"), "7");
    EXPECT_TRUE(cloud.cloudHasFinishedBooting());
}

/// Google Play, over a fake saved-game service.
struct GooglePlayLaunch : Launch {
    // The base has already made its world current when the fake service is installed, and tests
    // call bootstrap() only after that.
    explicit GooglePlayLaunch(bool signInSucceeds = true)
        : Launch("google", engine::DevicePlatform::android) {
        service->signInSucceeds = signInSucceeds;
        OutsideServices::current().gameService = service;
    }
    std::shared_ptr<fakes::FakeGameService> service = std::make_shared<fakes::FakeGameService>();
};

TEST(PlatformSpecificCloudSaveTest,
     GooglePlayBootsEmptyAtOnceThenDeliversTheSavedGameWithWhatWasWrittenMeanwhile) {
    GooglePlayLaunch launch;
    launch.service->savedGames[GPGSCloudSave::saveGameName] = R"({"iplayerwallet":"40","s_name":"Ann"})";
    PlatformSpecificCloudSave& cloud = launch.cloud();
    int deliveries = 0;
    cloud.cloudDidUpdateAction = [&] { ++deliveries; };
    cloud.bootstrap();
    EXPECT_TRUE(cloud.cloudHasFinishedBooting());
    EXPECT_TRUE(cloud.cloudKeys().empty());
    launch.step();  // signed in
    // Written after sign-in but before the saved game has loaded, so it has to be held back and
    // merged into the delivery.
    cloud.setString("bExtra", "YES");
    EXPECT_EQ(cloud.stringForKey("bextra"), std::nullopt) << "readers see only delivered states";
    launch.step(3);
    // The first delivery is the empty state at boot, the second the saved game with the pending
    // write.
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(cloud.stringForKey("iplayerwallet"), "40");
    EXPECT_EQ(cloud.stringForKey("bextra"), "YES");

    cloud.saveToCloud();
    launch.step(2);
    EXPECT_EQ(launch.service->commits, 1);
    // The saved text keeps the key as it was written, "bExtra", although readers find it in lower
    // case.
    EXPECT_NE(launch.service->savedGames[GPGSCloudSave::saveGameName].find(R"("bExtra":"YES")"),
              std::string::npos);
}

// The first round fails at sign-in. The second signs in but finds a JSON array where an object is
// needed.
TEST(PlatformSpecificCloudSaveTest, AFailedSignInOrABadSavedGameDeliversAnEmptyState) {
    for (const bool signIn : {false, true}) {
        SCOPED_TRACE(signIn);
        GooglePlayLaunch launch(signIn);
        launch.service->savedGames[GPGSCloudSave::saveGameName] = "[1, 2]";
        PlatformSpecificCloudSave& cloud = launch.cloud();
        int deliveries = 0;
        cloud.cloudDidUpdateAction = [&] { ++deliveries; };
        cloud.bootstrap();
        launch.step(4);
        // The second delivery still comes after a failure, so the game is not left waiting; it
        // just carries no keys.
        EXPECT_EQ(deliveries, 2);
        EXPECT_TRUE(cloud.cloudKeys().empty());
    }
}

}  // namespace
}  // namespace zorbly
