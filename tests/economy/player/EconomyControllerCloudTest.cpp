/*
 * Plays the economy on two devices that share one cloud and checks how their saves merge. A device
 * keeps its platform between launches, while each launch builds a new world, a new cloud object
 * over the shared contents and a new controller. Data goes from the controller's save through
 * delayed records into the contents, and comes back when the cloud delivers. The tests cover play
 * on both devices, the merge rule for each kind of record, the move from the old ticket layout,
 * and saves made before the cloud has loaded.
 */
#include <gtest/gtest.h>

#include <map>

#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/player/FakeCloud.hpp"
#include "economy/player/VantorCurrency.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using E = EconomyController;
using testing::CloudContents;
using testing::FakeCloud;

/// Devices that share one cloud. Each launch boots as the game does: the cloud delivers, the
/// boot runs the merge once more and marks the cloud as loaded.
class CloudDevices : public ::testing::Test {
protected:
    // The platform carries a device's saved files and clock from one launch to the next; assigning
    // a fresh Device gives an empty installation.
    struct Device {
        engine::Platform platform = engine::Platform::forTests();
    };

    EconomyController& launch(Device& device, bool cloudLoads = true) {
        // The old world has to go first. Assigning over it would build the new one while the old
        // one still existed.
        world.reset();
        world = std::make_unique<testing_support::LoggedWorld>(device.platform);
        cloud = std::make_shared<FakeCloud>(contents);
        PlayerCloud::install(cloud);
        EconomyNeighbours::current().pilot = [](std::string_view id) -> std::optional<PilotFacts> {
            if (!id.starts_with("goodguy_")) return std::nullopt;
            // The prefix "goodguy_" has 8 characters, so "goodguy_piggy" gives the block
            // "piggy_block". The check above keeps substr within range.
            return PilotFacts{std::string(id.substr(8)) + "_block", false, true};
        };
        model = &world->world().createObject("Economy").addComponent<EconomyController>();
        model->bootstrap();
        // Stops short of the delivery and of marking the cloud as loaded, so a test can act in the
        // gap between booting and merging.
        if (!cloudLoads) return *model;
        cloud->deliver();
        model->cloudSaveDidChange();
        cloud->loaded = true;
        return *model;
    }
    /// Saves and lets the delayed records go out, as the game does before it quits.
    void saveAndQuit() {
        E::save();
        world->step(30);
    }
    /// A second later on every device.
    void tick(double seconds = 1) {
        // Both clocks move together, so times recorded on one device can be compared with those of
        // the other.
        for (Device* device : {&a, &b}) device->platform.manualClock->advance(seconds);
    }

    std::shared_ptr<CloudContents> contents = std::make_shared<CloudContents>();
    Device a;
    Device b;
    // Declared after the devices and therefore destroyed before them, while the platform it was
    // built on still exists.
    std::unique_ptr<testing_support::LoggedWorld> world;
    std::shared_ptr<FakeCloud> cloud;
    EconomyController* model = nullptr;
};

/// What one device does in a session of play.
struct Play {
    int coins;
    int tickets;
    const char* pilot;
    int topScore;
    const char* dailyTime;
};

void play(const Play& session) {
    E::incrementWallet(session.coins);
    E::incrementGoldenTickets(session.tickets, "purchased", true);
    E::unlockItem(session.pilot);
    E::unlockItem(std::string("item_") + session.pilot);
    E::setCurrentScore(session.topScore);
    // The score has to be set before this call, which raises the top score from it.
    E::syncTopScore();
    E::setPlayerStringForKey("last daily reward time", session.dailyTime);
}

TEST_F(CloudDevices, TwoDevicesEndWithBothUnlocksTheLargerCountersAndEachTicketOnceInEitherOrder) {
    for (const bool aFirst : {true, false}) {
        // Each pass starts from an empty cloud and two empty devices, otherwise the tickets of the
        // first order would count in the second.
        contents->clear();
        a = Device{};
        b = Device{};
        Device& first = aFirst ? a : b;
        Device& second = aFirst ? b : a;
        launch(first);
        play({100, 5, "goodguy_piggy", 300, "06/03/2024 09:00:00"});
        saveAndQuit();
        tick(10);
        launch(second);
        play({50, 3, "goodguy_owl", 200, "06/03/2024 10:00:00"});
        saveAndQuit();
        tick(10);
        // Three rounds of launching, delivering, saving and quitting repeat the same merge, so a
        // ticket transaction credited again on a later pass would push the total past 5 + 3 = 8.
        for (int round = 0; round < 3; ++round) {
            for (Device* device : {&first, &second}) {
                launch(*device);
                SCOPED_TRACE(::testing::Message() << "first " << (aFirst ? "a" : "b") << ", round " << round
                                                  << ", device " << (device == &first ? "first" : "second"));
                EXPECT_EQ(E::playerGoldenTickets(), 8);
                EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_piggy"));
                EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_owl"));
                EXPECT_TRUE(E::itemIsPermanentlyUnlocked("item_goodguy_piggy"));
                EXPECT_TRUE(E::itemIsPermanentlyUnlocked("item_goodguy_owl"));
                EXPECT_EQ(E::playerHighScore(), 300);
                // Coins are not shared: each device keeps the wallet it earned, while the top
                // score takes the larger value and the daily reward the later time.
                EXPECT_EQ(E::playerWallet(), device == &first ? 100 : 50);
                EXPECT_EQ(E::playerStringForKey("last daily reward time"), "06/03/2024 10:00:00");
                cloud->deliver();  // a delivery again changes nothing
                EXPECT_EQ(E::playerGoldenTickets(), 8);
                saveAndQuit();
                tick();
            }
        }
    }
}

TEST_F(CloudDevices, RecordsMergeByTheirKindAndOnlyTowardsMore) {
    launch(a);
    // The local keys have capitals and the cloud keys are lower case behind a mark for their kind,
    // such as "b" for flags and "i" for numbers. The merge has to match them regardless of case.
    const std::pair<const char*, const char*> local[] = {{"coinMachineIsAvailable", "YES"},
                                                         {"hasSeenTutorial", "NO"},
                                                         {"numberOfTutorialPanelsSeen", "8"},
                                                         {"dailyRewardsUnlocked", "2"},
                                                         {"legacyadremoval", "NO"}};
    for (const auto& [key, value] : local) E::setPlayerStringForKey(key, value);
    *contents = {{"bcoinmachineisavailable", "NO"},
                 {"bhasseentutorial", "true"},
                 {"inumberoftutorialpanelsseen", "5"},
                 {"idailyrewardsunlocked", "9"},
                 {"iplayertopscore", "750"},
                 {"s_legacyadremoval", ""},
                 {"s_last daily reward time", "06/01/2024 08:00:00"},
                 {"g_dailymissioncompleted20195", "not json"},
                 {"tsomethingelse", "1"}};
    // Flags can turn on but not off, and numbers can rise but not fall: 8 against 5 stays 8, 2
    // against 9 becomes 9. The group that is not JSON and the unknown ticket record must not stop
    // the others from arriving.
    cloud->deliver();
    const std::pair<const char*, const char*> merged[] = {
        {"coinMachineIsAvailable", "YES"},   {"hasSeenTutorial", "YES"},
        {"numberOfTutorialPanelsSeen", "8"}, {"dailyRewardsUnlocked", "9"},
        {"legacyadremoval", "NO"},           {"last daily reward time", "06/01/2024 08:00:00"}};
    for (const auto& [key, value] : merged) EXPECT_EQ(E::playerStringForKey(key), value) << key;
    // The top score is also the model's own field, so the next save keeps it.
    EXPECT_EQ(E::playerHighScore(), 750);
}

TEST_F(CloudDevices, OldLayoutTicketsFromTheCloudArePaidOnceAtTheLargerCount) {
    launch(a, false);
    E::setPlayerIntForKey("playergoldentickets", 25);
    model->loadEconomicState();
    EXPECT_EQ(E::playerGoldenTickets(), 25);
    (*contents)["tplayergoldentickets"] = "40";
    cloud->deliver();
    model->cloudSaveDidChange();
    cloud->deliver();
    // The cloud's 40 includes the 25 already paid, so 15 are added. The later deliveries add
    // nothing, and the old count is left at zero.
    EXPECT_EQ(E::playerGoldenTickets(), 40);
    EXPECT_EQ(E::playerIntForKey("playergoldentickets", -1), 0);
    E::save();
    launch(a);
    EXPECT_EQ(E::playerGoldenTickets(), 40);
}

TEST_F(CloudDevices, ASaveBeforeTheBootMergePushesOnlyTicketsAndGroups) {
    launch(a, false);
    // Marks the device as already on the new layout, so the save is not held up by the move from
    // the old one.
    E::setPlayerFlagForKey(EconomyController::newCloudSaveSystemKey, true);
    cloud->deliver();  // booted, but the boot merge has not run
    E::incrementGoldenTickets(2, "purchased", false);
    E::unlockItem("goodguy_piggy");
    world->step(5);
    // Plain numbers and flags could overwrite the cloud before they have been merged, so they stay
    // back. Tickets and groups may go out.
    for (const auto& [key, value] : *contents)
        EXPECT_TRUE(key.starts_with("t") || key.starts_with("g_")) << key;
    EXPECT_TRUE(contents->contains("tplayergoldenticketvantorcurrency"));
    EXPECT_TRUE(contents->contains("g_piggy_block"));
}

TEST_F(CloudDevices, ASaveDuringTheBootOfAReinstallLeavesTheCloudAlone) {
    (*contents) = {{"bplayerisonnewcloudsavesystem", "YES"}, {"iplayertopscore", "900"}};
    launch(a, false);
    E::incrementGoldenTickets(4, "purchased", false);  // saves before anything was delivered
    cloud->deliver();
    world->step(30);
    // The new device knows nothing of the 900 yet. Its early save must not replace that record,
    // and after the delivery the device takes the score over.
    EXPECT_EQ(*contents,
              (CloudContents{{"bplayerisonnewcloudsavesystem", "YES"}, {"iplayertopscore", "900"}}));
    EXPECT_EQ(E::playerHighScore(), 900);
}

TEST_F(CloudDevices, MovingOffTheOldLayoutPushesEverythingBackWithTheTickets) {
    (*contents) = {{"iplayertopscore", "900"}, {"tplayergoldentickets", "25"}, {"iunknown", "1"}};
    launch(a);
    EXPECT_EQ(E::playerGoldenTickets(), 25);
    E::save();
    world->step(30);
    // The cloud is refreshed once and written again from the merged state. The unknown record
    // disappears, the score returns, and the tickets are stored as a currency record with
    // transactions.
    EXPECT_EQ(cloud->refreshes, 1);
    EXPECT_TRUE(E::playerFlagForKey(EconomyController::newCloudSaveSystemKey));
    EXPECT_FALSE(contents->contains("iunknown"));
    EXPECT_EQ(contents->at("iplayertopscore"), "900");
    EXPECT_EQ(contents->at("bplayerisonnewcloudsavesystem"), "YES");
    EXPECT_EQ(contents->at("tplayergoldenticketvantorcurrency"), model->playerGoldenTicket().SaveToString());
    launch(b);
    // The second device reads the converted record and must arrive at 25, not at 50 from the old
    // and the new form together.
    EXPECT_EQ(E::playerGoldenTickets(), 25);
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(CloudDevices, GroupsGoOutTenAFrameAfterTheFirst) {
    launch(a);
    for (int pilot = 0; pilot < 25; ++pilot)
        E::setPlayerFlagForKey("goodguy_p" + std::to_string(100 + pilot) + "unlocked", true);
    // The fixture's lookup would name "p100_gold_block" for this id, so the controller has to
    // trace the variant back to its pilot. The total therefore stays at 25 groups, not 26.
    E::setPlayerFlagForKey("goodguy_p100_goldunlocked", true);  // the gold variant joins its pilot's group
    auto groups = [this] {
        return std::count_if(contents->begin(), contents->end(),
                             [](const auto& entry) { return entry.first.starts_with("g_"); });
    };
    // The call itself writes one group and leaves 24 waiting: two frames take ten each and the
    // third takes the last four, giving 1, 11, 21 and 25.
    model->workOutCloudGroupedKeyValuesToStore();
    std::vector<long> written{groups()};
    for (int frame = 0; frame < 3; ++frame) {
        world->step();
        written.push_back(groups());
    }
    EXPECT_EQ(written, (std::vector<long>{1, 11, 21, 25}));
    EXPECT_NE(contents->at("g_p100_block").find("goodguy_p100_goldunlocked"), std::string::npos);
}

}  // namespace
}  // namespace zorbly
