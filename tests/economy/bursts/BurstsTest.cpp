/*
 * Plays reward bursts frame by frame and checks how many sprites fly, when the wallet is paid and
 * what is hidden at the end. The exploder passes an amount to a burst controller, which launches
 * copies of a sprite towards the wallet target. Coins from explodeCoins are paid by a timed award
 * while their sprites only fly, whereas ticket sprites announce their share through notifications
 * that the fixture adds up. Time moves only when a test steps the world, at 60 frames to the
 * second.
 */
#include <gtest/gtest.h>

#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/bursts/ExplosionControllers.hpp"
#include "economy/bursts/FreeGiftCoin.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

/// A scene's reward bursts: five controllers over one sprite template, all flying to one target.
class BurstsTest : public testing_support::WorldFixture {
protected:
    BurstsTest() {
        economy = &world().createObject("Economy").addComponent<EconomyController>();
        economy->bootstrap();
        target = &world().createObject("Wallet");
        target->transform().setPosition({3, 4, 0});
        sprite = &world().createObject("Sprite");
        sprite->addComponent<FreeGiftCoin>();
        // The template itself stays hidden; only the sprites of a burst are meant to show.
        sprite->setActive(false);
        auto& exploderObject = world().createObject("Exploder");
        exploder = &exploderObject.addComponent<BonusCoinExploder>();
        exploder->coinExplosionController = &coinController("Coins", exploderObject);
        exploder->xpExplosionController = &coinController("XP", exploderObject);
        exploder->healthExplosionController = &coinController("Health", exploderObject);
        auto& ticketObject = world().createObject("Tickets", &exploderObject.transform());
        tickets = &ticketObject.addComponent<TicketExplosionController>();
        // The sprites hang under a child of their own, which can be switched off at the end of a
        // burst while the controller's object stays active.
        tickets->ticketParent = &world().createObject("Sprites", &ticketObject.transform());
        tickets->giftTicketTemplate = sprite;
        tickets->walletTarget = target;
        auto& shopObject = world().createObject("Shop", &exploderObject.transform());
        shop = &shopObject.addComponent<CoinShopExplosionController>();
        shop->coinParent = &world().createObject("Sprites", &shopObject.transform());
        shop->coinTemplate = sprite;
        shop->walletTarget = target;
        exploder->ticketExplosionController = tickets;
        exploder->coinShopExplosionController = shop;
        // Counts the notifications and their sum apart, so a test can tell 22 sprites of 4 tickets
        // from one sprite of 88.
        listen("PlayerGoldenTicketUpdateIncrementally", [this](const engine::Value& v) {
            ++ticketSprites;
            ticketsCounted += v.asInt();
        });
        listen("PlayerGoldenTicketsDidChange", [this](const engine::Value&) { ++ticketRefreshes; });
        // One frame passes once everything is connected, so whatever the components do in their
        // first frame finds its references set.
        step();
    }
    // Makes a controller with its own sprite parent, sharing the template and target. The world
    // owns the object, so the reference holds while the world keeps it.
    CoinExplosionController& coinController(const char* name, engine::SceneObject& parent) {
        auto& object = world().createObject(name, &parent.transform());
        auto& controller = object.addComponent<CoinExplosionController>();
        controller.coinParent = &world().createObject("Sprites", &object.transform());
        controller.giftCoinTemplate = sprite;
        controller.walletTarget = target;
        return controller;
    }
    void listen(const char* name, std::function<void(const engine::Value&)> action) {
        // The observers are tied to the economy object, so it must exist before the first call.
        Tarnwick::NotificationServer::instance().addObserver(engine::Ref<engine::Object>(economy), name,
                                                             std::move(action));
    }
    static int shown(const ExplosionControllerBase& controller) {
        int count = 0;
        // The list also holds idle sprites, so only those whose object is active are counted.
        for (const auto& coin : controller.sprites()) count += coin->sceneObject().isActive();
        return count;
    }
    // Adding a half rounds to the nearest frame: 2.8 seconds give 168 frames even if the product
    // falls just short of it.
    void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

    EconomyController* economy = nullptr;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* sprite = nullptr;
    BonusCoinExploder* exploder = nullptr;
    TicketExplosionController* tickets = nullptr;
    CoinShopExplosionController* shop = nullptr;
    // These run on through a test and are not cleared between bursts.
    int ticketSprites = 0, ticketsCounted = 0, ticketRefreshes = 0;
};

TEST_F(BurstsTest, SpriteCountsFollowTheAmountUpToThePool) {
    struct Case {
        int amount, coinSprites, ticketSprites;
    };
    // Coins never show fewer than five sprites here, while three tickets show three; both stop at
    // 50. The cases follow each other without waiting for a landing, so each burst must replace
    // the sprites of the last, not add to them.
    for (const Case c :
         {Case{1, 5, 1}, Case{3, 5, 3}, Case{100, 22, 22}, Case{250, 50, 50}, Case{1000, 50, 50}}) {
        exploder->explodeCoins(c.amount);
        exploder->explodeTickets(c.amount, nullptr);
        step(2);  // the second half takes off a frame later
        EXPECT_EQ(shown(*exploder->coinExplosionController), c.coinSprites) << c.amount;
        EXPECT_EQ(shown(*tickets), c.ticketSprites) << c.amount;
    }
}

TEST_F(BurstsTest, TheAwardPaysInTwelveStepsAfterAPause) {
    struct Case {
        int amount, paidAtFirstStep;
        double completesAt;  // seconds after the start
    };
    // The times fit payments a tenth of a second apart after a pause of 1.4. 100 pays 8 twelve
    // times and then the 4 left over, thirteen payments ending at 2.7; 12 pays 1 twelve times and
    // ends at 2.6; 11 is too small to split and goes at once; 0 pays nothing but still completes.
    for (const Case c : {Case{100, 8, 2.7}, Case{12, 1, 2.6}, Case{11, 11, 1.5}, Case{0, 0, 1.4}}) {
        const int start = EconomyController::playerWallet();
        int completedFrame = -1, firstPaidFrame = -1, firstPayment = 0;
        CoinExplosionController& coins = *exploder->coinExplosionController;
        int frame = 0;
        // Set before the routine starts. The frame counter is captured by reference, so the
        // callback records the frame in which it runs.
        coins.explodeComplete = {[&completedFrame, &frame] { completedFrame = frame; }};
        exploder->startRoutine(coins.awardRemainder(c.amount));
        // 200 frames are over 3.3 seconds, beyond the longest case, so a completion that never
        // comes fails the test instead of hanging it.
        for (frame = 1; frame <= 200 && completedFrame < 0; ++frame) {
            step();
            const int paid = EconomyController::playerWallet() - start;
            if (paid > 0 && firstPaidFrame < 0) firstPaidFrame = frame, firstPayment = paid;
        }
        EXPECT_EQ(firstPayment, c.paidAtFirstStep) << c.amount;
        if (c.amount > 0) {
            // The tolerance is a little more than one frame, which lasts about 0.0167 seconds.
            EXPECT_NEAR(firstPaidFrame / 60.0, 1.4, 0.02) << c.amount;
        }
        EXPECT_NEAR(completedFrame / 60.0, c.completesAt, 0.02) << c.amount;
        EXPECT_EQ(EconomyController::playerWallet() - start, c.amount);
    }
}

TEST_F(BurstsTest, ATicketBurstCountsUpItsSpritesAndThenRefreshesTheBalance) {
    bool done = false;
    exploder->explodeTickets(100, [&done] { done = true; });
    EXPECT_NEAR(tickets->explosionTime, 2.88f, 0.001f);
    // Stops just short of the burst's 2.88 seconds: the sprites have all been counted but the
    // refresh is still to come. The next 0.2 seconds pass the end.
    stepSeconds(2.8);
    EXPECT_EQ(ticketSprites, 22);
    EXPECT_EQ(ticketsCounted, 88) << "22 sprites of 4";
    EXPECT_EQ(ticketRefreshes, 0);
    stepSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(ticketRefreshes, 1);
    EXPECT_FALSE(tickets->ticketParent->isActive());

    // Without a completion of its own the burst still hides and refreshes.
    exploder->explodeTickets(3, nullptr);
    stepSeconds(3);
    // Three sprites of one ticket each on top of the earlier 88.
    EXPECT_EQ(ticketsCounted, 91);
    EXPECT_EQ(ticketRefreshes, 2);
    EXPECT_FALSE(tickets->ticketParent->isActive());
}

TEST_F(BurstsTest, CoinsFlyWithoutPayingWhileTheAwardPays) {
    exploder->explodeCoins(30);
    step(2);
    EXPECT_EQ(EconomyController::playerWallet(), 0);
    stepSeconds(3);
    // The award alone makes up the 30; sprites that paid as well would push the wallet above it.
    EXPECT_EQ(EconomyController::playerWallet(), 30);
    EXPECT_FALSE(exploder->coinExplosionController->coinParent->isActive()) << "hidden when the award ends";
    EXPECT_EQ(shown(*exploder->coinExplosionController), 0) << "every sprite landed";
}

TEST_F(BurstsTest, ASpriteHiddenDuringItsScatterNeverFliesOrPays) {
    const auto& sprites = exploder->coinExplosionController->sprites();
    exploder->coinExplosionController->enableParent(true);
    // Launched directly instead of through explodeCoins, so no award runs and the wallet receives
    // only what the sprites themselves pay, here 5 and 7.
    sprites[0]->explode(target, true, false, 5);
    sprites[1]->explode(target, true, false, 7);
    step(5);
    // Hidden after five frames, still in its scatter. A flight that went on regardless would bring
    // the wallet to 12 instead of 7.
    sprites[0]->reset();
    stepSeconds(3);
    EXPECT_EQ(EconomyController::playerWallet(), 7);
    EXPECT_FALSE(sprites[1]->sceneObject().isActive());
    EXPECT_EQ(sprites[1]->transform().localPosition(), (engine::Vector3{0, 0, 0})) << "back at its origin";
}

}  // namespace
}  // namespace zorbly
