/*
 * Drives the store wrapper against a fake store, inside a test world that is stepped by hand. A
 * purchase request goes out under a lower-cased, suffixed store id, and the store's answer comes
 * back through the wrapper's callbacks under the id without the suffix. The fixture records those
 * callbacks in lists, so a test compares the whole sequence of outcomes, and a missing or doubled
 * call shows. Calls such as startIAP and startPurchase are followed by a world step before their
 * answer is checked.
 */
#include "engine/platform/Platform.hpp"
#include "services/store/StoreIAPWrapper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/scene/World.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/store/CoinIAPWrapper.hpp"

namespace zorbly {
namespace {

/// A launch on a phone whose store sells one pilot under the build's suffix.
struct PhoneLaunch {
    explicit PhoneLaunch(engine::DevicePlatform device = engine::DevicePlatform::android)
        : world(platformFor(device)), scope(world) {
        // The world's scope is already open here, as the members are built before this body runs,
        // so the fake goes to the services of this launch's world. It must be in place before a
        // test calls startIAP.
        OutsideServices::current().purchasing = store;
        // The key is the id as the store knows it: GoodGuy_Piggy lower-cased, plus .hd.
        store->products["goodguy_piggy.hd"] = {.id = "goodguy_piggy.hd",
                                               .available = true,
                                               .localizedPrice = 1.99,
                                               .localizedPriceString = "$1.99"};
        biller.iapIDSuffix = ".hd";
        biller.defineIAP("non-consumable", "GoodGuy_Piggy");
        // The callbacks capture this, so a launch must stay where it was built and not be copied
        // or moved.
        biller.iapInitCompleted = [this](bool ready) { readiness.push_back(ready); };
        biller.purchaseSuccess = [this](const std::string& id) { outcomes.push_back("bought " + id); };
        biller.purchaseFail = [this](const std::string& id) { outcomes.push_back("failed " + id); };
    }
    // Runs before the members are destroyed, so each test also fails if its world caught a failure
    // along the way.
    ~PhoneLaunch() { EXPECT_EQ(world.caughtFailures(), 0); }
    static engine::Platform platformFor(engine::DevicePlatform device) {
        engine::Platform platform = engine::Platform::forTests();
        platform.device.platform = device;
        return platform;
    }

    // Members are destroyed in reverse order: the wrapper goes first, while the world and its
    // scope still exist.
    engine::World world;
    engine::World::Scope scope;
    std::shared_ptr<fakes::FakePurchasing> store = std::make_shared<fakes::FakePurchasing>();
    StoreIAPWrapper biller;
    std::vector<bool> readiness;
    std::vector<std::string> outcomes;
};

TEST(StoreIAPWrapperTest, TheSuffixIsAddedForTheStoreAndRemovedFromWhatComesBack) {
    PhoneLaunch launch;
    StoreIAPWrapper& biller = launch.biller;
    EXPECT_EQ(biller.storeID("GoodGuy_Piggy"), "goodguy_piggy.hd");
    EXPECT_EQ(biller.cleanedItemID("goodguy_piggy.hd"), "goodguy_piggy");
    // Only the suffix at the end is the build's; an id may hold the same letters inside.
    EXPECT_EQ(biller.cleanedItemID("a.hdb.hd"), "a.hdb");
    // One suffix comes off per call, so an id that itself ends in .hd survives the round trip.
    EXPECT_EQ(biller.cleanedItemID("a.hd.hd"), "a.hd");
    EXPECT_EQ(biller.cleanedItemID("a.hdb"), "a.hdb");
    biller.iapIDSuffix = ".HD";
    EXPECT_EQ(biller.cleanedItemID(biller.storeID("GoodGuy_Piggy")), "goodguy_piggy")
        << "the store id carries the lower-cased suffix, so that one comes off";
    biller.iapIDSuffix.clear();
    EXPECT_EQ(biller.storeID("GoodGuy"), "goodguy");
    EXPECT_EQ(biller.cleanedItemID("goodguy"), "goodguy");
}

TEST(StoreIAPWrapperTest, BeforeTheStoreIsReadyPurchasesAndRestoresFailAndPricesAreUnknown) {
    PhoneLaunch launch;
    bool restoreFailed = false;
    // No startIAP has run. The failure arrives without a world step and carries the id as the
    // caller spelled it, capitals included, unlike failures that come back from the store.
    launch.biller.startPurchase("GoodGuy_Piggy");
    launch.biller.restorePurchases({}, [&] { restoreFailed = true; });
    EXPECT_EQ(launch.outcomes, std::vector<std::string>{"failed GoodGuy_Piggy"});
    EXPECT_TRUE(restoreFailed);
    // The fake already holds the product at $1.99, but the wrapper must not quote it before the
    // store has started.
    EXPECT_EQ(launch.biller.localizedPriceString("goodguy_piggy"), "????");
    EXPECT_EQ(launch.biller.localizedPrice("goodguy_piggy"), 0);
}

TEST(StoreIAPWrapperTest, APurchaseAndAnUnaskedDeliveryBothReachTheHandlerUnderTheCatalogueId) {
    PhoneLaunch launch;
    launch.biller.startIAP();
    // The definitions reach the store within startIAP itself, while readiness is reported during
    // the next step.
    ASSERT_EQ(launch.store->defined.size(), 1u);
    EXPECT_EQ(launch.store->defined[0].id, "goodguy_piggy.hd");
    launch.world.step();
    EXPECT_EQ(launch.readiness, std::vector<bool>{true});
    EXPECT_EQ(launch.biller.localizedPriceString("goodguy_piggy"), "$1.99");

    launch.biller.startPurchase("goodguy_piggy");
    launch.world.step();
    // Nobody asked for this one: the store hands over a product by itself. The handler has run by
    // the time deliver returns, so no step follows.
    launch.store->deliver("goodguy_piggy.hd");
    EXPECT_EQ(launch.outcomes, (std::vector<std::string>{"bought goodguy_piggy", "bought goodguy_piggy"}));

    bool restored = false;
    // On Android the success callback is called before restorePurchases returns, and the failure
    // callback may be left empty.
    launch.biller.restorePurchases([&] { restored = true; }, {});
    EXPECT_TRUE(restored) << "the Android stores restore by themselves";
}

TEST(StoreIAPWrapperTest, CancelledAndRefusedPurchasesFailUnderTheCatalogueId) {
    PhoneLaunch launch;
    launch.biller.startIAP();
    launch.world.step();
    for (const PurchaseFailureReason reason :
         {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}) {
        // Set again for each round, before the purchase that is to fail. Both rounds share one
        // launch, so a failed purchase must not block the next.
        launch.store->nextPurchaseFails = reason;
        launch.biller.startPurchase("GoodGuy_Piggy");
        launch.world.step();
    }
    // The request was made as GoodGuy_Piggy, but the failure is reported under the id cleaned from
    // the store's answer, hence the lower case.
    EXPECT_EQ(launch.outcomes, (std::vector<std::string>{"failed goodguy_piggy", "failed goodguy_piggy"}));
    // A failed purchase must not be marked as completed at the store.
    EXPECT_TRUE(launch.store->completed.empty());
}

TEST(StoreIAPWrapperTest, AnAppleRestoreFollowsTheStoresAnswer) {
    // A fresh launch for each answer, as the fake's reply has to be chosen before the restore.
    for (const bool storeAnswer : {true, false}) {
        PhoneLaunch launch(engine::DevicePlatform::iPhone);
        launch.store->restoreSucceeds = storeAnswer;
        launch.biller.startIAP();
        launch.world.step();
        std::vector<std::string> ends;
        launch.biller.restorePurchases([&] { ends.push_back("success"); }, [&] { ends.push_back("fail"); });
        EXPECT_TRUE(ends.empty()) << "the store answers later";
        launch.world.step();
        EXPECT_EQ(ends, std::vector<std::string>{storeAnswer ? "success" : "fail"});
    }
}

TEST(StoreIAPWrapperTest, APurchaseLeftUnfinishedByTheLastLaunchArrivesAsTheStoreStarts) {
    PhoneLaunch launch;
    // Has to be set before startIAP, because the purchase is delivered during the start with no
    // startPurchase from the game.
    launch.store->unfinished = {"goodguy_piggy.hd"};
    launch.biller.startIAP();
    launch.world.step();
    EXPECT_EQ(launch.outcomes, std::vector<std::string>{"bought goodguy_piggy"});
    EXPECT_EQ(launch.store->completed, std::vector<std::string>{"goodguy_piggy.hd"})
        << "consumed once delivered";
}

TEST(StoreIAPWrapperTest, AHandlerThatReplacesItselfIsCalledSafely) {
    PhoneLaunch launch;
    launch.biller.startIAP();
    launch.world.step();
    launch.biller.purchaseSuccess = [&](const std::string& id) {
        // This drops the handler while it is still running. The next line uses its captured
        // launch, so the closure being called has to outlive the assignment.
        launch.biller.purchaseSuccess = nullptr;
        launch.outcomes.push_back("bought " + id);
    };
    launch.biller.startPurchase("goodguy_piggy");
    launch.world.step();
    EXPECT_EQ(launch.outcomes, std::vector<std::string>{"bought goodguy_piggy"});
}

TEST(StoreIAPWrapperTest, DesktopPlayersAndTheSwitchNeverStartTheStore) {
    // Two separate reasons to stay off: a desktop player without the switch, and an Android phone
    // with disableIAP set before the start.
    for (const bool desktop : {true, false}) {
        PhoneLaunch launch(desktop ? engine::DevicePlatform::linuxPlayer : engine::DevicePlatform::android);
        if (!desktop) EnvironmentController::addEnvironmentValueForKey("YES", "disableIAP");
        launch.biller.startIAP();
        launch.world.step();
        // Not even a false is reported: the readiness callback is not called.
        EXPECT_TRUE(launch.readiness.empty());
        EXPECT_TRUE(launch.store->defined.empty());
    }
}

TEST(StoreIAPWrapperTest, ACoinPriceLineIsKnownToTheStoreEditionAndPricesNothing) {
    PhoneLaunch launch;
    for (const char* name : {"definedurableitem", "defineconsumableitem"})
        EXPECT_TRUE(CommandDispatch::dispatcher().isRegistered(name)) << name;
    // The fields are separated by tabs. The line has to be accepted as a known command, yet its
    // 600 must not turn up among the coin prices.
    CommandDispatch::execute("defineDurableItem\tzorbly_goodguy_piggy\tpilot\t-\t-\t-\t-\t-\t-\t600");
    EXPECT_TRUE(CoinIAPWrapper::coinPrices().empty());
}

}  // namespace
}  // namespace zorbly
