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
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/Health.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// What the player holds: the two balances and every unlock.
struct Holdings {
    int coins = 0;
    int tickets = 0;
    std::set<std::string> unlocked;
};

/// One press of a sale: the control, pressed once or twice in a row, and the frames it is given.
struct Press {
    const char* path;
    bool twice = false;
    int frames = 60;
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
        for (const std::string& key : E::instance()->allStateKeys())
            if (key.ends_with("unlocked") && E::itemIsUnlocked(key.substr(0, key.size() - 8)))
                now.unlocked.insert(key.substr(0, key.size() - 8));
        return now;
    }

    /// Presses what is on screen; a control that is not there (a sale left by back) is skipped.
    void pressIfShown(const Press& press) {
        engine::SceneObject* control = world->find(press.path);
        if (control && control->isActiveInHierarchy()) {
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
        steps(2);
        const Holdings before = holdings();
        for (std::size_t at = 0; at < sale.presses.size(); ++at) {
            pressIfShown(sale.presses[at]);
            if (static_cast<int>(at) == backAfter) key(engine::Key::Escape);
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
        if (sale.refused || (backAfter >= 0 && unchanged)) {
            EXPECT_TRUE(unchanged) << "coins " << before.coins << " -> " << after.coins << ", tickets "
                                   << before.tickets << " -> " << after.tickets;
            return;
        }
        sale.whole(before, after);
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
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
