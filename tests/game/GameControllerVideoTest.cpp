/*
 * Checks what the controller does when a video advertisement ends and when a run's score is
 * judged, over a real EconomyController. A probe placed on the same object as the MenuController
 * records the offer screens requested, while payments are read as changes in the player's wallet.
 * The economy is bootstrapped before the controller is activated, since both paths read or change
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

/// Sits beside the menus and notes which of their screens the run controller asks for.
class OfferProbe : public engine::Component {
public:
    // Publishes the two operations under their string names, so a caller that holds just the name
    // can reach the probe without knowing its type.
    static void describe(engine::Type<OfferProbe>& type) {
        type.operation<&OfferProbe::showOffers>("showOffers")
            .operation<&OfferProbe::showOffersFromEarnCoins>("showOffersFromEarnCoins");
    }
    void showOffers() { asked().push_back("showOffers"); }
    void showOffersFromEarnCoins() { asked().push_back("showOffersFromEarnCoins"); }
    static std::vector<std::string>& asked() { return *asked_; }

private:
    // Kept per world, so requests noted in one test's world do not show up in another's, and
    // static, so tests can read the list without holding the probe.
    static inline const engine::PerWorld<std::vector<std::string>> asked_;
};
ENGINE_REGISTER(OfferProbe);

namespace {

class GameControllerVideoTest : public testing::ScriptFixture {
protected:
    GameControllerVideoTest() {
        world.setPlaying(true);
        world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        economy = &world.createObject("Economy").addComponent<EconomyController>();
        economy->bootstrap();
        engine::SceneObject& menus = world.createObject("Menus");
        menus.addComponent<OfferProbe>();
        engine::SceneObject& object = world.createObject("Game");
        object.setActive(false);
        game = &object.addComponent<GameController>();
        game->bootOnStart = false;
        game->menuController = &menus.addComponent<MenuController>();
        object.setActive(true);
        world.step();
    }
    // Returns the change in the wallet, not its balance, so several rewards can be checked in a
    // row although the payments add up. The reward is passed through the environment, which must
    // be set before the completion event.
    int paidFor(int reward) {
        EnvironmentController::addEnvironmentValueForKey(std::to_string(reward), "orvel ads earned credits");
        const int before = EconomyController::playerWallet();
        game->videoAdDidComplete(AdEvent::finish);
        return EconomyController::playerWallet() - before;
    }

    EconomyController* economy = nullptr;
    GameController* game = nullptr;
};

TEST_F(GameControllerVideoTest, AVideoClosedEarlyBringsTheOffersBackAndPaysNothing) {
    const int before = EconomyController::playerWallet();
    game->videoAdDidComplete(AdEvent::close);
    EXPECT_EQ(OfferProbe::asked(), std::vector<std::string>{"showOffersFromEarnCoins"});
    EXPECT_EQ(EconomyController::playerWallet(), before);
}

TEST_F(GameControllerVideoTest, AFinishedVideoPaysItsRewardAndSeventySixPaysDouble) {
    EXPECT_EQ(paidFor(75), 75);
    // 76 pays 2 × 76 = 152, while its neighbours 75 and 77 pay their face value, so the doubling
    // hangs on that exact number.
    EXPECT_EQ(paidFor(76), 152);
    EXPECT_EQ(paidFor(77), 77);
    // Drops whatever the paid videos requested, so the list below holds the zero reward's request
    // alone. A finished video worth nothing leads back to the offers, as a closed one does.
    OfferProbe::asked().clear();
    EXPECT_EQ(paidFor(0), 0);
    EXPECT_EQ(OfferProbe::asked(), std::vector<std::string>{"showOffersFromEarnCoins"});
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

// The score machine, over the same player model.
TEST_F(GameControllerVideoTest, EightyFivePercentOfTheHighScoreIsGoodButNotOnTheFirstRunOfTheProcess) {
    EnvironmentController::addEnvironmentValueForKey("10", "minHighScoreForUINotification");
    struct Case {
        int score;
        bool firstRun, good;
    };
    // Against a high score of 100 the threshold is 85 and inclusive: 85 passes and 84 fails. The
    // third case repeats 85 with the first-run flag set, which alone turns the answer to false.
    for (const Case c : {Case{85, false, true}, Case{84, false, false}, Case{85, true, false}}) {
        // Everything the judgement reads is set again for each case. In particular gotGoodScore is
        // true after the first case and would spoil the second if it were not cleared.
        economy->_playerTopScore = 100;
        EconomyController::setCurrentScore(c.score);
        game->highScoreAtBegin = game->highBallScoreAtBegin = 100;
        game->isPlayerFirstRunOfSession = c.firstRun;
        game->gotGoodScore = false;
        game->startScoreMachine();
        EXPECT_EQ(game->gotGoodScore, c.good) << c.score << (c.firstRun ? " on the first run" : "");
    }
}

}  // namespace
}  // namespace zorbly
