#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/Shops.hpp"
#include "economy/shop/SlotItemController.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/Health.hpp"
#include "services/store/CoinIAPWrapper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// What the player holds: the two balances and every unlock.
struct Holdings {
    int coins = 0;
    int tickets = 0;
    std::set<std::string> unlocked;
};

/// One press of a sale: the control, pressed once or twice in a row, and the frames it is given;
/// or a step that is not a press of a control (a carousel turned by keys, a run).
struct Press {
    const char* path;
    bool twice = false;
    int frames = 60;
    std::function<void()> action = {};
};

/// A sale from the hangar and back: the money it starts with, the presses, and what a whole sale
/// leaves (a sale cut short by back must leave everything as it was, or be whole).
struct Sale {
    const char* name;
    std::function<void()> prepare;
    std::vector<Press> presses;
    std::function<void(const Holdings& before, const Holdings& after)> whole;
    /// A sale that cannot go through, for want of money: nothing changes hands, ever.
    bool refused = false;
    /// Whether back may end the sale with nothing changed; otherwise it must always be whole.
    bool backCancels = true;
};

constexpr int second = 60;  // frames

int env(const char* key) { return EnvironmentController::intForKey(key); }

std::vector<std::string> prizePilots() {
    std::vector<std::string> ids;
    for (const CharacterMeta* pilot : SpecialCharacterController::instance()->orderedCharacters())
        if (pilot->availableInPrizeMachine()) ids.push_back(pilot->characterID);
    return ids;
}

std::set<std::string> gained(const Holdings& before, const Holdings& after) {
    std::set<std::string> added;
    for (const std::string& id : after.unlocked)
        if (!before.unlocked.contains(id)) added.insert(id);
    return added;
}

void setMoney(int coins, int tickets) {
    E::incrementWallet(coins - E::playerWallet());
    E::incrementGoldenTickets(tickets - E::playerGoldenTickets(), "test", false);
}

/// The economy's screens of the shipped game, played by clicks from the hangar and back.
class EconomyByHandTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }

    Holdings holdings() {
        Holdings now{E::playerWallet(), E::playerGoldenTickets(), {}};
        constexpr std::string_view unlocked = "unlocked", rented = " tryout start time";
        for (const std::string& key : E::instance()->allStateKeys()) {
            if (key.ends_with(unlocked) &&
                E::itemIsPermanentlyUnlocked(key.substr(0, key.size() - unlocked.size())))
                now.unlocked.insert(key.substr(0, key.size() - unlocked.size()));
            if (key.ends_with(rented) &&
                E::itemIsLimitedTimeUnlocked(key.substr(0, key.size() - rented.size())))
                now.unlocked.insert("rented " + key.substr(0, key.size() - rented.size()));
        }
        return now;
    }

    /// Whether the panel that carries the control has come to rest on screen.
    static bool settled(engine::SceneObject& control) {
        for (engine::Transform* at = &control.transform(); at; at = at->parent())
            if (const auto* panel = at->sceneObject().getComponent<PanelMover>())
                return panel->panelIsIn && !panel->onTheWayOut;
        return true;
    }

    /// Presses what comes on screen within five seconds, as a player waits for it; a control that
    /// does not come (a sale left by back) is not pressed.
    void pressIfShown(const Press& press) {
        if (press.action) {
            press.action();
            return steps(press.frames);
        }
        engine::SceneObject* control = nullptr;
        const auto shown = [&] {
            control = world->find(press.path);  // only what is active is found
            return control && control->isActiveInHierarchy() && settled(*control);
        };
        if (stepUntil(shown, 5 * second)) {
            click(*control);
            if (press.twice) click(*control);
        }
        steps(press.frames);
    }

    /// Back to the hangar by the ways a player has: the back buttons and Escape; a screen whose
    /// way on is a button (the game over menu, a gift's collect) is passed by it.
    void leaveForTheHangar() {
        for (int tries = 0; tries < 8 && !inHangar(); ++tries) {
            if (showing("GameOverMenu"))
                click(find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"));
            else if (engine::SceneObject* button = visibleBackButton())
                click(*button);
            else
                key(engine::Key::Escape);
            stepUntil([this] { return inHangar(); }, 3 * second);
        }
    }

    /// The sale played through, with back pressed after press `backAfter` (none when negative).
    void play(const Sale& sale, int backAfter) {
        SCOPED_TRACE(std::string(sale.name) + ", back after press " + std::to_string(backAfter));
        sale.prepare();
        game->showFitOutScreen();  // the hangar, built again over what was prepared
        stepUntil([this] { return inHangar(); }, 3 * second);
        steps(second);
        const Holdings before = holdings();
        for (std::size_t at = 0; at < sale.presses.size(); ++at) {
            pressIfShown(sale.presses[at]);
            if (static_cast<int>(at) == backAfter) {
                key(engine::Key::Escape);
                steps(30);
            }
        }
        steps(10 * second);  // whatever was set going ends
        leaveForTheHangar();
        ASSERT_TRUE(inHangar()) << showingText() << errors();
        steps(second);
        const Holdings after = holdings();
        EXPECT_GE(after.coins, 0);
        EXPECT_GE(after.tickets, 0);
        const bool unchanged =
            after.coins == before.coins && after.tickets == before.tickets && gained(before, after).empty();
        if (sale.refused || (sale.backCancels && backAfter >= 0 && unchanged)) {
            EXPECT_TRUE(unchanged) << "coins " << before.coins << " -> " << after.coins << ", tickets "
                                   << before.tickets << " -> " << after.tickets;
            return;
        }
        sale.whole(before, after);
    }

    /// Turns the carousel on screen by keys to the slot of `id`.
    Press turnTo(const std::string& id) {
        return {"", false, 30, [this, id] {
                    if (!showing("CharacterSelectButtons") && !showing("ItemSelectPanelButtons"))
                        return;  // no carousel is on screen
                    for (int turns = 0; turns < 40 && currentSlot() != id; ++turns) {
                        key(engine::Key::D);
                        steps(20);
                    }
                    EXPECT_EQ(currentSlot(), id) << showingText();
                }};
    }
    /// A run from the hangar that ends at once with `score`, left at its crash.
    Press run(const int& score) {
        return {"", false, 0, [this, &score] {
                    leaveForTheHangar();
                    click(find("/Menus/Play/FitoutMiddleButtons/Play"));
                    ASSERT_TRUE(stepUntil([this] { return game->playerIsActive; }, 5 * second))
                        << showingText();
                    steps(second);
                    E::setCurrentScore(score);
                    world->findObjectOfType<Health>()->takeHit(1000);
                    // The offer to go on runs out by itself.
                    ASSERT_TRUE(stepUntil([this] { return showing("MysteryBoxBanner"); }, 20 * second))
                        << showingText();
                }};
    }

    std::string currentSlot() {
        for (VendingItemController* carousel :
             {static_cast<VendingItemController*>(world->findObjectOfType<CharacterSelectionController>()),
              static_cast<VendingItemController*>(world->findObjectOfType<SlotItemController>())})
            if (carousel && carousel->itemSelectionCamera && carousel->itemSelectionCamera->enabled() &&
                carousel->currentSelection)
                return carousel->currentSelection->itemIdKey;
        return "";
    }

    void playWithBackAtEveryMoment(const Sale& sale) {
        for (int backAfter = -1; backAfter < static_cast<int>(sale.presses.size()); ++backAfter)
            play(sale, backAfter);
    }
};

TEST_F(EconomyByHandTest, EveryDrawOnEitherMachineIsPaidOnceOrNotAtAll) {
    const int coinPrice = env("mystery box cost"), goldPrice = env("gold mystery box cost");
    ASSERT_GT(coinPrice, 0);
    ASSERT_GT(goldPrice, 0);
    const Press coinMachine{"/Menus/Play/FitoutBottomButtons/Row/Prizes"};
    const Press coinDraw{"/Menus/Screens/PrizeButtons/Bar/BuyPrize", true, 10 * second};
    const Press goldMachine{"/Menus/Play/FitoutBottomButtons/Row/GoldPrizes"};
    const Press goldDraw{"/Menus/Screens/GoldPrizeButtons/Bar/BuyPrize", true, 10 * second};
    const int uniquePrice = env("mystery box cost unique"),
              consolation = env("ticket reward for normal duplicate");
    // A plain draw gives a pilot of the machine, new, or one the player has, paid for in tickets.
    const auto pilotOrConsolation = [&](int price) {
        return [&, price](const Holdings& before, const Holdings& after) {
            EXPECT_EQ(after.coins, before.coins - price);
            const std::set<std::string> won = gained(before, after);
            if (won.empty()) {
                EXPECT_EQ(after.tickets, before.tickets + consolation);
                return;
            }
            EXPECT_EQ(after.tickets, before.tickets);
            ASSERT_EQ(won.size(), 1u);
            EXPECT_TRUE(std::ranges::count(prizePilots(), *won.begin())) << *won.begin();
        };
    };
    const Sale sales[] = {
        {"a pilot for coins",
         [&] { setMoney(coinPrice, 0); },
         {coinMachine, coinDraw},
         pilotOrConsolation(coinPrice)},
        {"a new pilot for coins",
         [&] { setMoney(uniquePrice, 0); },
         {coinMachine, {"/Menus/Screens/PrizeButtons/Bar/Unique", true, 10 * second}},
         [&](const Holdings& before, const Holdings& after) {
             pilotOrConsolation(uniquePrice)(before, after);
             EXPECT_EQ(gained(before, after).size(), 1u) << "only pilots the player lacks";
         }},
        {"a gold pilot for tickets",
         [&] { setMoney(0, goldPrice); },
         {goldMachine, goldDraw},
         [&](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.tickets, before.tickets - goldPrice);
             EXPECT_EQ(after.coins, before.coins);
             const std::set<std::string> won = gained(before, after);
             ASSERT_FALSE(won.empty());
             for (const std::string& id : won) EXPECT_TRUE(id.ends_with("_gold")) << id;
         }},
        {"too few coins", [&] { setMoney(coinPrice - 1, 0); }, {coinMachine, coinDraw}, {}, true},
        {"too few tickets", [&] { setMoney(0, goldPrice - 1); }, {goldMachine, goldDraw}, {}, true},
    };
    for (const Sale& sale : sales) playWithBackAtEveryMoment(sale);

    // Once every prize pilot is the player's, a coin draw pays its consolation in tickets.
    for (const std::string& id : prizePilots()) E::unlockItem(id);
    playWithBackAtEveryMoment({"a duplicate",
                               [&] { setMoney(coinPrice, 0); },
                               {coinMachine, coinDraw},
                               [&](const Holdings& before, const Holdings& after) {
                                   EXPECT_EQ(after.coins, before.coins - coinPrice);
                                   EXPECT_EQ(after.tickets,
                                             before.tickets + env("ticket reward for normal duplicate"));
                                   EXPECT_TRUE(gained(before, after).empty());
                               }});
    // And once every pilot's gold variant is too, a gold draw pays its consolation in coins.
    E::unlockItem("goodguy_random_gold");
    for (const CharacterMeta* pilot : SpecialCharacterController::instance()->orderedCharacters())
        E::unlockItem(pilot->characterID + "_gold");
    playWithBackAtEveryMoment({"a gold duplicate",
                               [&] { setMoney(0, goldPrice); },
                               {goldMachine, goldDraw},
                               [&](const Holdings& before, const Holdings& after) {
                                   EXPECT_EQ(after.tickets, before.tickets - goldPrice);
                                   EXPECT_EQ(after.coins,
                                             before.coins + env("coin reward for gold duplicate"));
                                   EXPECT_EQ(gained(before, after), std::set<std::string>{});
                               }});
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

TEST_F(EconomyByHandTest, PilotsBoostsAndTicketPacksAreBoughtOnceOrNotAtAll) {
    SpecialCharacterController& roster = *SpecialCharacterController::instance();
    const std::string pilot = "goodguy_bunny_bop", boost = "item_double_guns";
    const int pilotPrice = CoinIAPWrapper::coinPrices()["zorbly_" + pilot], rent = roster.costForItem(boost),
              boostTickets = roster.ticketCostForItem(boost);
    ASSERT_GT(pilotPrice, 0);
    ASSERT_GT(rent, 0);
    ASSERT_GT(boostTickets, 0);
    const ShopSKU& pack = *GoldenTicketShop::instance()->SKUs.front();
    const int packPrice = CoinIAPWrapper::coinPrices()["zorbly_" + pack.name()];
    ASSERT_GT(packPrice, 0);
    const Press pilots{"/Menus/Play/FitoutMiddleButtons/PilotButton"};
    // The hangar's boost slot reads "+ BOOST", or "BOOST ON" once one is equipped.
    const Press boosts{"", false, 60, [this] {
                           for (const char* slot : {"/Menus/Play/FitoutMiddleButtons/BoostSlot/Empty",
                                                    "/Menus/Play/FitoutMiddleButtons/BoostSlot/Current"})
                               if (engine::SceneObject* button = world->find(slot);
                                   button && button->isActiveInHierarchy())
                                   return click(*button), steps(60);
                       }};
    const auto gainedOnly = [](int coins, int tickets, std::set<std::string> goods) {
        return [=](const Holdings& before, const Holdings& after) {
            EXPECT_EQ(after.coins, before.coins + coins);
            EXPECT_EQ(after.tickets, before.tickets + tickets);
            EXPECT_EQ(gained(before, after), goods);
        };
    };
    const Sale sales[] = {
        {"a pilot for coins",
         [&] {
             E::lockItem(pilot);
             setMoney(pilotPrice, 0);
         },
         {pilots, turnTo(pilot), {"/Menus/Screens/CharacterSelectButtons/Bar/Buttons/BuyButton", true}},
         gainedOnly(-pilotPrice, 0, {pilot})},
        {"a pilot, too few coins",
         [&] {
             E::lockItem(pilot);
             setMoney(pilotPrice - 1, 0);
         },
         {pilots, turnTo(pilot), {"/Menus/Screens/CharacterSelectButtons/Bar/Buttons/BuyButton", true}},
         {},
         true},
        {"a boost rented for coins",
         [&] {
             E::lockItem(boost);
             setMoney(rent, 0);
         },
         {boosts, turnTo(boost), {"/Menus/Screens/ItemSelectPanelButtons/Card/Buttons/Rent", true}},
         gainedOnly(-rent, 0, {"rented " + boost})},
        {"a boost bought for tickets",
         [&] {
             E::lockItem(boost);
             setMoney(0, boostTickets);
         },
         {boosts, turnTo(boost), {"/Menus/Screens/ItemSelectPanelButtons/Card/Buttons/Buy", true}},
         gainedOnly(0, -boostTickets, {boost})},
        {"a boost, too little of either",
         [&] {
             E::lockItem(boost);
             setMoney(rent - 1, boostTickets - 1);
         },
         {boosts,
          turnTo(boost),
          {"/Menus/Screens/ItemSelectPanelButtons/Card/Buttons/Rent", true},
          {"/Menus/Screens/ItemSelectPanelButtons/Card/Buttons/Buy", true}},
         {},
         true},
        {"a ticket pack for coins",
         [&] { setMoney(packPrice, 0); },
         {{"/Menus/Screens/TicketsPanel/Shop"},
          {"/Menus/Screens/GoldenTicketShop/Card/Buttons/goldenticket_small_Button", true, 4 * second}},
         gainedOnly(-packPrice, pack.items.front().count, {})},
        {"a ticket pack, too few coins",
         [&] { setMoney(packPrice - 1, 0); },
         {{"/Menus/Screens/TicketsPanel/Shop"},
          {"/Menus/Screens/GoldenTicketShop/Card/Buttons/goldenticket_small_Button", true, 4 * second}},
         {},
         true},
    };
    for (const Sale& sale : sales) playWithBackAtEveryMoment(sale);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The boosts screen by the keys and the pad: the keys start on equip, and the carousel turned by
// the arrows to a boost not owned swaps it for rent and buy. The selection goes with it to rent,
// which the next press presses; buy is walked to.
TEST_F(EconomyByHandTest, ABoostIsRentedAndBoughtByKeysAndPad) {
    SpecialCharacterController& roster = *SpecialCharacterController::instance();
    const std::string boost = "item_double_guns";
    const int rent = roster.costForItem(boost), tickets = roster.ticketCostForItem(boost);
    for (Hands hands : {Hands::keyboard, Hands::gamepad}) {
        for (const bool renting : {true, false}) {
            SCOPED_TRACE(std::string(nameOf(hands)) + (renting ? " renting" : " buying"));
            E::lockItem(boost);
            setMoney(rent, tickets);
            game->showFitOutScreen();
            stepUntil([this] { return inHangar(); }, 3 * second);
            steps(second);
            engine::SceneObject* slot = world->find("/Menus/Play/FitoutMiddleButtons/BoostSlot/Empty");
            if (!slot) slot = &find("/Menus/Play/FitoutMiddleButtons/BoostSlot/Current");
            ASSERT_TRUE(press(hands, *slot)) << walked;
            steps(second);
            for (int turns = 0; turns < 40 && currentSlot() != boost; ++turns) {
                move(hands, 0);
                steps(20);
            }
            ASSERT_EQ(currentSlot(), boost) << showingText();
            const std::string buttons = "/Menus/Screens/ItemSelectPanelButtons/Card/Buttons/";
            if (renting) {
                EXPECT_EQ(selected(), &find(buttons + "Rent"))
                    << (selected() ? selected()->path() : "nothing selected");
                hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
            } else {
                ASSERT_TRUE(press(hands, find(buttons + "Buy"))) << walked;
            }
            steps(3 * second);
            EXPECT_EQ(E::playerWallet(), renting ? 0 : rent);
            EXPECT_EQ(E::playerGoldenTickets(), renting ? tickets : 0);
            EXPECT_TRUE(E::itemIsUnlocked(boost));
            leaveForTheHangar();
        }
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

TEST_F(EconomyByHandTest, TheFreeGiftPaysItsCoinsOnceWhateverIsPressed) {
    const auto collected = [] { return E::playerIntForKey("freeGiftsCollected", 0); };
    int expected = 0;
    playWithBackAtEveryMoment(
        {"a free gift",
         [&] {
             E::setPlayerStringForKey("last free gift time", E::localNow().addDays(-2).toString());
             const auto* row =
                 LootDropTableController::instance().allLootInChunkedTable("free_gift_amount", collected());
             ASSERT_TRUE(row && !row->empty());
             expected = std::stoi(row->front());
         },
         {{"/Menus/Play/FitoutBottomButtons/Row/Gift"},
          {"/Menus/Screens/FreeGiftActivator/Open", true, 3 * second},
          {"/Menus/Screens/FreeGiftButtons/Card/Buttons/Continue", true}},
         [&](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.coins, before.coins + expected);
             EXPECT_EQ(after.tickets, before.tickets);
             EXPECT_TRUE(gained(before, after).empty());
             EXPECT_FALSE(E::freeGiftAvailable()) << "the next gift waits";
         }});
    // The next gift is not due yet: its screen pays nothing, however it is pressed.
    E::freeGiftDidActivate();
    playWithBackAtEveryMoment({"a gift not yet due",
                               [] {},
                               {{"/Menus/Play/FitoutBottomButtons/Row/Gift"},
                                {"/Menus/Screens/FreeGiftActivator/Open", true, 3 * second},
                                {"/Menus/Screens/FreeGiftButtons/Card/Buttons/Continue", true}},
                               {},
                               true});
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The game-over banner that points to a free gift pays it once: back at the game-over menu it only
// tells when the next gift comes, and has no way to open another.
TEST_F(EconomyByHandTest, TheGameOverGiftOfferOpensAGiftOnlyWhenOneIsDue) {
    E::setPlayerStringForKey("last free gift time", E::localNow().addDays(-2).toString());
    ASSERT_TRUE(E::freeGiftAvailable());
    firstTouch(Hands::mouse);
    ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
    steps(60);
    ASSERT_TRUE(crashToGameOver()) << showingText();
    ASSERT_TRUE(stepUntil([this] { return showing("FreeGiftOfferBanner"); }, 300)) << showingText();
    steps(60);
    engine::SceneObject& open = find("/Menus/Screens/FreeGiftOfferBanner/Banner/Open");
    ASSERT_TRUE(open.isActiveInHierarchy());
    const int coins = E::playerWallet();
    click(open);
    ASSERT_TRUE(stepUntil([this] { return showing("FreeGiftActivator"); }, 300)) << showingText();
    steps(90);
    click(find("/Menus/Screens/FreeGiftActivator/Open"));
    steps(3 * 60);
    ASSERT_TRUE(stepUntil([this] { return showing("FreeGiftButtons"); }, 600)) << showingText();
    steps(120);
    click(find("/Menus/Screens/FreeGiftButtons/Card/Buttons/Continue"));
    ASSERT_TRUE(stepUntil([this] { return showing("GameOverMenu"); }, 600)) << showingText();
    steps(240);
    const int paid = E::playerWallet() - coins;
    EXPECT_GT(paid, 0) << "the gift paid";
    EXPECT_FALSE(E::freeGiftAvailable());
    if (showing("FreeGiftOfferBanner")) {
        EXPECT_FALSE(open.isActiveInHierarchy()) << "no second gift to open";
        EXPECT_TRUE(find("/Menus/Screens/FreeGiftOfferBanner/Banner/Time").isActiveInHierarchy());
        click(open);
        steps(300);
    }
    EXPECT_EQ(E::playerWallet() - coins, paid) << "paid once";
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The mystery box fills with the scores of runs and opens when full: the first run fills it part
// way, the second past its goal; the safe it opens pays once, coins or a boost.
TEST_F(EconomyByHandTest, TheMysteryBoxFillsOverRunsAndOpensOnce) {
    const auto amounts =
        LootDropTableController::instance().allLootEntriesInChunkedTables("quest_gift_coin_amount");
    ASSERT_TRUE(amounts);
    std::set<int> safeCoins;
    for (const std::string& amount : *amounts) safeCoins.insert(std::stoi(amount));
    const auto opened = [] { return E::playerIntForKey("mysteryBoxTotalCount_1_3", 0); };
    int openedBefore = 0, half = 0, rest = 0;
    Sale box{
        "two runs into the mystery box",
        [&] {
            openedBefore = opened();
            const int goal = std::stoi(LootDropTableController::instance()
                                           .allLootInChunkedTable("mystery_box_unlock_amount_1.3", opened())
                                           ->front());
            const int filled = std::stoi(E::playerStringForKey("score machine score").value_or("0"));
            half = (goal - filled) / 2;
            rest = goal - filled - half + 10;
        },
        {run(half),
         {"", false, 6 * second, [] {}},
         run(rest),
         {"", false, 6 * second, [] {}},
         {"", false, 4 * second, [] {}}},
        [&](const Holdings& before, const Holdings& after) {
            EXPECT_EQ(opened(), openedBefore + 1) << "the box opens once, on the second run";
            EXPECT_EQ(after.tickets, before.tickets);
            const std::set<std::string> boost = gained(before, after);
            if (boost.empty())
                EXPECT_TRUE(safeCoins.contains(after.coins - before.coins)) << after.coins - before.coins;
            else
                EXPECT_EQ(after.coins, before.coins) << "a boost or coins, not both";
        }};
    box.backCancels = false;  // the runs are played whatever back did before them
    playWithBackAtEveryMoment(box);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The shipped edition has no adverts: no offer of a video, at the continue or at game over, and
// no dimming left behind.
TEST_F(EconomyByHandTest, WithoutAdvertsNoScreenOffersAVideo) {
    ASSERT_TRUE(EnvironmentController::boolForKey("disableAds"));
    int score = 10;
    bool videoOffered = false;
    pressIfShown(run(score));
    ASSERT_TRUE(stepUntil(
        [&] {
            videoOffered = videoOffered || showing("ContinueBannerAd");
            return showing("GameOverMenu");
        },
        30 * second))
        << showingText();
    steps(second);
    EXPECT_FALSE(videoOffered) << "the continue is offered for coins only";
    EXPECT_EQ(world->find("/Menus/Screens/GameOverMenu/Card/Buttons/Earn Coins"), nullptr)
        << "no FREE COINS button";
    EXPECT_FALSE(showing("darkDropAds"));
    leaveForTheHangar();
    EXPECT_TRUE(inHangar()) << showingText();
}

}  // namespace
}  // namespace zorbly
