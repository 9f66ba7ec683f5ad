/*
 * Opens the free gift and the quest safe, pays a watched video's coins, and follows the money, the
 * notifications and the hiding of the displays. Loot tables filled by the test decide the type and
 * amount of a gift, looked up by how many were collected before. The display then launches its
 * coin burst and the wallet fills over the following seconds, so tests step the world before they
 * read it. Collected counts and the wallet are read through static calls on the economy, and the
 * posted list keeps notifications in their order of arrival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "economy/bursts/ExplosionControllers.hpp"
#include "economy/bursts/FreeGiftCoin.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "services/ads/AdEvent.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

/// The free gift and the quest safe, each with its camera and coin burst, beside a bare run
/// controller that hosts the awards.
class GiftsTest : public testing_support::WorldFixture {
protected:
    GiftsTest() {
        world().createObject("Random").addComponent<DeterministicController>();
        economy = &world().createObject("Economy").addComponent<EconomyController>();
        economy->bootstrap();
        game = &world().createObject("Game").addComponent<GameController>();
        // Set before the first step, so the controller does not boot a game and serves only as
        // host for the awards.
        game->bootOnStart = false;
        sprite = &world().createObject("Sprite");
        sprite->addComponent<FreeGiftCoin>();
        sprite->setActive(false);
        gift = &stage<FreeGiftDisplay>("Gift");
        gift->giftBox = &world().createObject("Box");
        safe = &stage<QuestGiftDisplay>("Safe");
        safe->safeModel = &world().createObject("Safe model");
        for (const char* name : {"FreeGiftWasCollectedNotification", "QuestGiftWasCollectedNotification",
                                 "BoostShouldUnlockNotification"})
            Tarnwick::NotificationServer::instance().addObserver(
                engine::Ref<engine::Object>(economy), name,
                [this, name](const engine::Value& v) { posted.push_back(name + (": " + v.asText())); });
        step();
    }
    // Builds what both displays share: a camera and a coin burst, each on a child object, with a
    // separate parent for the sprites. The caller adds the box or the safe model, which differ by
    // type.
    template <class Stage>
    Stage& stage(const char* name) {
        auto& object = world().createObject(name);
        auto& display = object.addComponent<Stage>();
        display.theCamera =
            &world().createObject("Camera", &object.transform()).addComponent<engine::Camera>();
        auto& coins = world().createObject("Coins", &object.transform());
        display.coinExplosionController = &coins.addComponent<CoinExplosionController>();
        display.coinExplosionController->coinParent = &world().createObject("Sprites", &coins.transform());
        display.coinExplosionController->giftCoinTemplate = sprite;
        return display;
    }
    // A row serves counts up to its threshold. With rows at 0, 1, 2 and 1000, a count of 2 reads
    // the third row and a count of 5 reads the last.
    void table(const std::string& name, std::vector<std::pair<int, std::string>> rows) {
        for (auto& [threshold, value] : rows)
            LootDropTableController::instance().addChunkedLootEntry(name, threshold, value, 1);
    }
    void phoneEdition() {
        // The value comes first and the key second; this marketplace makes the gift amounts follow
        // the phone rule.
        EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
    }
    void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

    EconomyController* economy = nullptr;
    GameController* game = nullptr;
    engine::SceneObject* sprite = nullptr;
    FreeGiftDisplay* gift = nullptr;
    QuestGiftDisplay* safe = nullptr;
    std::vector<std::string> posted;
};

TEST_F(GiftsTest, LaterGiftsOnPhonesPayTheMultiplierInFiftiesAndTheFirstPaysTheTable) {
    // With the multiplier of 0.5, the second gift's 300 becomes 150, already a multiple of 50, and
    // stays there. The 310 becomes 155 and the 250 of the last row becomes 125, and both are
    // rounded up, never down.
    table("free_gift_amount", {{0, "250"}, {1, "300"}, {2, "310"}, {1000, "250"}});
    phoneEdition();
    EXPECT_EQ(gift->giftAmount(0), 250) << "the first gift ignores the multiplier";
    EXPECT_EQ(gift->giftAmount(1), 150);
    EXPECT_EQ(gift->giftAmount(2), 200) << "155 up to a multiple of 50";
    EXPECT_EQ(gift->giftAmount(5), 150) << "125 up to 150";
    EXPECT_FLOAT_EQ(EconomyController::playerFloatForKey("free_gift_multiplier"), 0.5f);
    EnvironmentController::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    EXPECT_EQ(gift->giftAmount(2), 310) << "desktop editions pay the table";
}

TEST_F(GiftsTest, OpeningTheGiftPaysItsCoinsEvenWhenTheDisplayIsShownAgainMidAward) {
    // A single row at 1000 gives 260 for the first gift and for later ones alike.
    table("free_gift_amount", {{1000, "260"}});
    gift->show(true);
    EXPECT_TRUE(gift->theCamera->sceneObject().isActive());
    EXPECT_TRUE(gift->giftBox->isActive());
    gift->activateFreeGift();
    stepSeconds(1.5);  // stages one to three have run; the award has begun
    EXPECT_EQ(EconomyController::playerIntForKey("freeGiftsCollected"), 1);
    // The wallet to come is known in full as soon as the award begins, while the coins themselves
    // are still being paid.
    EXPECT_EQ(economy->soonToBeGiftWalletAmount, 260);
    EXPECT_EQ(posted, std::vector<std::string>{"FreeGiftWasCollectedNotification: "});
    // Showing the display again must neither stop the running award nor start it a second time:
    // the first would leave less than 260 in the wallet, the second more.
    gift->show(false);  // a video's coins arrive meanwhile
    stepSeconds(3);
    EXPECT_EQ(EconomyController::playerWallet(), 260);
    EXPECT_FALSE(gift->giftBox->isActive());
}

TEST_F(GiftsTest, ACoinPaymentTakesTheDisplayDownAfterFourSecondsAndStillPaysInFull) {
    gift->show(false);
    EXPECT_FALSE(gift->giftBox->isActive()) << "a payment shows no box";
    gift->onlyExplodeCoinsForAdReward(225);
    // The two checks stand on either side of four seconds. At 3.9 the full 225 is paid and the
    // camera is still on; at 4.1 the display is down.
    stepSeconds(3.9);
    EXPECT_TRUE(gift->theCamera->sceneObject().isActive());
    EXPECT_EQ(EconomyController::playerWallet(), 225);
    stepSeconds(0.2);
    EXPECT_FALSE(gift->theCamera->sceneObject().isActive());
}

// A watched video's coins fly in with the gift display's burst and reach the wallet as they land;
// the wallet they will make is known at once. Without a burst to carry them they are paid at once.
TEST_F(GiftsTest, AVideosCoinsArePaidThroughTheGiftDisplaysBurst) {
    EnvironmentController::addEnvironmentValueForKey("120", "orvel ads earned credits");
    // With a display set, the video's coins go through its burst instead of straight to the
    // wallet.
    game->freeGiftDisplay = gift;
    game->videoAdDidComplete(AdEvent::finish);
    EXPECT_TRUE(gift->theCamera->sceneObject().isActive());
    EXPECT_FALSE(gift->giftBox->isActive());
    step(3);  // the burst is launched over two frames
    EXPECT_GT(gift->coinExplosionController->coinParent->transform().childCount(), 0) << "no coins burst";
    EXPECT_EQ(EconomyController::playerWallet(), 0);
    EXPECT_EQ(economy->soonToBeGiftWalletAmount, 120);
    stepSeconds(3.5);
    EXPECT_EQ(EconomyController::playerWallet(), 120);
    // Brings the total to about 4.55 seconds, past the four after which a coin payment takes the
    // display down.
    stepSeconds(1);
    EXPECT_FALSE(gift->theCamera->sceneObject().isActive());

    // No step follows the next call, so the second 120 must reach the wallet within the call
    // itself, giving 240.
    gift->coinExplosionController = nullptr;
    game->videoAdDidComplete(AdEvent::finish);
    EXPECT_EQ(EconomyController::playerWallet(), 240);
    EXPECT_EQ(economy->soonToBeGiftWalletAmount, 240);
}

TEST_F(GiftsTest, TheOfferInsistsUntilShownThreeTimesAndAPressResetsIt) {
    auto& offer = world().createObject("Offer").addComponent<FreeGiftOffer>();
    EXPECT_TRUE(EconomyController::freeGiftAvailable());
    for (int shown = 0; shown < 3; ++shown) {
        // The state is worked out in reset, so it is called again after each showing or press
        // before the state is read. The first three readings follow 0, 1 and 2 showings and still
        // insist; the fourth follows 3 and does not.
        offer.reset();
        EXPECT_EQ(offer.currentState, OfferPanelShowState::needsToShow);
        offer.offerWasShown();
    }
    offer.reset();
    EXPECT_EQ(offer.currentState, OfferPanelShowState::canShow);
    offer.offerButtonWasPressed();
    offer.reset();
    EXPECT_EQ(offer.currentState, OfferPanelShowState::needsToShow);
}

TEST_F(GiftsTest, TheSafePaysCoinsOrABoostAndCountsEveryGift) {
    struct Case {
        const char* type;
        const char* boost;
        bool owned;
        int coins;  // paid; 0 when the boost goes to the carousel
    };
    table("quest_gift_coin_amount", {{1000, "120"}});
    // Makes the fourth case a boost the player already has, which the safe replaces with coins.
    EconomyController::unlockItem("item_wide_gun");
    // Only a named boost that is not yet owned goes to the carousel. An unknown type, a boost of
    // none and an owned boost all end in the 120 coins of the table.
    const Case cases[] = {{"coins", "none", false, 120},
                          {"nonsense", "none", false, 120},
                          {"boost", "none", false, 120},
                          {"boost", "item_wide_gun", true, 120},
                          {"boost", "item_double_guns", false, 0}};
    int collected = 0;
    for (const Case& c : cases) {
        // The threshold is the number of gifts collected so far, so each pass adds the row that
        // its own gift will read: row 0 for the first case, row 1 for the second. Rows of earlier
        // passes lie below the count and no longer apply.
        LootDropTableController::instance().addChunkedLootEntry("quest_gift_type", collected, c.type, 1);
        LootDropTableController::instance().addChunkedLootEntry("quest_gift_boost_item", collected, c.boost,
                                                                1);
        posted.clear();
        // The wallet keeps the coins of earlier cases, so only the difference is compared.
        const int wallet = EconomyController::playerWallet();
        safe->processReward();
        stepSeconds(3);
        EXPECT_EQ(EconomyController::playerWallet() - wallet, c.coins) << c.type << " " << c.boost;
        // The increment also moves the loop on to the next threshold. The macro evaluates its
        // arguments once, so it counts one gift per pass.
        EXPECT_EQ(EconomyController::playerIntForKey("questGiftsCollected"), ++collected);
        // The boost is announced before the gift is reported as collected, and the comparison
        // holds that order.
        const std::vector<std::string> expected =
            c.coins ? std::vector<std::string>{"QuestGiftWasCollectedNotification: "}
                    : std::vector<std::string>{"BoostShouldUnlockNotification: item_double_guns",
                                               "QuestGiftWasCollectedNotification: "};
        EXPECT_EQ(posted, expected) << c.type << " " << c.boost;
    }
}

TEST_F(GiftsTest, WithoutAClawMachineTheSafeStillPaysAndStaysUpUntilItsHiding) {
    table("quest_gift_type", {{1000, "coins"}});
    table("quest_gift_coin_amount", {{1000, "80"}});
    safe->showAndUnlockSafe();
    EXPECT_TRUE(safe->theCamera->sceneObject().isActive());
    // By 2.6 seconds the gift is counted but the camera must stay on for the coins. A payment
    // begun by then hides the display within four more seconds, at 6.6 at the latest, so the check
    // at 7.1 finds it down and all 80 paid.
    stepSeconds(2.6);
    EXPECT_EQ(EconomyController::playerIntForKey("questGiftsCollected"), 1);
    EXPECT_TRUE(safe->theCamera->sceneObject().isActive());
    stepSeconds(4.5);
    EXPECT_EQ(EconomyController::playerWallet(), 80);
    EXPECT_FALSE(safe->theCamera->sceneObject().isActive()) << "the coin payment's own hiding";
}

}  // namespace
}  // namespace zorbly
