/*
 * Checks the ticket and coin shops from the entry a player sees to the currency a purchase pays
 * out. The fixture launches the game, switches purchases to coins, builds both shops by hand and
 * registers their products as content before bootstrapping them. Tests then either buy through
 * BuySKU and step a few frames for the store's answer, or hand a product id straight to
 * HandleSuccessfulPurchase to look at the payout alone. Balances are read through the static
 * economy interface, which is how one test can compare them across a second launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "economy/shop/EconomyWidgets.hpp"
#include "economy/shop/Shops.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/store/CoinIAPWrapper.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// Both shops on the coin biller, each with an entry template and its products.
class ShopsTest : public testing::EconomyLaunch {
protected:
    // Tests that need the shops call this first, since the pointers below stay null until then.
    // Products and coin prices have to be in place before bootstrap, which turns the SKU list into
    // entries: two ticket SKUs give two entries.
    void open() {
        launch();
        // Lets through the log lines that logged() searches for.
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        EnvironmentController::addEnvironmentValueForKey("YES", "useCoinsForIAPs");
        engine::World& w = device->world();
        tickets = &shop<GoldenTicketShop>("Ticket Shop");
        coins = &shop<CoinShop>("Coin Shop");
        small = &sku("goldenticket_small", {{"goldenTicket", 100}});
        // The capitals and the two ticket items are deliberate inputs: one exercises lookup by a
        // lower-cased id, the other a payout of 300 + 50.
        big = &sku("GoldenTicket_Big", {{"goldenTicket", 300}, {"goldenTicket", 50}});
        pack = &sku("coin_pack", {{"coin", 500}});
        pack->isCoinShopItem = true;
        tickets->SKUs = {small, big};
        coins->SKUs = {pack};
        // Coin prices are keyed by the lower-cased product id with a zorbly_ prefix, unlike the
        // SKU names themselves.
        CoinIAPWrapper::coinPrices()["zorbly_goldenticket_small"] = 100;
        CoinIAPWrapper::coinPrices()["zorbly_goldenticket_big"] = 250;
        tickets->bootstrap();
        coins->bootstrap();
        (void)w;
    }
    template <class Shop>
    Shop& shop(const char* name) {
        engine::World& w = device->world();
        auto& object = w.createObject(name);
        auto& theShop = object.addComponent<Shop>();
        theShop.entryParent = &w.createObject("Entries", &object.transform());
        auto& entry = w.createObject("Entry", &object.transform());
        // The template stays inactive, as it serves as a pattern to instantiate and not as an
        // entry of its own.
        entry.setActive(false);
        auto& theEntry = entry.addComponent<ShopEntry>();
        auto& button = w.createObject("Button", &entry.transform());
        button.addComponent<engine::ui::Image>();
        theEntry.button = &button.addComponent<engine::ui::Button>();
        theEntry.count = &w.createObject("Count", &entry.transform()).addComponent<engine::ui::Text>();
        // The count text is later expected to draw its "x" at size 28 beside this size of 40.
        theEntry.count->fontSize = 40;
        // The price text must be a child of the object with the PriceTag: PriceTag::show is handed
        // the text alone, yet has to switch the coin beside it.
        auto& strip = w.createObject("Price", &entry.transform());
        strip.addComponent<PriceTag>().coin = &w.createObject("Coin", &strip.transform());
        theEntry.price = &w.createObject("Value", &strip.transform()).addComponent<engine::ui::Text>();
        theShop.entryTemplate = &theEntry;
        return theShop;
    }
    ShopSKU& sku(const std::string& name, std::vector<ShopSKU::Item> items) {
        auto made = std::make_unique<ShopSKU>();
        made->items = std::move(items);
        // The reference is taken before the move. Moving the unique_ptr hands the object to the
        // content store without relocating it, so the reference stays good while the store keeps
        // it.
        ShopSKU& kept = *made;
        device->world().content().add("economy/skus/" + name, std::move(made));
        return kept;
    }
    // Matches a whole logged line, not a part of one.
    bool logged(const std::string& text) const {
        const auto lines = device->texts();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    GoldenTicketShop* tickets = nullptr;
    CoinShop* coins = nullptr;
    ShopSKU *small = nullptr, *big = nullptr, *pack = nullptr;
};

TEST_F(ShopsTest, EntriesShowTheirProductAndCoinPrice) {
    open();
    ASSERT_EQ(tickets->entries.size(), 2u);
    ShopEntry& first = *tickets->entries[0];
    EXPECT_EQ(first.count->text, "<size=28>x</size>100");
    EXPECT_EQ(first.button->sceneObject().name(), "goldenticket_small_Button");
    EXPECT_EQ(tickets->defaultSelectable(), first.button.get());
    tickets->Show();
    EXPECT_EQ(first.price->text, "100") << "the coin beside it says what it counts";
    tickets->Show();
    EXPECT_TRUE(logged("Can't show ticket shop; already visible"));
}

// A price says its currency once: the number beside the coin when it is paid in coins, else the
// store's own text, which names its money, with the coin put away.
TEST_F(ShopsTest, APriceNamesItsCurrencyOnce) {
    open();
    engine::ui::Text& price = *tickets->entries[0]->price;
    engine::SceneObject& coin = *price.transform().parent()->sceneObject().getComponent<PriceTag>()->coin;
    PriceTag::show(price, "goldenticket_big");
    EXPECT_EQ(price.text, "250");
    EXPECT_TRUE(coin.isActive());
    // Changing the setting is enough: the next PriceTag::show reads it again and takes the other
    // branch, without rebuilding the shop.
    EnvironmentController::addEnvironmentValueForKey("NO", "useCoinsForIAPs");
    PriceTag::show(price, "goldenticket_big");
    EXPECT_EQ(price.text, E::priceStringForItem("goldenticket_big"));
    EXPECT_FALSE(coin.isActive());
}

// Paid in coins, a pack shows whether the wallet can pay for it before it is pressed, and a
// purchase that empties the wallet puts the others out of reach at once.
TEST_F(ShopsTest, PacksTheWalletCannotPayForCannotBePressed) {
    open();
    E::incrementWallet(120);
    tickets->Show();
    engine::ui::Button& pack = *tickets->entries[0]->button;  // 100 coins
    EXPECT_TRUE(pack.interactable);
    tickets->BuySKU(*small);
    // The wallet goes from 120 to 20, below the price of 100. The shop is neither closed nor
    // reopened before the check, so the purchase itself must refresh the entries.
    step(3);
    EXPECT_EQ(E::playerWallet(), 20);
    EXPECT_FALSE(pack.interactable) << "20 coins left";
    E::incrementWallet(80);
    tickets->Hide();
    tickets->Show();
    EXPECT_TRUE(pack.interactable) << "100 again, seen as the shop opens";
}

TEST_F(ShopsTest, APackBoughtWithCoinsPaysItsTicketsOnceTheCoinsAreTaken) {
    open();
    E::incrementWallet(250);
    tickets->BuySKU(*small);
    tickets->BuySKU(*small);  // a double tap, before the store has answered
    step(3);
    EXPECT_EQ(E::playerWallet(), 150);
    EXPECT_EQ(E::playerGoldenTickets(), 100);
    EXPECT_EQ(tickets->ticketsToAward, 100);
    // The first press takes the wallet from 150 to 50 and the tickets to 200; the other two find
    // 50 coins against a price of 100. The frames after each press let one purchase finish before
    // the next, unlike the double tap above.
    for (int tap = 0; tap < 3; ++tap) {
        tickets->BuySKU(*small);
        step(3);
    }
    EXPECT_EQ(E::playerWallet(), 50) << "the third is refused: too few coins";
    EXPECT_EQ(E::playerGoldenTickets(), 200);
    // A refusal must clear this mark as well as a success does.
    EXPECT_FALSE(tickets->purchasePending);
}

TEST_F(ShopsTest, TheStoresLowerCasedIdFindsTheProductWithACapital) {
    open();
    EXPECT_EQ(tickets->SKUWithID("GoldenTicket_Big"), big);
    EXPECT_EQ(tickets->SKUWithID("goldenticket_big"), big);
    EXPECT_EQ(tickets->SKUWithID("nothing"), nullptr);
    // Pays 300 + 50 = 350, while ticketsToAward is overwritten item by item and ends at 50.
    tickets->HandleSuccessfulPurchase("goldenticket_big");
    EXPECT_EQ(E::playerGoldenTickets(), 350) << "every ticket item is paid";
    EXPECT_EQ(tickets->ticketsToAward, 50) << "the burst shows the last one";
}

TEST_F(ShopsTest, BoughtCoinsSurviveAStopBeforeTheNextSave) {
    open();
    coins->HandleSuccessfulPurchase("coin_pack");
    EXPECT_EQ(E::playerWallet(), 500);
    // No frame is stepped between payout and relaunch, so the coins must have been stored by the
    // purchase itself.
    launch();
    EXPECT_EQ(E::playerWallet(), 500);
}

TEST_F(ShopsTest, AReplayedTicketPackIsPaidWithoutABurst) {
    open();
    // The replay does not pass through BuySKU, and the tickets must still be paid.
    model->restoreItem("goldenticket_small");
    EXPECT_EQ(E::playerGoldenTickets(), 100);
}

TEST_F(ShopsTest, ADurableProductOwnedInFullCannotBeBoughtAgain) {
    open();
    ShopSKU& durable = sku("pilot_pack", {{"goodguy_piggy", 1}, {"goodguy_cat_zorbly", 1}});
    durable.consumable = false;
    // The shop was bootstrapped before this SKU existed, so its entry is instantiated and filled
    // by hand.
    tickets->SKUs.push_back(&durable);
    auto& entry = device->world().instantiate(*tickets->entryTemplate);
    entry.SetSKU(durable);
    E::unlockItem("goodguy_piggy");
    // Unlocking an item does not by itself refresh this entry here; the test asks for it after
    // each unlock.
    entry.UpdatePurchasable();
    EXPECT_TRUE(entry.button->interactable) << "one item still locked";
    E::unlockItem("goodguy_cat_zorbly");
    entry.UpdatePurchasable();
    EXPECT_FALSE(entry.button->interactable);
}

TEST_F(ShopsTest, NavigationChainsKeepOrClearTheOtherLinks) {
    launch();
    engine::World& w = device->world();
    auto control = [&w](const char* name) {
        return &w.createObject(name).addComponent<engine::ui::Button>();
    };
    engine::ui::Button *back = control("Back"), *a = control("A"), *b = control("B"), *side = control("Side");
    // A link outside the chain, set on all three, shows whether the third argument keeps or clears
    // it.
    for (engine::ui::Button* each : {back, a, b}) each->navigation.selectOnLeft = side;
    engine::ui::Selectable* alone[] = {a};
    ShopController::SetNavigationSequence(alone, false, true);
    EXPECT_EQ(a->navigation.selectOnLeft.get(), side);
    // With false as the second argument the chain runs up and down. Its first control gets no
    // upward link, as the sequence does not wrap.
    engine::ui::Selectable* chain[] = {back, a, b};
    ShopController::SetNavigationSequence(chain, false, true);
    EXPECT_EQ(back->navigation.selectOnDown.get(), a);
    EXPECT_EQ(a->navigation.selectOnUp.get(), back);
    EXPECT_EQ(a->navigation.selectOnDown.get(), b);
    EXPECT_EQ(b->navigation.selectOnUp.get(), a);
    EXPECT_EQ(back->navigation.selectOnUp.get(), nullptr);
    EXPECT_EQ(b->navigation.selectOnLeft.get(), side) << "other links kept";
    // Passing false at the end clears both the left link and the upward link that the chain had
    // given A.
    ShopController::SetNavigationSequence(alone, false, false);
    EXPECT_EQ(a->navigation.selectOnLeft.get(), nullptr);
    EXPECT_EQ(a->navigation.selectOnUp.get(), nullptr);
}

TEST_F(ShopsTest, TheIndieStoreEditionOpensNoTicketShop) {
    open();
    EnvironmentController::addEnvironmentValueForKey("vesmar", "marketplaceForLinking");
    tickets->Show();
    EXPECT_FALSE(tickets->showing);
    coins->Show();
    EXPECT_TRUE(coins->showing) << "the coin shop has no such refusal";
}

}  // namespace
}  // namespace zorbly
