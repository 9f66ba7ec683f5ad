#include <gtest/gtest.h>

#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "game/autoplay/GameAutoplayer.hpp"

namespace zorbly {
namespace {

/// The robot in a prize machine it cannot pay for goes away instead of asking for a draw again and
/// again: it once stayed for many minutes, which the long soaks took for a stall.
class AutoplayerPrizeMachineTest : public ShippedGame {};

TEST_F(AutoplayerPrizeMachineTest, ARefusedDrawSendsTheRobotAwayFromTheMachine) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    EconomyController::incrementWallet(-EconomyController::playerWallet());
    steps(30);
    click(find("/Menus/Play/FitoutBottomButtons/Row/Prizes"));
    ASSERT_TRUE(stepUntil([this] { return showing("PrizeButtons"); }, 300)) << showingText();
    steps(60);

    ASSERT_TRUE(game->autoPlayer);
    const std::size_t linesBefore = logged->texts().size();
    game->autoPlayer->startAutoplayer();
    ASSERT_TRUE(stepUntil([this] { return !showing("PrizeButtons"); }, 60 * 60)) << showingText();

    int drawsAsked = 0;
    const std::vector<std::string> lines = logged->texts();
    for (std::size_t i = linesBefore; i < lines.size(); ++i)
        if (lines[i].find("press button: BuyPrize") != std::string::npos) ++drawsAsked;
    EXPECT_LE(drawsAsked, 1) << "a refused draw is not asked for again";
    EXPECT_EQ(EconomyController::playerWallet(), 0);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
