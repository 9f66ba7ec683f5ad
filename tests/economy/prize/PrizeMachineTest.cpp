/*
 * Plays the claw machines through their own operations in a stepped world and checks what the
 * player would see and pay. A typical test sets the wallet to an exact sum, opens a machine from
 * the fitout screen, gives it half a second to settle, starts a purchase and steps a counted
 * number of frames before reading the claw, the balances or the visible panels. Other tests cover
 * the choice between the two machines, packs bought from the carousel, the reveal stage and the
 * win-a-prize banner. Timings are counted in frames, so an added or removed step shifts what later
 * checks see.
 */
#include <gtest/gtest.h>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/CommandDispatch.hpp"
#include "economy/prize/PrizeMachineChoice.hpp"
#include "economy/prize/PrizeMachineFixture.hpp"
#include "economy/prize/PrizeMachineParts.hpp"
#include "economy/prize/UnlockDisplayController.hpp"
#include "economy/prize/WinPrizeOffer.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "fx/PartyParticles.hpp"

namespace zorbly::testing {
namespace {

/// The machines of the shipped scene, driven by their own operations, with the claw watched frame by
/// frame.
class PrizeMachineTest : public PrizeMachineFixture {
protected:
    // Both accessors dereference the machine's static pointer unchecked, so they need a scene that
    // holds both machines.
    PrizeController& coins() { return *PrizeController::coinMachine(); }
    PrizeController& golden() { return *PrizeController::goldenTicketMachine(); }
    engine::Vector3 claw(PrizeController& machine) { return machine.claw->transform().localPosition(); }
    /// Frames until the claw has gone below its rest height, at most `limit`.
    int framesUntilTheClawDrops(PrizeController& machine, int limit) {
        // The height is tested before the world moves, so a claw already below rest gives 0, and
        // on a drop the world stands at that very frame, where callers can still read the claw's
        // x. The 0.001 margin keeps rounding at rest from counting as a drop. If `limit` frames
        // pass without one, the result is -1.
        for (int frame = 0; frame < limit; ++frame) {
            if (claw(machine).y < machine.clawMax.y - 0.001f) return frame;
            world().step();
        }
        return -1;
    }
};

TEST_F(PrizeMachineTest, UntouchedTheClawSweepsThreeTimesAndDropsAtTheFirstSideItSwungTo) {
    // incrementWallet takes a difference, so adding the price minus the balance leaves exactly the
    // cost of one draw, whatever the player began with.
    EconomyController::incrementWallet(price("mystery box cost") - wallet());
    coins().winAPrizeWasPressedFromFitout();
    steps(second / 2);
    coins().purchaseMysteryBoxPressed();
    steps(second / 2 + second + 6);  // the sweep starts after half a second and takes one to a side
    // The test does not fix which side comes first: the signed x is kept for the drop check, and
    // its size alone is compared with clawXOffset.
    const float firstSide = claw(coins()).x;
    EXPECT_NEAR(std::abs(firstSide), coins().clawXOffset, 1e-4f);
    // It drops 4.25 s after the purchase: 3.75 s after the sweep began.
    const int drop = framesUntilTheClawDrops(coins(), 4 * second);
    // 1.5 s of the 4.25 s were stepped before the search began, which leaves 2.75 s. The tolerance
    // also has to take in the 6 extra frames stepped above.
    EXPECT_NEAR(drop, static_cast<int>(2.75f * second), 6);  // each pause may end a frame late
    EXPECT_NEAR(claw(coins()).x, firstSide, 1e-4f);
}

TEST_F(PrizeMachineTest, ATapBeforeTheSweepDropsTheClawAtRestAndAMidSweepTapWhereItIs) {
    EconomyController::incrementWallet(2 * price("mystery box cost") - wallet());
    coins().winAPrizeWasPressedFromFitout();
    steps(second / 2);
    coins().purchaseMysteryBoxPressed();
    // Ten frames lie well inside the half second before the sweep, so the claw still hangs at its
    // rest x when tapped.
    steps(10);
    coins().tapControl->tapAction();
    EXPECT_LE(framesUntilTheClawDrops(coins(), second), 6);
    EXPECT_NEAR(claw(coins()).x, coins().clawMax.x, 1e-5f);
    steps(12 * second);  // the prize, the carousel
    coins().winAPrizeWasPressedFromFitout();
    steps(second / 2);
    coins().purchaseMysteryBoxPressed();
    steps(second / 2 + second / 2);  // half way to the first side
    const float midway = claw(coins()).x;
    // The two bounds rule out a claw still at rest and one already at its side, so the tap below
    // really lands in mid sweep.
    EXPECT_GT(std::abs(midway), 0.001f);
    EXPECT_LT(std::abs(midway), coins().clawXOffset - 0.001f);
    coins().tapControl->tapAction();
    // Had the tap left the sweep running, x would have moved on during these two frames.
    steps(2);
    EXPECT_NEAR(claw(coins()).x, midway, 1e-5f);
    EXPECT_TRUE(coins().clawIsActivated);
    EXPECT_FALSE(coins().tapControl->tapAction) << "the taps only shake the machine now";
}

TEST_F(PrizeMachineTest, AGoldDuplicatePaysCoinsAndAnAbsentPriceDrawsForFree) {
    SpecialCharacterController& roster = *SpecialCharacterController::instance();
    // With the gold version of each roster pilot owned, whichever one the draw picks is a
    // duplicate, so the result does not depend on chance.
    for (const CharacterMeta* pilot : roster.orderedCharacters())
        EconomyController::unlockItem(pilot->characterID + "_gold");
    // Storing nullopt leaves the gold price absent, the case that must draw without taking
    // tickets.
    EnvironmentController::addEnvironmentValueForKey(std::nullopt, "gold mystery box cost");
    const int walletBefore = wallet(), ticketsBefore = tickets();
    golden().winAPrizeWasPressedFromFitout();
    steps(second / 2);
    golden().purchaseMysteryBoxPressed();
    steps(18 * second);  // the draw, then the gift display's burst pays the coins in steps
    EXPECT_TRUE(VendingItemController::lastUnlockWasDuplicate());
    EXPECT_EQ(tickets(), ticketsBefore) << "nothing charged";
    EXPECT_EQ(wallet(), walletBefore + price("coin reward for gold duplicate"));
}

TEST_F(PrizeMachineTest, TheBurstsFireInTurnAndWrap) {
    std::vector<int> fired;
    for (int i = 0; i < 4; ++i) {
        // Switching the bursts off first means that one found active afterwards was started by
        // this very call. A call that started two would add two entries and break the expected
        // list. With three bursts, four calls give 0, 1, 2 and then 0 again.
        for (auto& burst : coins().partyExplosions) burst->particles->sceneObject().setActive(false);
        coins().startExplosionParticles();
        for (std::size_t b = 0; b < coins().partyExplosions.size(); ++b)
            if (coins().partyExplosions[b]->particles->sceneObject().isActive())
                fired.push_back(static_cast<int>(b));
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(PrizeMachineTest, ARefusedUniqueDrawLeavesThePlainDrawAtItsOwnPrice) {
    MenuController& menu = *world().findObjectOfType<MenuController>();
    const int plain = price("mystery box cost");
    // The refusal depends on this gap: a wallet holding exactly the plain price must fall short of
    // the unique one.
    ASSERT_LT(plain, price("mystery box cost unique"));
    EconomyController::incrementWallet(plain - wallet());
    coins().winAPrizeWasPressedFromFitout();
    steps(second / 2);
    menu.purchaseMysteryWasBoxPressedUnique();
    steps(second / 2);
    EXPECT_EQ(wallet(), plain) << "too little for a pilot not owned yet";
    // The refused request must not linger, since the plain purchase below is expected to take just
    // the plain price.
    EXPECT_FALSE(menu.nextNormalPilotUnlockMustBeUnique);
    EXPECT_TRUE(showing("NotEnoughCoinsPanel"));
    menu.purchaseMysteryWasBoxPressed();
    // No frame is stepped after the purchase, so the charge has to happen within the call itself.
    EXPECT_EQ(wallet(), 0);
}

TEST_F(PrizeMachineTest, TheChoiceScreenWaitsForATapAndTheGoldenMachineWantsItsMinimum) {
    PrizeMachineChoice& choice = *world().findObjectOfType<PrizeMachineChoice>();
    EconomyController::incrementGoldenTickets(1 - tickets(), "test", false);
    choice.ShowPrizeMachine();
    steps(second);
    EXPECT_TRUE(showing("PrizeChoiceButtons"));
    EXPECT_TRUE(coins().prizeContainer->isActive() && golden().prizeContainer->isActive());
    // While the choice is open the coin machine stands away from its display position; choosing it
    // further down must bring it there.
    EXPECT_NE(coins().choiceMoveTransform->transform().position().x, coins().displayPosition.x);
    tap("/Menus/Screens/PrizeChoiceButtons/Bar/GoldMachine");
    steps(second / 2);
    EXPECT_TRUE(showing("NotEnoughTicketsPanel")) << "one ticket is below the minimum";
    EXPECT_TRUE(coins().prizeContainer->isActive()) << "both still wait";

    EconomyController::incrementWallet(price("mystery box cost") - wallet());
    choice.ChooseCoinMachine();
    steps(second);
    EXPECT_FALSE(golden().prizeContainer->isActive());
    EXPECT_NEAR(coins().choiceMoveTransform->transform().position().x, coins().displayPosition.x, 1e-4f);
    EXPECT_TRUE(coins().processingPurchase) << "choosing buys a draw";
    EXPECT_EQ(wallet(), 0);
}

TEST_F(PrizeMachineTest, APackRevealsItsItemsInTurnAndEndsOnTheCarouselOfItsLastPilot) {
    CommandDispatch::execute(
        "defineIAPPack\titempack_trio\tgoodguy_duck_pip\titem_single_gun\tgoodguy_robot_bolt");
    // The durable item carries the pack's id with a zorbly_ prefix, and its last field, 100, is
    // the coin price: the wallet is set to 100 and ends at 0.
    CommandDispatch::execute("defineDurableItem\tzorbly_itempack_trio\tpack\t-\t-\t-\t-\t-\t-\t100");
    EconomyController::incrementWallet(100 - wallet());
    carousel().show();
    steps(second);
    carousel().purchaseItemPack("itempack_trio");
    steps(second / 2 + 8);  // the store answers on a later frame
    // Ownership and payment are settled before the reveals have run, so the pilots can be owned
    // while the purchase still counts as in progress.
    EXPECT_TRUE(owned("goodguy_duck_pip") && owned("goodguy_robot_bolt"));
    EXPECT_EQ(wallet(), 0);
    EXPECT_TRUE(VendingItemController::itemIsBeingPurchased()) << "until the last reveal";
    // The reveals fall at 0.2, 1.5 and 2.8 s, and one more gap of 1.3 s gives the end at 4.1 s,
    // which these 4.5 s pass.
    steps(4 * second + second / 2);  // three reveals 1.3 s apart from 0.2 s on, and the end at 4.1 s
    EXPECT_FALSE(VendingItemController::itemIsBeingPurchased());
    EXPECT_TRUE(showing("CharacterSelectButtons"));
    EXPECT_EQ(carousel().currentSelectedID(), "goodguy_robot_bolt");
}

TEST_F(PrizeMachineTest, ABootedRevealStageShowsADuplicateLateAndPaysItsExperience) {
    for (const std::string& id : prizePilots()) EconomyController::unlockItem(id);
    auto& stage = *world().find("/Prizes/Reveal")->getComponent<UnlockDisplayController>();
    stage.bootstrap();
    const int xpBefore = 0;
    Tarnwick::NotificationServer::instance().postNotification("NewCharacterShouldUnlockNotification");
    // The draw chooses the pilot, so the id is read from the stage. It must be there as soon as
    // the notification has been posted, without a frame in between.
    const std::string id = stage.currentItemID;
    ASSERT_TRUE(stage.isDuplicate) << id;
    EXPECT_TRUE(stage.unlockedCamera->enabled());
    // Just past 1.5 s the banner is up while the buttons are still held back; the further second
    // stepped below passes the two-second mark.
    steps(second + second / 2 + 6);
    EXPECT_TRUE(showing("DuplicateCharacterBanner"));
    EXPECT_FALSE(showing("UnlockDisplayButtons")) << "a duplicate's buttons come after two seconds";
    EXPECT_EQ(EconomyController::playerIntForKey("xp" + id), xpBefore + price("xp value for duplicate"));
    steps(second);
    ASSERT_TRUE(showing("UnlockDisplayButtons"));
    tap("/Menus/Screens/UnlockDisplayButtons/Bar/Play");
    steps(2 * second);
    EXPECT_EQ(EconomyController::playerStringForKey("character selected"), id);
    EXPECT_FALSE(stage.unlockedCamera->enabled());
    EXPECT_TRUE(showing("FitoutMiddleButtons"));
}

struct WinPrizeCase {
    int wallet, pendingGift;
    bool allOwned;
    OfferPanelShowState state;
    bool buttonOn;
    const char* label;
};

TEST_F(PrizeMachineTest, TheWinAPrizeBannerAndOfferFollowTheCoinsThatCount) {
    EnvironmentController::addEnvironmentValueForKey("500", "mystery box cost");
    // With the price at 500, a wallet of 320 lacks 180. A wallet of 200 with a gift of 600 on its
    // way counts as 800, which turns the button on and makes the offer pressing, while exactly 500
    // turns the button on but leaves the offer at canShow. The row that owns everything must stay
    // last, because the loop does not lock the pilots again.
    const WinPrizeCase cases[] = {
        {320, 0, false, OfferPanelShowState::canShow, false, "180 more coins to win a prize!"},
        {200, 600, false, OfferPanelShowState::needsToShow, true, "Win a prize!"},
        {500, 0, false, OfferPanelShowState::canShow, true, "Win a prize!"},
        {900, 0, true, OfferPanelShowState::doNotShow, false, "Every prize is yours!"},
    };
    engine::Transform* holder = world().find("/Menus/Screens")->transform().find("WinPrizeBanner");
    ASSERT_TRUE(holder);  // off screen, so inactive
    engine::SceneObject* panel = &holder->sceneObject();
    auto* offer = panel->getComponent<WinPrizeOffer>();
    auto* banner = panel->getComponent<WinPrizeBannerController>();
    ASSERT_TRUE(offer && banner);
    for (const WinPrizeCase& c : cases) {
        if (c.allOwned)
            for (const std::string& id : prizePilots()) EconomyController::unlockItem(id);
        EconomyController::incrementWallet(c.wallet - wallet());
        // Written for each row, so that the 600 of the second row does not carry over into the
        // third.
        EconomyController::instance()->soonToBeGiftWalletAmount = c.pendingGift;
        offer->reset();
        banner->updateButton();
        EXPECT_EQ(offer->currentState, c.state) << c.wallet;
        EXPECT_EQ(banner->collectButton->getComponent<engine::ui::Button>()->interactable, c.buttonOn)
            << c.wallet;
        EXPECT_EQ(banner->winPrizeLabel->text, c.label) << c.wallet;
    }
    // Shown three times without a press, it steps back; a press brings it forward again.
    EconomyController::lockItem("goodguy_piggy");
    // One pilot has just been locked again, so there is a prize left to win, and the 900 coins
    // would make the offer needsToShow but for the showings counted next.
    EconomyController::incrementWallet(900 - wallet());
    for (int i = 0; i < 3; ++i) offer->offerWasShown();
    offer->reset();
    EXPECT_EQ(offer->currentState, OfferPanelShowState::canShow);
    offer->offerButtonWasPressed();
    offer->reset();
    EXPECT_EQ(offer->currentState, OfferPanelShowState::needsToShow);
}

}  // namespace
}  // namespace zorbly::testing
