#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"

namespace zorbly {
namespace {

using E = EconomyController;
using EconomyControllerWalletTest = testing::EconomyLaunch;

TEST_F(EconomyControllerWalletTest, KillsScoreOnlyDuringARunAndRaiseTheTopScoreOnceItIsPassed) {
    launch();
    model->_playerTopScore = 15;
    GameController& game = device->world().createObject("Game").addComponent<GameController>();
    std::vector<int> topSeen;
    auto& listener = device->world().createObject("Listener");
    Tarnwick::NotificationServer::instance().addObserver(
        engine::Ref<engine::Object>(&listener), "PlayerTopScoreDidChange",
        [&topSeen] { topSeen.push_back(E::playerHighScore()); });
    model->enemyDidDie(10);
    EXPECT_EQ(E::playerScore(), 0);
    EXPECT_EQ(E::playerKills(), 1);
    game.playerIsActive = true;
    model->enemyDidDie(10);
    EXPECT_EQ(E::playerScore(), 10);
    EXPECT_TRUE(topSeen.empty());
    model->enemyDidDie(10);
    EXPECT_EQ(topSeen, std::vector<int>{20});
    EXPECT_EQ(E::playerTotalKills(), 3);
    Tarnwick::NotificationServer::instance().postNotification("GameShouldClearNotification");
    EXPECT_EQ(E::playerScore(), 0);
    EXPECT_EQ(E::playerKills(), 0);
    EXPECT_EQ(E::playerTopKills(), 3);
    EXPECT_EQ(E::playerHighScore(), 20);
}

TEST_F(EconomyControllerWalletTest, TheWalletHasNoFloorAndTellsTheConfiguration) {
    launch();
    E::incrementWallet(30);
    E::incrementWallet(-50);
    EXPECT_EQ(E::playerWallet(), -20);
    EXPECT_EQ(EnvironmentController::stringForKey("playerwallet"), "-20");
}

TEST_F(EconomyControllerWalletTest, ABallTopScoreIsNewOnlyOnce) {
    launch();
    E::setCurrentBallScore(40);
    EXPECT_TRUE(E::checkForNewBallHighScore());
    EXPECT_FALSE(E::checkForNewBallHighScore());
    EXPECT_EQ(E::maxBallScore(), 40);
}

TEST_F(EconomyControllerWalletTest, ProModeIsOnOnlyForOne) {
    launch();
    for (const auto& [stored, on] : {std::pair{0, false}, {1, true}, {2, false}}) {
        platform.settings->setInt("ProMode", stored);
        EXPECT_EQ(E::proModeActive(), on) << stored;
    }
}

TEST_F(EconomyControllerWalletTest, TheTicketConversionIsSavedWithItsFlagAndRunsOnce) {
    launch();
    E::setPlayerFlagForKey("hasReceivedFirstTimeTicketsGift", true);
    E::incrementGoldenTickets(3, "firstPlayGift", false);
    Tarnwick::NotificationServer::instance().postNotification("CheckForTicketConversion");
    EXPECT_EQ(E::playerGoldenTickets(), 300);
    // The game stops before anything saves again: the conversion must not run a second time.
    launch();
    EXPECT_EQ(E::playerStringForKey("goldenTicketsConverted"), "true");
    Tarnwick::NotificationServer::instance().postNotification("CheckForTicketConversion");
    EXPECT_EQ(E::playerGoldenTickets(), 300);
}

TEST_F(EconomyControllerWalletTest, AConversionOfNoTicketsStillSetsItsFlag) {
    launch();
    E::setPlayerFlagForKey("hasReceivedFirstTimeTicketsGift", true);
    model->checkForTicketConversion();
    EXPECT_EQ(E::playerGoldenTickets(), 0);
    EXPECT_TRUE(E::playerFlagForKey("goldenTicketsConverted"));
}

}  // namespace
}  // namespace zorbly
