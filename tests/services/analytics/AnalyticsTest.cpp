/*
 * Checks what the analytics controller passes to its providers and what it remembers between
 * launches. The fixture puts fakes in place of the services and adds a controller to the world; a
 * test then logs an event and reads what the fakes recorded. Further controllers added to the same
 * world stand for later launches, as they find the same stored values. The closing tests cover the
 * parameter list: how it reuses dropped entries, and how a caller's parameters survive a provider
 * that changes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/fakes/FakePublisherSdk.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/Purchasing.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using Event = ZorblyAnalyticsController::Event;

/// The scene's analytics over a fake engine service and a fake publisher.
class AnalyticsTest : public testing_support::WorldFixture {
protected:
    // The fakes and the sending switch are in place before the component is added, so whatever it
    // reads on being added is already the test's.
    AnalyticsTest() {
        OutsideServices& services = OutsideServices::current();
        services.engineAnalytics = engine;
        services.publisher = publisher;
        services.remoteSettings = remote;
        EnvironmentController::addEnvironmentValueForKey("YES", "sendAnalytics");
        world().createObject("Analytics").addComponent<ZorblyAnalyticsController>();
    }
    ZorblyAnalyticsController& analytics() { return *ZorblyAnalyticsController::instance(); }
    /// The publisher's copy of the last event's parameter.
    std::string sent(std::string_view key) const {
        // Looks at the last event only, so at least one must have been recorded: back() on an
        // empty list is undefined. A missing key gives "(absent)", which keeps it apart from a key
        // sent with an empty value.
        for (const auto& [name, value] : publisher->events.back().second)
            if (name == key) return value;
        return "(absent)";
    }
    engine::StoredSettings& settings() { return *world().platform().settings; }

    std::shared_ptr<fakes::FakeEngineAnalytics> engine = std::make_shared<fakes::FakeEngineAnalytics>();
    std::shared_ptr<fakes::FakePublisherSdk> publisher = std::make_shared<fakes::FakePublisherSdk>();
    std::shared_ptr<fakes::FakeRemoteSettings> remote = std::make_shared<fakes::FakeRemoteSettings>();
};

TEST_F(AnalyticsTest, TheProvidersAreTheEnginesThenThePublishersAndTheMakersOnlyWhenSwitchedOn) {
    EXPECT_EQ(analytics().providers.size(), 2u);
    EXPECT_EQ(analytics().providers[0]->typeName(), "EngineAnalyticsProvider");

    // Run by hand here and again by the test framework after the test, so it has to bear running
    // twice.
    testing_support::WorldFixture::TearDown();
    // Must be set before bootstrap(), which builds the provider list. The optional provider then
    // comes third, behind the two that are there in any case.
    remote->values["vantor_analytics_on"] = "1";
    auto& second = world().createObject("Second").addComponent<ZorblyAnalyticsController>();
    second.bootstrap();
    ASSERT_EQ(second.providers.size(), 3u);
    EXPECT_EQ(second.providers[2]->typeName(), "VantorAnalyticsProvider");
}

TEST_F(AnalyticsTest, WithSendingOffNothingReachesAProvider) {
    EnvironmentController::addEnvironmentValueForKey("NO", "sendAnalytics");
    auto& off = world().createObject("Off").addComponent<ZorblyAnalyticsController>();
    off.bootstrap();
    off.logEventTebu3(Event::TEBU3_SHARE_NORMAL);
    off.logEventGameStarted();
    // The providers are built even with sending off; it is the logging that holds events back. The
    // stored number below stays at 0 too, so a game started with sending off is not counted.
    EXPECT_EQ(off.providers.size(), 2u);
    EXPECT_TRUE(engine->events.empty());
    EXPECT_TRUE(publisher->events.empty());
    EXPECT_EQ(settings().getInt("ALYT_GP"), 0);
}

// The same purchase reaches the two services differently: the engine's transaction keeps the
// receipt, while the publisher's event has neither receipt nor signature.
TEST_F(AnalyticsTest, APurchaseReachesThePublisherWithoutItsReceiptAndSignature) {
    PurchasingProduct product{
        .id = "ticket_pack", .receipt = "r-1", .isoCurrencyCode = "EUR", .localizedPrice = 0.99};
    analytics().logIAPSuccess(&product);
    ASSERT_EQ(engine->transactions.size(), 1u);
    EXPECT_EQ(engine->transactions[0].receipt, "r-1");
    EXPECT_EQ(engine->transactions[0].price, 0.99);
    EXPECT_EQ(sent("receipt"), "(absent)");
    EXPECT_EQ(sent("signature"), "(absent)");
    // The key is spelled this way in the event, and the lookup needs it letter for letter. The
    // stored number is the one for the next purchase: 1 is sent, then 2 is kept.
    EXPECT_EQ(sent("purcahseNumber"), "1");
    EXPECT_EQ(sent("localizedPrice"), "0.99");
    EXPECT_EQ(settings().getInt("ALYT_PC"), 2);
}

TEST_F(AnalyticsTest, AGoogleReceiptIsTakenApartAndOneThatIsNoJsonDropsThePurchase) {
    EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
    // This receipt is valid JSON but lacks the parts looked for, so the purchase is still logged,
    // with an empty receipt and signature. Text that cannot be parsed drops the purchase for the
    // engine and the publisher alike, as does a null product, and the totals stay at one.
    PurchasingProduct product{.id = "p", .receipt = R"({"Store":"GooglePlay"})"};
    analytics().logIAPSuccess(&product);
    ASSERT_EQ(engine->transactions.size(), 1u);
    EXPECT_EQ(engine->transactions[0].receipt, "");
    EXPECT_EQ(engine->transactions[0].signature, "");

    product.receipt = "not json";
    analytics().logIAPSuccess(&product);
    analytics().logIAPSuccess(nullptr);
    EXPECT_EQ(engine->transactions.size(), 1u);
    EXPECT_EQ(publisher->events.size(), 1u);
}

TEST_F(AnalyticsTest, TheEngineRefusesItsReservedNamesWhileTheOthersStillGetThem) {
    AnalyticsParams params;
    // The reserved name is tried once as a parameter's key and once as the event's own name.
    // Either is enough for the engine to get nothing, while the publisher receives both events.
    params.set("engine.session", 1);
    analytics().logEventTebu3("TEBU3_ODD", params);
    analytics().logEventTebu3("engine.own");
    EXPECT_TRUE(engine->events.empty());
    EXPECT_EQ(publisher->events.size(), 2u);
}

TEST_F(AnalyticsTest, AProviderThatFailsDoesNotStopTheOnesAfterIt) {
    struct Failing final : AnalyticsProvider {
        void logEvent(const std::string&, AnalyticsParams&) override { throw std::runtime_error("down"); }
        std::string_view typeName() const override { return "Failing"; }
    };
    // Put in front, so that it throws before the engine's and the publisher's providers have had
    // their turn; at the end of the list it would prove nothing.
    analytics().providers.insert(analytics().providers.begin(), std::make_unique<Failing>());
    analytics().logEventTebu3(Event::TEBU3_SHARE_NORMAL);
    EXPECT_EQ(engine->events.size(), 1u);
    EXPECT_EQ(publisher->events.size(), 1u);
}

TEST_F(AnalyticsTest, TheGroupIsDrawnOnceAndKeptWithThePlayer) {
    analytics().logEventGameStarted();
    const std::string group = sent("group");
    EXPECT_NE(std::string("ABCDEF").find(group), std::string::npos);
    const int stored = std::stoi(*PlayerStore::current().stringForKey("aabg"));
    // The group is stored as ten times its place in the alphabet: A is 10, C is 30, F is 60. A
    // later controller reads that number back instead of drawing again.
    EXPECT_EQ(stored, 10 * (1 + static_cast<int>(group[0] - 'A')));
    auto& later = world().createObject("Later").addComponent<ZorblyAnalyticsController>();
    EXPECT_EQ(static_cast<int>(later.getGroupID()), stored);
}

// The root is cut off, not rounded: 8 gives 2 though its root is about 2.83, and 15 gives 3 though
// its root is about 3.87.
TEST_F(AnalyticsTest, TheBootCounterIncrementIsTheWholeSquareRoot) {
    const std::pair<float, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {15, 3}};
    for (const auto& [seconds, increment] : cases)
        EXPECT_EQ(AnalyticsController::groupIntToIncrement(seconds), increment) << seconds;
}

// Whether the opening was already logged is remembered by the controller, while the count outlives
// it. The second call on the first controller therefore sends nothing, and a new controller goes
// on with 2.
TEST_F(AnalyticsTest, TheAppOpensOncePerLaunchAndCountsOnAcrossLaunches) {
    analytics().logEventAppOpened();
    analytics().logEventAppOpened();
    EXPECT_EQ(publisher->events.size(), 1u);
    EXPECT_EQ(sent("openCount"), "1");
    auto& nextLaunch = world().createObject("Next").addComponent<ZorblyAnalyticsController>();
    nextLaunch.bootstrap();
    nextLaunch.logEventAppOpened();
    EXPECT_EQ(sent("openCount"), "2");
}

TEST_F(AnalyticsTest, SpendingTicketsLogsANegativeCost) {
    // The caller passes the cost already negative, and it is sent with its sign unchanged.
    analytics().logEventTicketSpent(-5, "claw");
    EXPECT_EQ(publisher->events.back().first, Event::TICKET_SPENT);
    EXPECT_EQ(sent("ticketCost"), "-5");
    EXPECT_EQ(sent("itemPurchased"), "claw");
}

// A run with coins sends two events, the bucket second. The upper bounds belong to their bucket:
// 10 falls in 1 to 10 and 11 in the next, 2000 still in 601 to 2000 and 2001 in the last. A run
// without coins sends the first event alone, with "0".
TEST_F(AnalyticsTest, ARunsCoinsFallInOneBucket) {
    const std::pair<int, std::string_view> cases[] = {{10, Event::TEBU3_GET_COIN_1_10},
                                                      {11, Event::TEBU3_GET_COIN_11_30},
                                                      {2000, Event::TEBU3_GET_COIN_601_2000},
                                                      {2001, Event::TEBU3_GET_COIN_2000_MAX}};
    for (const auto& [coins, bucket] : cases) {
        publisher->events.clear();
        analytics().logCoinsFromOneGame(coins);
        ASSERT_EQ(publisher->events.size(), 2u) << coins;
        EXPECT_EQ(publisher->events[1].first, bucket);
    }
    publisher->events.clear();
    analytics().logCoinsFromOneGame(0);
    ASSERT_EQ(publisher->events.size(), 1u);
    EXPECT_EQ(sent("coin"), "0");
}

TEST_F(AnalyticsTest, ATutorialEventIsSentOnceAndNeverLaterIfTheHubWasNotReady) {
    analytics().logTutorialTebu3(Event::TEBU3_TUTORIAL_GUIDE_1);
    analytics().logTutorialTebu3(Event::TEBU3_TUTORIAL_GUIDE_1);
    EXPECT_EQ(publisher->events.size(), 1u);

    // The attempt made while sending is off uses the event up: once sending is on again the same
    // event is not sent, and the total stays at one. A caller that needs a tutorial event must
    // wait until sending is possible.
    analytics().sendAnalytics = false;
    analytics().logTutorialTebu3(Event::TEBU3_TUTORIAL_GUIDE_2);
    analytics().sendAnalytics = true;
    analytics().logTutorialTebu3(Event::TEBU3_TUTORIAL_GUIDE_2);
    EXPECT_EQ(publisher->events.size(), 1u);
}

// The entries a clear or an erase drops are kept as spares: never seen, and taken again by the
// parameters set next, in the order they are set.
TEST(AnalyticsParamsTest, DroppedEntriesAreSparesThatNeverShow) {
    const auto keys = [](const AnalyticsParams& params) {
        std::string joined;
        for (const auto& [key, value] : params) joined += key + "=" + AnalyticsParams::textOf(value) + " ";
        return joined;
    };
    AnalyticsParams params;
    // These texts are long so that they need memory of their own. Short ones may fit inside the
    // string object, and the check for no allocations further down would then show little.
    params.set("a key longer than a short text", 1);
    params.set("second", std::string("a text longer than a short one"));
    params.set("third", 2);
    // The dropped entry becomes a spare, and "fourth" goes behind "third" rather than into the
    // gap. Setting "third" again changes its value and keeps its place.
    params.erase("second");
    params.set("fourth", true);
    params.set("third", 3);
    EXPECT_EQ(keys(params), "a key longer than a short text=1 third=3 fourth=True ");
    EXPECT_EQ(params.find("second"), nullptr);
    params.clear();
    EXPECT_EQ(params.size(), 0u);
    EXPECT_EQ(params.find("third"), nullptr);
    std::size_t allocations = 0;
    {
        // The counter lives just for these two calls. The inner block ends it before keys() builds
        // its text, which may allocate, and the count is copied out before that.
        const testing_support::AllocationCounter counter;
        // The long key fits a spare entry that held the same text before, so its memory is used
        // again.
        params.set("a key longer than a short text", 5);
        params.set("fifth", 6);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(keys(params), "a key longer than a short text=5 fifth=6 ");
}

// A provider may change what it is given (the last here); the next event built from the same list
// still carries the caller's parameters.
TEST_F(AnalyticsTest, EachEventGetsTheCallersParametersWhateverAProviderDidWithTheLast) {
    struct Clearing final : AnalyticsProvider {
        void logEvent(const std::string&, AnalyticsParams& params) override { params.clear(); }
        std::string_view typeName() const override { return "Clearing"; }
    };
    // Added last, so that the engine and the publisher have their copies before the list is
    // emptied.
    analytics().providers.push_back(std::make_unique<Clearing>());
    AnalyticsParams params;
    params.set("weapon", std::string("laser"));
    analytics().logEventTebu3("TEBU3_FIRST", params);
    analytics().logEventTebu3("TEBU3_SECOND", params);
    ASSERT_EQ(publisher->events.size(), 2u);
    EXPECT_EQ(sent("weapon"), "laser");
    publisher->events.clear();
    // This one call sends two events from the same parameters. The second still carries the coin
    // value although the provider emptied what it was given for the first.
    analytics().logCoinsFromOneGame(20);
    ASSERT_EQ(publisher->events.size(), 2u);
    EXPECT_EQ(sent("coin"), "20");
}

}  // namespace
}  // namespace zorbly
