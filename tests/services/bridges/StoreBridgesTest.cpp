/*
 * Covers the platform store bridges where no real store stands behind them: desktop leaderboard
 * requests, store price parsing, iOS plug-in messages and the editor's file-based cloud. Callbacks
 * record what they receive, so the tests can check both the values and whether an answer came
 * without a frame being stepped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/bridges/SteamController.hpp"
#include "services/bridges/ViOSPluginSupport.hpp"
#include "services/cloud/PlatformSpecificCloudSave.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using StoreBridgesTest = testing_support::WorldFixture;

TEST_F(StoreBridgesTest, TheDesktopStoreAnswersBoardRequestsAtOnceWithNothing) {
    SteamController& steam = world().createObject("SteamController").addComponent<SteamController>();
    std::vector<bool> answers;
    const SteamController::EntriesLoaded record = [&](std::vector<LeaderboardEntry> entries, bool success) {
        EXPECT_TRUE(entries.empty());
        answers.push_back(success);
    };
    steam.GetLeaderboardEntries("board", record, true, 1, 10);
    steam.GetCurrentPlayerLeaderboardEntry("board", record);
    // No frame is stepped, so both callbacks must have run inside the calls themselves.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(steam.GetCloudSave(), std::nullopt);
    EXPECT_TRUE(SteamController::instanceExists());
    EXPECT_EQ(SteamController::appID(), 0u);
}

TEST_F(StoreBridgesTest, AStorePriceIsReadAsAnAmountOfMoney) {
    // The comma counts as a thousands separator and the currency text is ignored, so "1,299.00 kr"
    // gives 1299; text without digits gives 0.
    const std::pair<const char*, double> cases[] = {{"$1.99", 1.99}, {"1,299.00 kr", 1299}, {"free", 0}};
    for (const auto& [text, price] : cases) {
        const SteamStoreProduct product("goodguy_piggy", false, text);
        EXPECT_DOUBLE_EQ(product.localizedPrice, price) << text;
        EXPECT_EQ(product.localizedPriceString, text);
    }
    EXPECT_EQ(SteamStoreProduct("pack", true, "$5").ToString(), "pack, True, $5");
}

TEST_F(StoreBridgesTest, ThereIsNoIOSPlugInAndItsMessagesDecodeToAStore) {
    // Asking for the instance does not create one; the component has to be added by hand.
    EXPECT_EQ(ViOSPluginSupport::instance(), nullptr);
    ViOSPluginSupport& bridge = world().createObject("Bridge").addComponent<ViOSPluginSupport>();
    // Keeps the size of each delivered store, or nothing. Empty text is an empty store (0), the
    // object has two entries (2), and an array is no store at all.
    std::vector<std::optional<std::size_t>> delivered;
    bridge.storeDidChangeAction = [&](const std::optional<ViOSPluginSupport::Store>& store) {
        delivered.push_back(store ? std::optional(store->size()) : std::nullopt);
    };
    bridge.cloudStoreDidChange("");
    bridge.cloudStoreDidChange(R"({"a":"1","b":"2"})");
    bridge.cloudStoreDidChange("[1]");
    EXPECT_EQ(delivered, (std::vector<std::optional<std::size_t>>{0, 2, std::nullopt}));
}

TEST_F(StoreBridgesTest, TheEditorCloudIsAFileWrittenBackAsItWasDelivered) {
    world().setEditor(true);
    PlatformSpecificCloudSave& cloud = PlatformSpecificCloudSave::instance();
    cloud.bootstrap();
    EXPECT_FALSE(cloud.cloudHasFinishedBooting());
    // The editor cloud finishes booting some frames after bootstrap(), not within it.
    step(20);
    EXPECT_TRUE(cloud.cloudHasFinishedBooting());
    cloud.cloudStoreDidChange(PlatformSpecificCloudSave::Store{{"iwallet", Tarnwick::JsonValue(5)}});
    // This write is not part of the delivered state, so the save stores 5 and not 9.
    cloud.setString("iwallet", "9");
    cloud.saveToCloud();
    // Emptying the memory first proves that the 5 read below came from the file.
    cloud.cloudStore.clear();
    cloud.loadForEditor();
    EXPECT_EQ(cloud.stringForKey("iwallet"), "5");
    cloud.deleteAll();
    cloud.loadForEditor();
    EXPECT_TRUE(cloud.cloudKeys().empty());
}

}  // namespace
}  // namespace zorbly
