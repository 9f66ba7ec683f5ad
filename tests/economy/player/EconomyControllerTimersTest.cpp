#include <gtest/gtest.h>

#include "config/ConfigurationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"

namespace zorbly {
namespace {

using E = EconomyController;
using engine::TimeSpan;
using EconomyControllerTimersTest = testing::EconomyLaunch;

/// Seconds from the test clock's start (09:00:00) to a time of the same day.
double secondsTo(int hour, int minute, int second) { return ((hour - 9) * 60 + minute) * 60.0 + second; }

TEST_F(EconomyControllerTimersTest, TheDailyRewardOpensAtTheClaimsMinutesPastMidnight) {
    launch();
    wait(secondsTo(15, 42, 10));
    E::dailyRewardDidActivate();
    EXPECT_FALSE(E::dailyRewardAvailable());
    EXPECT_EQ(E::hoursToNextDailyReward(), 9);
    wait(9 * 3600 - 60);  // 00:41:10 of the next day
    EXPECT_TRUE(E::dailyRewardAvailable());
    EXPECT_NEAR(E::timeToNextDailyReward().totalSeconds(), 60, 0.001);
}

TEST_F(EconomyControllerTimersTest, AClaimJustAfterMidnightWaitsAWholeDay) {
    launch();
    wait(secondsTo(24, 10, 0));
    E::dailyRewardDidActivate();
    EXPECT_NEAR(E::timeToNextDailyReward().totalSeconds(), 86400, 0.001);
}

TEST_F(EconomyControllerTimersTest, AnUnreadableTimeIsNoWait) {
    launch();
    E::resetFreeGiftTime();
    EXPECT_TRUE(E::freeGiftAvailable());
    EXPECT_EQ(E::timeToTimeString(std::nullopt, 100), TimeSpan::zero());
}

TEST_F(EconomyControllerTimersTest, TheGameStartWaitCountsFromTheFirstAsking) {
    launch();
    EXPECT_FALSE(E::checkIfTimeHasPassedSinceGameStart(600));
    wait(570);
    EXPECT_FALSE(E::checkIfTimeHasPassedSinceGameStart(600));
    wait(1);
    EXPECT_TRUE(E::checkIfTimeHasPassedSinceGameStart(600));
}

TEST_F(EconomyControllerTimersTest, PopupsWaitLongerTheMoreTheyWereDismissed) {
    launch();
    E::setPlayerStringForKey("last latest thing popup", E::nowText());
    const std::string dismissed = "LatestThingDismissed" + ConfigurationController::majorVersion();
    for (const auto& [count, days] : {std::pair{0, 1}, {3, 3}, {4, 3}, {5, 5}}) {
        E::setPlayerIntForKey(dismissed, count);
        EXPECT_NEAR(E::timeTillShowingLatestThingPopup().totalDays(), days, 1e-6) << count;
    }
}

TEST_F(EconomyControllerTimersTest, TheStarterPackWaitsTwoFourAndSevenDaysThenStops) {
    launch();
    E::setPlayerStringForKey("StarterPackLastTimeShown", E::nowText());
    for (const auto& [shown, days] : {std::pair{1, 2}, {2, 4}, {3, 7}, {4, 0}}) {
        E::setPlayerIntForKey("TimesStarterPackShown", shown);
        EXPECT_NEAR(E::timeTillStarterPackCanBeShown().totalDays(), days, 1e-6) << shown;
    }
    EXPECT_TRUE(E::playerFlagForKey("StarterPackStopShowing"));
}

TEST_F(EconomyControllerTimersTest, SimpleTimeTextsDropWholeDays) {
    launch();
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan::fromSeconds(-5), "00:00:00"},
                                                      {TimeSpan::fromSeconds(3723), "01:02:03"},
                                                      {TimeSpan::fromHours(25), "01:00:00"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(E::timeToSimpleString(span), text);
}

}  // namespace
}  // namespace zorbly
