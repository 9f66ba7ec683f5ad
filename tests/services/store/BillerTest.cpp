/*
 * Covers the base biller, which refuses every sale, and the coin biller, which sells for coins
 * from a wallet that the test owns. Outcomes come back through handlers set on the biller: the
 * base one reports inside the call, while the coin one reports a purchase a frame later, so its
 * tests step before looking. A purchase handler serves for one report, and a test that buys twice
 * sets it again in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "services/store/CoinIAPWrapper.hpp"
#include "services/store/IAPWrapper.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using BillerTest = testing_support::WorldFixture;

TEST_F(BillerTest, ABillerThatOverridesNothingCannotSell) {
    IAPWrapper biller;
    std::vector<std::string> outcomes;
    biller.purchaseSuccess = [&](const std::string& id) { outcomes.push_back("bought " + id); };
    biller.purchaseFail = [&](const std::string& id) { outcomes.push_back("failed " + id); };
    // Starts as true, so that the false checked below proves the handler was called.
    bool ready = true;
    biller.iapInitCompleted = [&](bool success) { ready = success; };
    bool restored = false, restoreFailed = false;

    biller.startIAP();
    biller.startPurchase("goodguy_piggy");
    biller.purchaseFailureInBiller("goodguy_piggy");  // the second report finds no handler
    biller.restorePurchases([&] { restored = true; }, [&] { restoreFailed = true; });

    EXPECT_FALSE(ready);
    // A single entry, although two failures were reported: the first report uses the handler up.
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed goodguy_piggy"});
    EXPECT_FALSE(restored);
    EXPECT_TRUE(restoreFailed);
    EXPECT_EQ(biller.localizedPrice("goodguy_piggy"), -1);
    EXPECT_FALSE(biller.canMakePurchase());
}

TEST_F(BillerTest, DefiningListsTheLowerCasedIdConsumableOnlyForThatType) {
    IAPWrapper biller;
    biller.defineIAP("CONSUMABLE", "Ticket_Pack_Small");
    biller.defineIAP("", "goodguy_piggy");
    biller.defineIAP("non-consumable", "goodguy_piggy");
    // The id "goodguy_piggy" is defined twice and listed twice, so repeats are not merged. An
    // empty type and "non-consumable" both count as not consumable.
    ASSERT_EQ(biller.vantorDefinedProducts.size(), 3u);
    EXPECT_EQ(biller.vantorDefinedProducts[0].storeID, "ticket_pack_small");
    EXPECT_TRUE(biller.vantorDefinedProducts[0].consumable);
    EXPECT_FALSE(biller.vantorDefinedProducts[1].consumable);
    EXPECT_EQ(biller.vantorDefinedProducts[2].storeID, "goodguy_piggy");
}

/// A coin biller over a wallet of the test's.
class CoinBillerTest : public testing_support::WorldFixture {
protected:
    CoinBillerTest() {
        biller.purchaseSuccess = [this](const std::string& id) { outcomes.push_back("bought " + id); };
        biller.purchaseFail = [this](const std::string& id) { outcomes.push_back("failed " + id); };
    }
    void define(const std::string& line) { CommandDispatch::execute(line); }

    // Both wallet functions capture this and read the member when called, so a test may change the
    // balance between purchases. A charge arrives as a negative increment.
    int wallet = 300;
    CoinIAPWrapper biller{
        {.amount = [this] { return wallet; }, .increment = [this](int amount) { wallet += amount; }}};
    std::vector<std::string> outcomes;
};

TEST_F(CoinBillerTest, AWalletOfAtLeastThePriceBuysTheItemOnTheNextFrame) {
    // The price is the last field, after seven that fill the places between. The "zorbly_" prefix
    // belongs to the definition only; purchases and prices are asked for without it.
    define("defineDurableItem\tzorbly_goodguy_piggy\ta\tb\tc\td\te\tf\tg\t300");
    define("defineConsumableItem\tzorbly_ticket_pack\ta\tb\tc\td\te\tf\tg\t299");

    biller.startPurchase("goodguy_piggy");
    EXPECT_TRUE(outcomes.empty());
    step();
    EXPECT_EQ(outcomes, std::vector<std::string>{"bought goodguy_piggy"});
    EXPECT_EQ(wallet, 0);

    // Puts the wallet back to 300 after the first purchase took it to exactly 0. The second item
    // costs 299 and leaves 1, so the price is charged once and in full.
    wallet = 300;
    biller.purchaseSuccess = [this](const std::string& id) { outcomes.push_back("bought " + id); };
    biller.startPurchase("ticket_pack");
    step();
    EXPECT_EQ(wallet, 1);
}

TEST_F(CoinBillerTest, AnUnpricedOrUnaffordableItemFailsAndCostsNothing) {
    define("defineDurableItem\tgoodguy_piggy\ta\tb\tc\td\te\tf\tg\t100");  // no prefix: never found
    // One coin more than the wallet holds, the closest price that must still be refused.
    define("defineDurableItem\tzorbly_goodguy_gold\ta\tb\tc\td\te\tf\tg\t301");
    biller.startPurchase("goodguy_piggy");
    step();
    biller.purchaseFail = [this](const std::string& id) { outcomes.push_back("failed " + id); };
    biller.startPurchase("goodguy_gold");
    step();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed goodguy_piggy", "failed goodguy_gold"}));
    EXPECT_EQ(wallet, 300);
}

TEST_F(CoinBillerTest, PricesShowInCoinsAndBadDefinitionsFail) {
    define("defineDurableItem\tzorbly_goodguy_piggy\ta\tb\tc\td\te\tf\tg\t250");
    // This line ends before the price field, and the next one has a word in that place. Both items
    // end up with the price -1, the same value as for no price at all, and the text form shows it
    // as it is.
    define("defineDurableItem\tzorbly_short\ta\tb\t5");
    define("defineDurableItem\tzorbly_words\ta\tb\tc\td\te\tf\tg\tlots");
    EXPECT_EQ(biller.localizedPriceString("goodguy_piggy"), "250 \u00a2");
    EXPECT_EQ(biller.localizedPriceString("short"), "-1 \u00a2");
    EXPECT_EQ(biller.localizedPrice("words"), -1);
}

TEST_F(CoinBillerTest, ItIsReadyAtOnceAndRestoresNothing) {
    bool ready = false, restoreFailed = false;
    biller.iapInitCompleted = [&](bool success) { ready = success; };
    // No step follows before the checks, so both answers have to come inside the calls. Only the
    // failure callback is used by the restore, which is why the success one can be left empty.
    biller.startIAP();
    biller.restorePurchases({}, [&] { restoreFailed = true; });
    EXPECT_TRUE(ready);
    EXPECT_TRUE(restoreFailed);
    EXPECT_TRUE(biller.canMakePurchase());
}

}  // namespace
}  // namespace zorbly
