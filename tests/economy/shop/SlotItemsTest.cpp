/*
 * Exercises the boost carousel and the hangar widgets that show its result. The fixture builds an
 * economy, a roster, three boost slots and a popup in an empty world, then records chosen
 * notifications so that tests can compare what was posted, and in what order. Most tests select a
 * boost, press a button or post a notification, and read back the balance, the kind of unlock and
 * the equipped boost. Those are separate facts: a boost can be rented or bought and still not be
 * equipped. The equipped one is a player string under the carousel's stateKey, which the hangar
 * slot and the stacked buttons follow too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/EconomyWidgets.hpp"
#include "economy/shop/NotEnoughCurrencyPanel.hpp"
#include "economy/shop/SlotItemController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "support/WorldFixture.hpp"
#include "ui/menus/FitoutPieces.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// The boost carousel with three boosts, their prices and the not-enough popup.
class SlotItemsTest : public testing_support::WorldFixture {
protected:
    // The order matters: economy and roster are bootstrapped first, and the carousel last, once
    // its prices, slots and widgets are in place.
    SlotItemsTest() {
        auto& economy = world().createObject("Economy").addComponent<EconomyController>();
        economy.bootstrap();
        world().createObject("Roster").addComponent<SpecialCharacterController>().bootstrap();
        // The fields after the id are the price in coins and then in tickets, so this boost rents
        // for 300 coins or is bought for 200 tickets.
        CommandDispatch::execute("itemprice\titem_double_guns\t300\t200");
        CommandDispatch::execute("itemprice\titem_wide_gun\t400\t250");
        // 7200 seconds are two hours, the 02:00:00 that the hangar slot shows for a fresh rental.
        EnvironmentController::addEnvironmentValueForKey("7200", "limited time item unlock duration seconds");
        auto& carousel = world().createObject("Boosts");
        boosts = &carousel.addComponent<SlotItemController>();
        boosts->defaultItemKey = "item_single_gun";
        boosts->selectionRoot = &world().createObject("Row", &carousel.transform());
        // Slots are added in the order in which allItemIDs is expected to list them.
        for (const char* id : {"item_single_gun", "item_double_guns", "item_wide_gun"}) {
            auto& slot = world().createObject(id, &boosts->selectionRoot->transform());
            slot.addComponent<CarouselItemSlot>().itemIdKey = id;
        }
        boosts->playButton = &world().createObject("Play", &carousel.transform());
        boosts->coinsBanner = &world().createObject("Rent", &carousel.transform());
        boosts->ticketsBanner = &world().createObject("Buy", &carousel.transform());
        boosts->priceLabel = &world().createObject("Price").addComponent<engine::ui::Text>();
        boosts->currencyErrorPanel = &world().createObject("Short").addComponent<NotEnoughCurrencyPanel>();
        boosts->bootstrap();
        // Capturing the name pointer by value is sound because it points at a string literal,
        // which outlives the loop. The economy object serves as the observer, while the entries go
        // into the fixture's own list.
        for (const char* name : {"CoinsSpentOnBoostNotification", "UsedBoostWithIDFromUpgradeScreen",
                                 "VideoAdWasCompletedNotification", "BlinkyEquipButton"})
            Tarnwick::NotificationServer::instance().addObserver(
                engine::Ref<engine::Object>(&economy), name, [this, name](const engine::Value& v) {
                    // Integers are formatted and other values read as text, giving entries such as
                    // "CoinsSpentOnBoostNotification: 300". A notification without a value is
                    // recorded by its name alone.
                    const std::string shown =
                        v.kind() == engine::Value::Kind::integer ? std::to_string(v.asInt()) : v.asText();
                    posted.push_back(name + (v.isNone() ? std::string() : ": " + shown));
                });
    }
    // The two frames let the carousel settle on the boost before the check. A failed ASSERT leaves
    // just this helper, not the test that called it.
    void select(const char* id) {
        boosts->show(id, false);
        step(2);
        ASSERT_EQ(boosts->currentSelectedID(), id);
    }
    // A string that was never stored reads as empty, so tests need not tell a missing value from a
    // blank one.
    std::string equipped() const { return E::playerStringForKey(boosts->stateKey).value_or(""); }
    // Assumes 60 frames a second. Adding 0.5 rounds to the nearest frame, so that a product a hair
    // under 36 for 0.6 s is not cut to 35.
    void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

    SlotItemController* boosts = nullptr;
    std::vector<std::string> posted;
};

TEST_F(SlotItemsTest, AWalletEqualToThePriceRentsTheBoostAndEquipsItHalfASecondLater) {
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("item_single_gun")) << "the default boost is always owned";
    // Exactly the price: the comparison has to accept equality, or nothing below would be rented.
    E::incrementWallet(300);
    select("item_double_guns");
    EXPECT_TRUE(boosts->coinsBanner->isActive());
    EXPECT_EQ(boosts->priceLabel->text, "300");
    boosts->buyButtonWasPressed();
    boosts->buyButtonWasPressed();  // a second tap finds the boost already rented
    EXPECT_EQ(E::playerWallet(), 0);
    EXPECT_TRUE(E::itemIsLimitedTimeUnlocked("item_double_guns"));
    EXPECT_FALSE(boosts->coinsBanner->isActive());
    EXPECT_TRUE(boosts->playButton->isActive());
    // One entry of each kind although the button was pressed twice, so the second press neither
    // charged nor announced anything.
    EXPECT_EQ(posted, (std::vector<std::string>{"CoinsSpentOnBoostNotification: 300",
                                                "UsedBoostWithIDFromUpgradeScreen: item_double_guns"}));
    EXPECT_EQ(equipped(), "");
    // 0.6 s is 36 frames, just past the 30 of the half-second delay. The empty value checked
    // before it shows that renting and equipping are separate steps.
    stepSeconds(0.6);
    EXPECT_EQ(equipped(), "item_double_guns");
}

TEST_F(SlotItemsTest, TicketsBuyTheBoostForGood) {
    E::incrementGoldenTickets(260, "test", false);
    select("item_wide_gun");
    boosts->buyTicketsButtonWasPressed();
    // 260 tickets less the price of 250. The unlock is permanent here, where coins give a timed
    // one, and no coin notification is posted.
    EXPECT_EQ(E::playerGoldenTickets(), 10);
    EXPECT_TRUE(E::itemIsPermanentlyUnlocked("item_wide_gun"));
    EXPECT_EQ(posted, std::vector<std::string>{"UsedBoostWithIDFromUpgradeScreen: item_wide_gun"});
}

TEST_F(SlotItemsTest, TooLittleOfEitherCurrencyShowsThePopupAndPaysNothing) {
    // One short in both currencies: 299 against 300 coins and 199 against 200 tickets.
    E::incrementWallet(299);
    E::incrementGoldenTickets(199, "test", false);
    select("item_double_guns");
    boosts->buyTicketsButtonWasPressed();
    // Both presses share one popup, so the flag has to be set anew on each refusal; tickets are
    // tried first so that the coin press must turn it back.
    EXPECT_TRUE(boosts->currencyErrorPanel->isGoldenTickets);
    boosts->buyButtonWasPressed();
    EXPECT_FALSE(boosts->currencyErrorPanel->isGoldenTickets);
    EXPECT_EQ(E::playerWallet(), 299);
    EXPECT_EQ(E::playerGoldenTickets(), 199);
    EXPECT_FALSE(E::itemIsUnlocked("item_double_guns"));
    EXPECT_TRUE(posted.empty());
}

TEST_F(SlotItemsTest, EquippingALockedBoostStoresNothing) {
    E::setPlayerStringForKey(boosts->stateKey, "item_single_gun");
    select("item_wide_gun");
    // The locked boost is selected but not owned, so the stored choice must stay as it was.
    boosts->equipItem();
    EXPECT_EQ(equipped(), "item_single_gun");
    select("item_single_gun");
    boosts->playButtonWasPressed();
    EXPECT_EQ(equipped(), "item_single_gun");
}

TEST_F(SlotItemsTest, AVideoRentsTheBoostOnlyWhenItEarnsCredits) {
    select("item_double_guns");
    boosts->videoAdDidComplete(AdEvent::finish);
    EXPECT_FALSE(E::itemIsUnlocked("item_double_guns")) << "no credits configured";
    // With credits configured, the closing event still earns nothing; the finish event after it
    // does.
    EnvironmentController::addEnvironmentValueForKey("1", "plixa ads earned credits");
    boosts->videoAdDidComplete(AdEvent::close);
    EXPECT_FALSE(E::itemIsUnlocked("item_double_guns"));
    boosts->videoAdDidComplete(AdEvent::finish);
    EXPECT_TRUE(E::itemIsLimitedTimeUnlocked("item_double_guns"));
    EXPECT_EQ(equipped(), "") << "not equipped by itself";
    // Three events leave two notifications and no UsedBoostWithIDFromUpgradeScreen entry, which
    // sets this rental apart from one paid for in coins.
    EXPECT_EQ(posted, (std::vector<std::string>{"VideoAdWasCompletedNotification",
                                                "VideoAdWasCompletedNotification"}));
}

TEST_F(SlotItemsTest, AGiftedBoostIsRentedButAPoppedOneIsNot) {
    // Both notifications move the carousel to the named boost and post BlinkyEquipButton; only the
    // second one also starts a rental.
    Tarnwick::NotificationServer::instance().postNotification("PopBoost", std::string("item_wide_gun"));
    step(2);
    EXPECT_EQ(boosts->currentSelectedID(), "item_wide_gun");
    EXPECT_FALSE(E::itemIsUnlocked("item_wide_gun"));
    Tarnwick::NotificationServer::instance().postNotification("BoostShouldUnlockNotification",
                                                              std::string("item_double_guns"));
    step(2);
    EXPECT_EQ(boosts->currentSelectedID(), "item_double_guns");
    EXPECT_TRUE(E::itemIsLimitedTimeUnlocked("item_double_guns"));
    EXPECT_EQ(posted, (std::vector<std::string>{"BlinkyEquipButton", "BlinkyEquipButton"}));
}

TEST_F(SlotItemsTest, TheCarouselNamesItsBoostsAndFindsNoModelForAStranger) {
    EXPECT_EQ(boosts->allItemIDs(),
              (std::vector<std::string>{"item_single_gun", "item_double_guns", "item_wide_gun"}));
    // An id without a slot gives null, so callers have to check the result.
    EXPECT_EQ(boosts->grabGeoForID("item_laser_gun"), nullptr);
    E::setPlayerStringForKey(boosts->stateKey, "");
    // Loading restores the carousel's default boost at once, with no frame stepped in between.
    Tarnwick::NotificationServer::instance().postNotification("GameShouldLoadNotification");
    EXPECT_EQ(equipped(), "item_single_gun");
}

TEST_F(SlotItemsTest, TheHangarSlotAndTheCoinReturnButton) {
    auto& stack = world().createObject("Stack");
    // Kept inactive while the component is added and its fields are filled, so that the activation
    // below finds them set.
    stack.setActive(false);
    auto& buttons = stack.addComponent<StackedButtons>();
    buttons.slotItemController = boosts;
    buttons.slot = &world().createObject("Slot");
    buttons.current = &world().createObject("Current");
    stack.setActive(true);
    EXPECT_FALSE(buttons.slot->isActive()) << "nothing stored shows the current boost";
    E::setPlayerStringForKey(boosts->stateKey, "item_single_gun");
    // Storing the string alone is not relied on to refresh the buttons; switching the stack off
    // and on makes them look at it again.
    stack.setActive(false);
    stack.setActive(true);
    EXPECT_TRUE(buttons.slot->isActive());
    EXPECT_FALSE(buttons.current->isActive());

    auto& coinReturn = world().createObject("Return").addComponent<CoinReturnTapController>();
    coinReturn.easterEgg = &world().createObject("Egg");
    coinReturn.reset();
    engine::ui::PointerEvent tap;
    // The threshold lies between 25 and 26 taps: the egg is still hidden after these and appears
    // with the next one.
    for (int i = 0; i < 25; ++i) coinReturn.onPointerUp(tap);
    EXPECT_FALSE(coinReturn.easterEgg->isActive());
    coinReturn.onPointerUp(tap);
    EXPECT_TRUE(coinReturn.easterEgg->isActive());
    coinReturn.reset();
    EXPECT_FALSE(coinReturn.easterEgg->isActive());
}

TEST_F(SlotItemsTest, TheHangarSlotCountsARentalDownAndFallsBackToThePlainGun) {
    auto& panel = world().createObject("Slot");
    auto& slot = panel.addComponent<FitoutPanelUpgradeSlot>();
    slot.timerContainer = &world().createObject("Timer", &panel.transform());
    slot.timerText = &world().createObject("Value").addComponent<engine::ui::Text>();
    // Nothing in this test rents the boost, so it has no time left and the timer opens at zero.
    E::setPlayerStringForKey(boosts->stateKey, "item_wide_gun");  // a rental that has run out
    slot.panelWillMoveIn();
    EXPECT_TRUE(slot.timerContainer->isActive());
    EXPECT_EQ(slot.timerText->text, "00:00:00");
    // The slot first shows the zeros and changes to the plain gun within these 15 frames, so the
    // fallback needs the world to run.
    stepSeconds(0.25);
    EXPECT_EQ(equipped(), "item_single_gun");
    EXPECT_FALSE(slot.timerContainer->isActive());

    E::unlockItemForLimitedTime("item_double_guns");
    E::setPlayerStringForKey(boosts->stateKey, "item_double_guns");
    slot.panelWillMoveIn();
    EXPECT_EQ(slot.timerText->text, "02:00:00");
    stepSeconds(1.05);
    // After 63 frames the text should be a second or so below two hours. Comparing seven
    // characters accepts 01:59:50 to 01:59:59, so the test does not hang on which second the clock
    // has reached.
    EXPECT_EQ(slot.timerText->text.substr(0, 7), "01:59:5") << slot.timerText->text;
    EXPECT_EQ(equipped(), "item_double_guns");
    EXPECT_TRUE(slot.timerContainer->isActive());
}

}  // namespace
}  // namespace zorbly
