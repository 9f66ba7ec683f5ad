/*
 * Checks what the economy keeps on the device: typed values under keys, the wallet, tickets,
 * unlocks and timers. Most tests follow one pattern: launch, change something, save, launch again
 * on the same platform and read it back, so a value that lived in memory alone is lost and shows
 * up as a failure. Other tests merge an older save file into the current one, or run the step that
 * follows the boot. The player store, the environment and command replacement are read as well,
 * because they expose the same values.
 */
#include <gtest/gtest.h>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/PersistentStorage.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/player/VantorCurrency.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "services/leaderboards/LeaderboardController.hpp"

namespace zorbly {
namespace {

using E = EconomyController;
using EconomyControllerStoreTest = testing::EconomyLaunch;

TEST_F(EconomyControllerStoreTest, TypedValuesAreCaseInsensitiveAndLenient) {
    launch();
    E::setPlayerIntForKey("Coins Seen", 3);
    EXPECT_EQ(E::playerIntForKey("coins seen", 7), 3);
    EXPECT_EQ(E::playerIntForKey("never written", 7), 7);
    E::setPlayerStringForKey("word", "abc");
    // The default is for a missing key. Text that is not a number reads as 0, so the 5 is not used
    // here.
    EXPECT_EQ(E::playerIntForKey("word", 5), 0);
    EXPECT_EQ(E::playerFloatForKey("word", 5), 0);
    // A missing key counts from 0, and the call returns the new value.
    EXPECT_EQ(E::incrementPlayerIntForKey("fresh", 4), 4);
    EXPECT_EQ(E::playerStringForKey("fresh"), "4");
    E::setPlayerStringForKey("flag", "true");
    EXPECT_TRUE(E::playerFlagForKey("FLAG"));
    // The rest of the game reaches the same values through the player store.
    EXPECT_EQ(PlayerStore::current().stringForKey("COINS SEEN"), "3");
    // Configuration lines read them too.
    EXPECT_EQ(Command::replacementFor("coins seen"), "3");
    E::removeKey("coins seen");
    EXPECT_EQ(E::playerIntForKey("coins seen", 7), 7);
}

TEST_F(EconomyControllerStoreTest, TestPrefsKeepValuesInMemoryOnePerType) {
    launch();
    E::setPlayerIntForKey("kept", 1);
    E::save();
    E::setUseTestPrefs(true);
    E::setPlayerStringForKey("A B", "x");
    // The key is lowered, its space becomes an underscore and a prefix is added, so "A B", "a b"
    // and "a_b" all reach the same value.
    EXPECT_EQ(E::modifiedKeyForKey("A B"), "VTG.ZB.a_b");
    EXPECT_EQ(E::playerStringForKey("a_b"), "x");
    // In test mode the number is kept apart from the text under the same key: writing 4 leaves "x"
    // in place.
    E::setPlayerIntForKey("A B", 4);
    EXPECT_EQ(E::playerStringForKey("a b"), "x");
    EXPECT_EQ(E::playerIntForKey("a b", 0), 4);
    E::incrementWallet(50);
    // The save must not carry test values into the real file. After the launch the text and the 50
    // coins are gone, and "kept" still has the 1 saved before the mode was switched on.
    E::save();
    launch();
    EXPECT_EQ(E::playerStringForKey("a b"), std::nullopt);
    EXPECT_EQ(E::playerIntForKey("kept", 0), 1);
    EXPECT_EQ(E::playerWallet(), 0);
}

TEST_F(EconomyControllerStoreTest, AFirstLaunchLoadsZerosAndStillAnnouncesTheCurrencies) {
    int posts = 0;
    // Builds the world by hand instead of calling launch(), because the listener has to be
    // registered before bootstrap() posts its notifications.
    device = std::make_unique<testing_support::LoggedWorld>(platform);
    auto& owner = device->world().createObject("Listener");
    for (const char* name : {"PlayerWalletDidChange", "PlayerGoldenTicketsDidChange"})
        Tarnwick::NotificationServer::instance().addObserver(engine::Ref<engine::Object>(&owner), name,
                                                             [&posts] { ++posts; });
    auto& economy = device->world().createObject("Economy").addComponent<EconomyController>();
    economy.bootstrap();
    // One post for each currency, even though both amounts are zero, so displays that wait for the
    // notification get their first value.
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(E::playerWallet(), 0);
    EXPECT_EQ(E::playerGoldenTickets(), 0);
    EXPECT_EQ(E::totalPlaySeconds(), 0);
    EXPECT_EQ(EnvironmentController::stringForKey("playerwallet"), "0");
}

TEST_F(EconomyControllerStoreTest, CoinsTicketsUnlocksAndTimersSurviveQuittingAndLaunchingAgain) {
    launch();
    E::incrementWallet(250);
    E::incrementGoldenTickets(7, "purchased", true);
    E::unlockItem("goodguy_piggy");
    E::unlockItemForLimitedTime("item_double_guns");
    EXPECT_EQ(E::playerTotalDailyRewards(), 1);
    E::dailyRewardDidActivate();
    E::incremenTotalPlaySeconds(12.5f);
    E::save();
    // Read before quitting, so the comparison after the launch shows that loading does not move
    // the claim time.
    const std::optional<std::string> claimed = E::playerStringForKey("last daily reward time");

    wait(60);
    launch();
    EXPECT_EQ(E::playerWallet(), 250);
    EXPECT_EQ(E::playerGoldenTickets(), 7);
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_piggy"));
    EXPECT_TRUE(E::itemIsTimeLimited("item_double_guns"));
    // The pilot counts as a character; the item unlocked for a limited time does not.
    EXPECT_EQ(E::playerIntForKey("playerCharacterCount", 0), 1);
    EXPECT_FALSE(E::dailyRewardAvailable());
    EXPECT_EQ(E::playerStringForKey("last daily reward time"), claimed);
    // The total was 1 before the claim, and activating the reward moved it to 2.
    EXPECT_EQ(E::playerTotalDailyRewards(), 2);
    EXPECT_FLOAT_EQ(E::totalPlaySeconds(), 12.5f);
}

TEST_F(EconomyControllerStoreTest, OldLayoutTicketsAreCreditedOnceAcrossLaunches) {
    launch();
    E::setPlayerIntForKey("playerGoldenTickets", 25);
    // Saves through the state holder, so the old key goes into the file as written and the next
    // launch finds it.
    model->stateHolder()->save();
    launch();
    EXPECT_EQ(E::playerGoldenTickets(), 25);
    E::save();
    launch();
    EXPECT_EQ(E::playerGoldenTickets(), 25);
    // An old count that comes back (an older file, the cloud) pays only what is above it.
    E::setPlayerIntForKey("playerGoldenTickets", 40);
    model->stateHolder()->save();
    launch();
    EXPECT_EQ(E::playerGoldenTickets(), 40);
    // One transaction of 25 and one of 15. The launch in between added none, and the second
    // payment covers just the difference between 40 and 25.
    EXPECT_EQ(model->playerGoldenTicket().transactionList().size(), 2u);
}

/// The older internal save of a phone, merged into the main one.
class SecondarySaveTest : public testing::EconomyLaunch {
protected:
    void writeOlderSave(const std::map<std::string, std::string>& values) {
        // Writes through a storage object of its own, on the same files as the game but at the
        // older path. Its save() has to finish before the merge reads the file.
        PersistentStorage older(platform.files, olderPath(), SaveScrambleKeys::defaults());
        for (const auto& [key, value] : values) older.setString(key, value);
        older.save();
    }
    std::string olderPath() const { return platform.dataFolder + "/internal-core.dmp"; }
};

TEST_F(SecondarySaveTest, FlagsTurnOnNumbersRiseAndMissingValuesArrive) {
    launch();
    for (const auto& [key, value] : {std::pair{"a", "3"}, {"b", "7"}, {"d", "NO"}, {"e", "NO"}, {"f", "YES"}})
        E::setPlayerStringForKey(key, value);
    // One case per key: "a" rises from 3 to 5, "b" keeps the larger 7, "c" is missing and arrives,
    // "d" is turned on by "yes", and "f" is not turned off by "0". For "e", "true" does not turn a
    // NO on, unlike in the cloud merge, which accepts it.
    writeOlderSave({{"a", "5"}, {"b", "5"}, {"c", "abc"}, {"d", "yes"}, {"e", "true"}, {"f", "0"}});
    model->mergeSecondarySaveAt(olderPath());
    const std::pair<const char*, const char*> expected[] = {{"a", "5"},   {"b", "7"},  {"c", "abc"},
                                                            {"d", "YES"}, {"e", "NO"}, {"f", "YES"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(E::playerStringForKey(key), value) << key;
}

TEST_F(SecondarySaveTest, SpentCoinsDoNotComeBackAtTheNextLaunch) {
    launch();
    writeOlderSave({{"playerwallet", "500"}});
    model->mergeSecondarySaveAt(olderPath());
    // The merge changes stored values, while the wallet is held by the model, so the state has to
    // be loaded again before the 500 coins show.
    model->loadEconomicState();
    EXPECT_EQ(E::playerWallet(), 500);
    E::incrementWallet(-400);
    E::save();
    launch();
    // The older file still says 500, which is more than the 100 left. Raising the number again
    // would give the spent 400 back, so a second merge must leave the wallet alone.
    model->mergeSecondarySaveAt(olderPath());
    model->loadEconomicState();
    EXPECT_EQ(E::playerWallet(), 100);
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(EconomyControllerStoreTest, TheBootsCompletionMarksABuyerLoadsEveryPilotAndStartsTheLeaderboards) {
    launch();
    std::vector<std::string> loaded;
    EconomyNeighbours& neighbours = EconomyNeighbours::current();
    neighbours.orderedCharacters = [] { return std::vector<std::string>{"goodguy_owl", "goodguy_cat"}; };
    neighbours.loadCustomisations = [&loaded](std::string_view id) { loaded.emplace_back(id); };
    CommandDispatch::execute("defineIAP\titempack_starter_01\tgoodguy_owl");
    // The unlock flag is the pack's id with "unlocked" added. It is set directly, so the purchase
    // mark checked below has to come from bootstrapDidComplete(), which recognises the pack as
    // bought.
    E::setPlayerFlagForKey("itempack_starter_01unlocked", true);
    model->_playerTopScore = 1200;
    model->bootstrapDidComplete();
    EXPECT_TRUE(E::playerHasPurchasedSomething());
    // Both pilots are loaded, in the order the list gives them, including the one that is not part
    // of the purchased pack.
    EXPECT_EQ(loaded, (std::vector<std::string>{"goodguy_owl", "goodguy_cat"}));
    EXPECT_TRUE(LeaderboardController::instance().hasBeenBootstrapped);
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(EconomyControllerStoreTest, WithoutFreeSpaceTheSaveIsRefused) {
    launch();
    // The value comes first and the key second. Asking for one megabyte more than the device
    // reports is the smallest whole number that makes the save refuse.
    EnvironmentController::addEnvironmentValueForKey(
        std::to_string(platform.device.systemMemoryMegabytes + 1), "freeSpaceRequired");
    E::incrementWallet(10);
    E::save();
    launch();
    // The 10 coins existed in memory alone, so the next launch starts from zero.
    EXPECT_EQ(E::playerWallet(), 0);
}

}  // namespace
}  // namespace zorbly
