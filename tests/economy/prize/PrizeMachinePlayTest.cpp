#include "economy/prize/PrizeMachineFixture.hpp"
#include "engine/scene/World.hpp"

namespace zorbly::testing {
namespace {

using PrizeMachinePlayTest = PrizeMachineFixture;

TEST_F(PrizeMachinePlayTest, ACoinDrawWinsANewPilotShowsItAndLeadsBackToTheHangar) {
    const int cost = price("mystery box cost");
    ASSERT_GT(cost, 0);
    EconomyController::incrementWallet(cost + 30 - wallet());
    const int before = ownedPrizePilots();
    openCoinMachine();
    drawAndWait();
    EXPECT_EQ(wallet(), 30) << "one price, taken once";
    EXPECT_EQ(ownedPrizePilots(), before + 1);
    EXPECT_FALSE(VendingItemController::lastUnlockWasDuplicate());
    EXPECT_TRUE(showing("CharacterSelectButtons")) << "the carousel shows the prize";
    const CarouselItemSlot* prize = carousel().currentSelection.get();
    ASSERT_TRUE(prize);
    EXPECT_TRUE(owned(prize->itemIdKey)) << prize->itemIdKey;
    backToHangar();
    EXPECT_EQ(wallet(), 30);
    EXPECT_EQ(errors(), "");
}

TEST_F(PrizeMachinePlayTest, ADuplicatePaysTicketsAndTooLittleMoneyChargesNothing) {
    for (const std::string& id : prizePilots()) EconomyController::unlockItem(id);
    const int cost = price("mystery box cost");
    EconomyController::incrementWallet(cost - wallet());
    const int ticketsBefore = tickets();
    openCoinMachine();
    drawAndWait();
    EXPECT_EQ(wallet(), 0) << "a wallet exactly at the price is enough";
    EXPECT_TRUE(VendingItemController::lastUnlockWasDuplicate());
    EXPECT_EQ(tickets(), ticketsBefore + price("ticket reward for normal duplicate"));
    backToHangar();

    // Now the wallet is empty: the machine says so and nothing changes hands, however often it is asked.
    openCoinMachine();
    tap("/Menus/Screens/PrizeButtons/Bar/BuyPrize");
    tap("/Menus/Screens/PrizeButtons/Bar/BuyPrize");
    steps(second);
    EXPECT_TRUE(showing("NotEnoughCoinsPanel"));
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(tickets(), ticketsBefore + price("ticket reward for normal duplicate"));
    EXPECT_EQ(errors(), "");
}

TEST_F(PrizeMachinePlayTest, ADoubleTapPaysForOneDrawAndBackIsGoneWhileTheClawRuns) {
    const int cost = price("mystery box cost");
    EconomyController::incrementWallet(3 * cost - wallet());
    openCoinMachine();
    tap("/Menus/Screens/PrizeButtons/Bar/BuyPrize");
    tap("/Menus/Screens/PrizeButtons/Bar/BuyPrize");  // the bar is on its way out: taken for a tap on the
                                                      // machine
    EXPECT_EQ(wallet(), 2 * cost);
    steps(second / 2);
    EXPECT_FALSE(showing("WinAPrizeBackButtonToFitout")) << "no way out mid-draw";
    tap("/Menus/Prize Touch/Coin Machine");  // drops the claw early
    steps(6 * second);
    EXPECT_EQ(wallet(), 2 * cost);
    EXPECT_EQ(ownedPrizePilots(), 1);
    backToHangar();
}

TEST_F(PrizeMachinePlayTest, TheGoldenMachineDrawsAGoldPilotForTicketsAndRefusesWhenShort) {
    const int cost = price("gold mystery box cost");
    EconomyController::incrementGoldenTickets(cost - tickets(), "test", false);
    const int walletBefore = wallet();
    tap("/Menus/Play/FitoutBottomButtons/Row/GoldPrizes");
    steps(second / 2);
    ASSERT_TRUE(showing("GoldPrizeButtons"));
    drawAndWait("/Menus/Screens/GoldPrizeButtons/Bar/BuyPrize");
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(wallet(), walletBefore);
    EXPECT_TRUE(owned("goodguy_random_gold")) << "the first gold prize opens the random gold pilot";
    const CarouselItemSlot* prize = carousel().currentSelection.get();
    ASSERT_TRUE(prize);
    EXPECT_TRUE(prize->isGoldVariant && owned(prize->itemIdKey)) << prize->itemIdKey << " shows in its slot";
    backToHangar();

    tap("/Menus/Play/FitoutBottomButtons/Row/GoldPrizes");
    steps(second / 2);
    tap("/Menus/Screens/GoldPrizeButtons/Bar/BuyPrize");
    steps(second);
    EXPECT_TRUE(showing("NotEnoughTicketsPanel"));
    EXPECT_EQ(tickets(), 0);
}

TEST_F(PrizeMachinePlayTest, TheCarouselLeadsToBothMachinesAndTheChoiceBuysADrawAndComesBack) {
    EconomyController::incrementWallet(price("mystery box cost") - wallet());
    EconomyController::incrementGoldenTickets(price("goldenTicketMachineMinPrice") - tickets(), "test",
                                              false);
    tap("/Menus/Play/FitoutMiddleButtons/PilotButton");
    steps(second);
    tap("/Menus/Screens/CharacterSelectButtons/Bar/Machines");
    steps(second);
    ASSERT_TRUE(showing("PrizeChoiceButtons")) << errors();
    tap("/Menus/Screens/PrizeChoiceButtons/Bar/CoinMachine");
    steps(second);
    EXPECT_EQ(wallet(), 0) << "choosing a machine buys its draw";
    steps(10 * second);
    EXPECT_EQ(ownedPrizePilots(), 1);
    EXPECT_TRUE(showing("CharacterSelectButtons"));
    tap("/Menus/Screens/CharacterSelectButtons/Bar/Machines");
    steps(second);
    tap("/Menus/TopButtons/PrizeBackButton/Back");
    steps(second);
    EXPECT_TRUE(showing("CharacterSelectButtons"))
        << "back from the machines to the carousel that opened them";
    EXPECT_FALSE(PrizeController::coinMachine()->prizeContainer->isActive());
    backToHangar();
    EXPECT_EQ(errors(), "");
}

TEST_F(PrizeMachinePlayTest, APilotIsBoughtForCoinsInTheCarousel) {
    EconomyController::incrementWallet(1000 - wallet());
    tap("/Menus/Play/FitoutMiddleButtons/PilotButton");
    steps(second);
    ASSERT_TRUE(showing("CharacterSelectButtons")) << errors();
    carousel().moveToItem("goodguy_bunny_bop");
    steps(second);
    ASSERT_TRUE(
        world().find("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/BuyButton")->isActiveInHierarchy());
    tap("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/BuyButton");
    tap("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/BuyButton");
    steps(second);
    EXPECT_TRUE(owned("goodguy_bunny_bop"));
    EXPECT_EQ(wallet(), 400) << "bought once";
    EXPECT_TRUE(
        world().find("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/PlayButton")->isActiveInHierarchy());
    tap("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/PlayButton");
    steps(2 * second);
    EXPECT_TRUE(showing("FitoutMiddleButtons"));
    EXPECT_EQ(EconomyController::playerStringForKey("character selected"), "goodguy_bunny_bop");
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace zorbly::testing
