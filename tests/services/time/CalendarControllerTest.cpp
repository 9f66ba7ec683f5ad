#include "services/time/CalendarController.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "economy/PlayerStore.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/values/DateTime.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using engine::DateTime;

/// Launches on given local days; the device's zone is five hours behind UTC.
class CalendarControllerTest : public ::testing::Test {
protected:
    static engine::Platform platformInZone() {
        engine::Platform platform = engine::Platform::forTests();
        platform.manualClock = std::make_shared<engine::ManualClock>(
            DateTime::fromUnixSeconds(engine::Platform::testStartUnixSeconds),
            engine::TimeSpan::fromHours(-5));
        platform.clock = platform.manualClock;
        return platform;
    }
    /// A launch at that time, by default local noon of the day, as a new world: the trusted clock
    /// would take back a change of the device's date within one.
    int launchOn(int year, int month, int day, int utcHour = 17) {
        platform.manualClock->setUtc(*DateTime::make(year, month, day, utcHour, 0));
        launch.reset();
        launch = std::make_unique<testing_support::LoggedWorld>(platform);
        return CalendarController(player).daysInARow;
    }

    engine::Platform platform = platformInZone();
    std::unique_ptr<testing_support::LoggedWorld> launch;
    MapPlayerStore player;
};

TEST_F(CalendarControllerTest, CountsConsecutiveLaunchDaysAndAMissedDayStartsAgain) {
    EXPECT_EQ(launchOn(2024, 6, 3), 1);
    EXPECT_EQ(player.stringForKey("registered_2024_155"), "YES");
    EXPECT_EQ(launchOn(2024, 6, 3), 1);
    EXPECT_EQ(launchOn(2024, 6, 4), 2);
    EXPECT_EQ(launchOn(2024, 6, 5), 3);
    EXPECT_EQ(launchOn(2024, 6, 7), 1);
}

TEST_F(CalendarControllerTest, TheDayIsTheLocalOne) {
    // 03:00 UTC on 1 January is still 31 December five hours west.
    launchOn(2024, 1, 1, 3);
    CalendarController calendar(player);
    EXPECT_TRUE(calendar.didRegisterOnDay(2023, 365));
    EXPECT_FALSE(calendar.didRegisterOnDay(2024, 1));
}

TEST_F(CalendarControllerTest, ARunCrossesTheYearThroughDay365WhenThereIsNo366) {
    launchOn(2023, 12, 30);
    launchOn(2023, 12, 31);
    EXPECT_EQ(launchOn(2024, 1, 1), 3);
    // After a leap year, a registered day 366 is taken first.
    launchOn(2024, 12, 31);
    EXPECT_EQ(launchOn(2025, 1, 1), 2);
}

TEST_F(CalendarControllerTest, ClearingRecentDaysLeavesTodayUnregistered) {
    launchOn(2024, 6, 2);
    CalendarController calendar(player);
    calendar.registerDayFromNow(-1);
    EXPECT_EQ(calendar.daysInARow, 2);
    calendar.clearRecentRegistrations();
    EXPECT_EQ(calendar.daysInARow, 0);
    EXPECT_EQ(player.stringForKey("registered_2024_154"), "NO");
    EXPECT_EQ(player.stringForKey("registered_2024_153"), "NO");
    calendar.calculateCalendar();
    EXPECT_EQ(calendar.daysInARow, 1);
}

TEST_F(CalendarControllerTest, TheDailyRewardMarkIsPerDayAndStaysOnceSet) {
    launchOn(2024, 6, 3);
    CalendarController calendar(player);
    EXPECT_EQ(calendar.todayCollectedKey(), "collected_2024_155");
    EXPECT_FALSE(calendar.hasCollectedTodaysDailyReward());
    calendar.collectTodaysDailyReward();
    calendar.uncollectTodaysDailyReward();
    EXPECT_TRUE(calendar.hasCollectedTodaysDailyReward());
    launchOn(2024, 6, 4);
    EXPECT_FALSE(CalendarController(player).hasCollectedTodaysDailyReward());
}

}  // namespace
}  // namespace zorbly
