/*
 * Checks which device reacts to a collected daily reward, which answers to the prompt are kept,
 * and how the sign-in screen is laid out. The prompt stores its answer through EconomyController's
 * player strings, so each test world boots an economy before the prompt is used. A second prompt
 * in the same world then stands for a later visit, reading back what the first one saved.
 */
#include "services/prompts/LocalNotificationController.hpp"

#include <gtest/gtest.h>

#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

// Changes just the kind of device and leaves the rest of the test platform as it is.
engine::Platform phone(engine::DevicePlatform device) {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.platform = device;
    return platform;
}

TEST(LocalNotificationControllerTest, OnlyAnIPhoneListensAndAnAnswerIsKeptButLaterIsNot) {
    for (const auto device : {engine::DevicePlatform::linuxPlayer, engine::DevicePlatform::iPhone}) {
        testing_support::LoggedWorld logged(phone(device));
        logged.world().createObject("Economy").addComponent<EconomyController>().bootstrap();
        auto& prompt = logged.world().createObject("Prompt").addComponent<LocalNotificationController>();
        prompt.bootstrap();
        // The prompt has to be bootstrapped before this post, or it could not be listening yet. On
        // the iPhone the notification sets didLoad; on the desktop player the same post leaves it
        // false.
        Tarnwick::NotificationServer::instance().postNotification("DailyRewardWasCollected");
        EXPECT_EQ(prompt.didLoad, device == engine::DevicePlatform::iPhone);
    }
    testing_support::LoggedWorld logged(phone(engine::DevicePlatform::iPhone));
    logged.world().createObject("Economy").addComponent<EconomyController>().bootstrap();
    auto& prompt = logged.world().createObject("Prompt").addComponent<LocalNotificationController>();
    prompt.userPromptLater();
    // With nullopt as the fallback, a nullopt result means that "later" stored nothing. The checks
    // after "yes" use "x" instead, so "True" can only come from the store.
    EXPECT_EQ(EconomyController::playerStringForKey(LocalNotificationController::displayedKey, std::nullopt),
              std::nullopt);
    prompt.userPromptYes();
    EXPECT_EQ(EconomyController::playerStringForKey(LocalNotificationController::displayedKey, "x"), "True");
    EXPECT_EQ(EconomyController::playerStringForKey(LocalNotificationController::agreedKey, "x"), "True");
    auto& again = logged.world().createObject("Prompt 2").addComponent<LocalNotificationController>();
    // This controller was never answered itself, so displayedPrompt can only come from the saved
    // strings.
    again.loadPrefs();
    EXPECT_TRUE(again.displayedPrompt) << "answered once, it never returns on this save";
}

TEST(LocalNotificationControllerTest, TheSignInScreenScalesWithTheScreenWidth) {
    // The middle of a 1200 by 1600 screen is (600, 800). A box 320 wide starts 160 before the
    // middle, at x 440. The first box covers y 760 to 820 and the second starts at 840, which
    // leaves a gap of 20.
    const LoginController::Layout layout = LoginController::layoutFor(1200, 1600);
    EXPECT_EQ(layout.fontSize, 30);
    EXPECT_FLOAT_EQ(layout.first.x, 600 - 160);
    EXPECT_FLOAT_EQ(layout.first.y, 800 - 40);
    EXPECT_FLOAT_EQ(layout.second.y, 800 + 40);
    EXPECT_FLOAT_EQ(layout.first.width, 320);
    EXPECT_FLOAT_EQ(layout.first.height, 60);
}

}  // namespace
}  // namespace zorbly
