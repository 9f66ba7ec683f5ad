#include <gtest/gtest.h>

#include <map>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "services/store/IAPWrapper.hpp"
#include "services/store/StoreIAPWrapper.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// A store that answers as the test says: prices, and products it delivers when told.
class FakeBiller final : public IAPWrapper {
public:
    std::map<std::string, double> prices;
    std::vector<std::string> restorable;
    std::vector<std::string> asked;

    void startIAP() override { iapInitCompleted(true); }
    void startPurchase(const std::string& itemID) override { asked.push_back(itemID); }
    void restorePurchases(std::function<void()> success, std::function<void()>) override {
        for (const std::string& id : restorable) deliver(id);
        if (success) success();
    }
    double localizedPrice(const std::string& itemID) override {
        const auto found = prices.find(itemID);
        return found == prices.end() ? -1 : found->second;
    }
    /// The store's answer for a product; a store keeps its handlers, as restores deliver several.
    void deliver(const std::string& id) const { purchaseSuccess(id); }
};

class EconomyControllerUnlocksTest : public testing::EconomyLaunch {
protected:
    EconomyController& launchWithStore() {
        launch();
        model->useBiller(biller);
        EconomyNeighbours::current().pilot = [](std::string_view id) -> std::optional<PilotFacts> {
            if (!id.starts_with("goodguy")) return std::nullopt;
            return PilotFacts{"block", id == "goodguy_ghost", true};
        };
        return *model;
    }
    int unlockPostsDuring(const std::function<void()>& action) {
        int posts = 0;
        auto& listener = device->world().createObject("Listener");
        Tarnwick::NotificationServer::instance().addObserver(
            engine::Ref<engine::Object>(&listener), "ItemWasUnlockedNotification", [&posts] { ++posts; });
        action();
        // The count lives only in this call: the listener must not outlive it.
        Tarnwick::NotificationServer::instance().removeObserver(engine::Ref<engine::Object>(&listener),
                                                                "ItemWasUnlockedNotification");
        return posts;
    }
    static void run(std::string_view line) { CommandDispatch::execute(line); }

    std::shared_ptr<FakeBiller> biller = std::make_shared<FakeBiller>();
};

TEST_F(EconomyControllerUnlocksTest, FlagsTheRandomPilotAndTheOverrideUnlock) {
    launch();
    E::setPlayerStringForKey("goodguy_owlunlocked", "true");
    E::setPlayerStringForKey("goodguy_catunlocked", "NO");
    EXPECT_TRUE(E::itemIsUnlocked("GOODGUY_RANDOM"));
    EXPECT_TRUE(E::itemIsUnlocked("goodguy_owl"));
    EXPECT_FALSE(E::itemIsUnlocked("goodguy_cat"));
    EXPECT_FALSE(E::itemIsUnlocked(std::nullopt));
    E::unlockEverything();
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_cat"));
    EXPECT_FALSE(E::itemIsUnlocked(std::nullopt));
}

TEST_F(EconomyControllerUnlocksTest, ATryOutRunsUntilTenSecondsAreLeftAndStaysMarkedUntilLocked) {
    launch();
    EnvironmentController::addEnvironmentValueForKey("3600", "limited time item unlock duration seconds");
    E::unlockItemForLimitedTime("item_double_guns");
    EXPECT_TRUE(E::itemIsLimitedTimeUnlocked("item_double_guns"));
    EXPECT_TRUE(E::itemIsUnlocked("item_double_guns"));
    wait(3590);
    EXPECT_FALSE(E::itemIsUnlocked("item_double_guns"));
    EXPECT_TRUE(E::itemIsTimeLimited("item_double_guns"));
    E::lockItem("item_double_guns");
    EXPECT_FALSE(E::itemIsTimeLimited("item_double_guns"));
    EXPECT_EQ(E::limitedUnlockKey(std::nullopt), "NULL tryout start time");
}

TEST_F(EconomyControllerUnlocksTest, APackUnlocksItsPilotsFirstAndCountsOnlyNewOnes) {
    launchWithStore();
    run("defineIAP\titempack_duo\tgoodguy_owl\tgoodguy_cat");
    EnvironmentController::addEnvironmentValueForKey("600", "limited time character unlock duration seconds");
    E::unlockItemForLimitedTime("goodguy_cat");
    EXPECT_EQ(unlockPostsDuring([] { E::unlockItem("itempack_duo"); }), 3);
    EXPECT_EQ(E::playerIntForKey("playerCharacterCount", 0), 1);  // the cat was on a try-out
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_cat"));
    run("defineIAP\tremove_ads_iap");
    E::unlockItem("remove_ads_iap");
    EXPECT_TRUE(E::playerOwnsAdRemovalIAP());
    EXPECT_EQ(biller->vantorDefinedProducts.size(), 2u);
}

TEST_F(EconomyControllerUnlocksTest, APackIsWorthOfferingWhileCheaperThanItsLockedPilots) {
    launchWithStore();
    run("defineIAP\titempack_duo\tgoodguy_owl\tgoodguy_cat");
    biller->prices = {{"goodguy_owl", 2.99}, {"goodguy_cat", 2.99}, {"itempack_duo", 4.99}};
    model->billerIsReady = true;
    EXPECT_TRUE(E::worthUnlockingPilotPack("itempack_duo"));
    biller->prices["itempack_duo"] = 5.99;
    EXPECT_FALSE(E::worthUnlockingPilotPack("itempack_duo"));
    biller->prices["itempack_duo"] = 4.99;
    EXPECT_FALSE(E::worthUnlockingPilotPack("itempack_duo"));  // for good
}

TEST_F(EconomyControllerUnlocksTest, PricesAskedBeforeTheStoreIsReadyDecideNothingForGood) {
    launchWithStore();
    run("defineIAP\titempack_duo\tgoodguy_owl\tgoodguy_cat");
    EXPECT_FALSE(E::worthUnlockingPilotPack("itempack_duo"));  // no prices yet
    biller->prices = {{"goodguy_owl", 2.99}, {"goodguy_cat", 2.99}, {"itempack_duo", 4.99}};
    model->startBiller(nullptr);
    EXPECT_TRUE(model->billerIsReady);
    EXPECT_TRUE(E::worthUnlockingPilotPack("itempack_duo"));
    EXPECT_EQ(model->randomItemPackWorthOffering(std::nullopt), "itempack_duo");
    EXPECT_EQ(model->randomItemPackWorthOffering("itempack_duo"), std::nullopt);
}

TEST_F(EconomyControllerUnlocksTest, ASecretPilotMarksItsPack) {
    launchWithStore();
    run("defineIAPPack\titempack_a\tgoodguy_owl\tgoodguy_ghost");
    run("defineIAPPack\titempack_b\tgoodguy_owl\titem_x");
    EXPECT_TRUE(E::pilotPackContainsSecretPilots("itempack_a"));
    EXPECT_FALSE(E::pilotPackContainsSecretPilots("itempack_b"));
}

TEST_F(EconomyControllerUnlocksTest, ThePurchaseHandlerGetsOnlyTheProductItAskedFor) {
    launchWithStore();
    model->startBiller(nullptr);
    std::vector<std::string> paid;
    model->inAppPurchase(
        "goodguy_owl", [&paid](std::string id) { paid.push_back(std::move(id)); }, nullptr);
    biller->deliver("goodguy_cat");  // a replayed purchase arrives meanwhile
    biller->deliver("GOODGUY_OWL");
    EXPECT_EQ(paid, std::vector<std::string>{"GOODGUY_OWL"});
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_cat"));
    EXPECT_EQ(model->purchasesList(), std::vector<std::string>{"goodguy_cat"});
}

TEST_F(EconomyControllerUnlocksTest, AReplayedTicketPackPaysItsTickets) {
    launchWithStore();
    EconomyNeighbours::current().payTicketShopSku = [](std::string_view id) {
        if (id != "tickets_small") return false;
        E::incrementGoldenTickets(10, "purchased", false);
        return true;
    };
    model->startBiller(nullptr);
    biller->deliver("tickets_small");
    biller->deliver("goodguy_owl");
    EXPECT_EQ(E::playerGoldenTickets(), 10);
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_owl"));
}

TEST_F(EconomyControllerUnlocksTest, ARestoreWithoutHandlersStillUnlocksOnADevice) {
    platform.device.isMobile = true;
    launchWithStore();
    biller->restorable = {"goodguy_owl", "itempack_x"};
    model->restorePurchases(nullptr, nullptr);
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("goodguy_owl"));
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("itempack_x"));
    EXPECT_FALSE(model->haveRestoredPurchasesThisSession());
    model->restorePurchases([] {}, nullptr);
    EXPECT_TRUE(model->haveRestoredPurchasesThisSession());
}

TEST_F(EconomyControllerUnlocksTest, TheDailyRewardOfADayIsTheLastOneUpToIt) {
    launch();
    for (const char* day : {"1\t10", "2\t20", "3\t30\tyes\tmystery_box", "5\t50", "29\t290"})
        run(std::string("dailyReward\t") + day);
    EnvironmentController::addEnvironmentValueForKey("30", "daily_final_item");
    EnvironmentController::addEnvironmentValueForKey("24", "daily_final_item_repeat_start");
    const std::pair<int, int> cases[] = {{4, 30}, {5, 50}, {40, 290}, {1, 10}};
    for (const auto& [day, coins] : cases) {
        const DailyReward* reward = model->rewardForDay(day);
        ASSERT_NE(reward, nullptr) << day;
        EXPECT_EQ(reward->coinAmount, coins) << day;
    }
    EXPECT_EQ(model->rewardForDay(0), nullptr);
    EXPECT_TRUE(model->rewardForDay(3)->isMystery);
    EXPECT_EQ(model->rewardForDay(3)->mysteryID, "mystery_box");
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(EconomyControllerUnlocksTest, CoinsPayForTheStoreOnlyWhenTheEditionSaysSo) {
    launch();
    model->iapSuffix = "_deluxe";
    model->startBiller(nullptr);
    const auto* store = dynamic_cast<const StoreIAPWrapper*>(&model->biller());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->iapIDSuffix, "_deluxe");
    launch();
    EnvironmentController::addEnvironmentValueForKey("YES", "useCoinsForIAPs");
    EXPECT_EQ(model->biller().typeName(), "CoinIAPWrapper");
    EXPECT_TRUE(E::platformSupportsIAPs());
}

}  // namespace
}  // namespace zorbly
