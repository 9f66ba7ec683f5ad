/*
 * Pins down how wall time and running time relate in the manual clock, the device clock and the
 * stopwatch. The manual clock is driven to exact values, while the other two read real time and
 * can only be bracketed or held to an order. The zone test changes the TZ variable of the whole
 * process and puts it back before it ends.
 */
#include "engine/platform/Clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

const DateTime start = DateTime::fromUnixSeconds(1'717'405'200);

TEST(ManualClock, MovesOnlyWhenToldAndKeepsUptimeThroughAChangeOfDate) {
    // The second argument is the local offset, so local time runs two hours ahead of UTC here.
    ManualClock clock(start, TimeSpan::fromSeconds(2 * 3600));
    EXPECT_EQ(clock.utcNow(), start);
    EXPECT_EQ(clock.localNow(), start + TimeSpan::fromSeconds(2 * 3600));

    clock.advance(1.5);
    EXPECT_EQ(clock.realtime(), 1.5);
    EXPECT_EQ(clock.uptimeMicroseconds(), 1'500'000);
    EXPECT_EQ(clock.utcNow(), start + TimeSpan::fromSeconds(1.5));

    clock.setUtc(start + TimeSpan::fromSeconds(86'400));  // the player moves the date a day on
    EXPECT_EQ(clock.utcNow(), start + TimeSpan::fromSeconds(86'400));
    EXPECT_EQ(clock.uptimeMicroseconds(), 1'500'000);
    // Time goes on from the new date: 86,400 plus 0.5 seconds, without the 1.5 that passed before
    // the change.
    clock.advance(0.5);
    EXPECT_EQ(clock.utcNow(), start + TimeSpan::fromSeconds(86'400.5));
}

TEST(DeviceClock, AgreesWithTheSystemsClocks) {
    const DeviceClock clock;
    // The reading must lie between two calls of the system clock, so a second that ticks over
    // meanwhile does no harm.
    const auto before = std::time(nullptr);
    const auto now = clock.utcNow().toUnixSeconds();
    EXPECT_LE(before, now);
    EXPECT_LE(now, std::time(nullptr));

    const double first = clock.realtime();
    const auto uptime = clock.uptimeMicroseconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GT(uptime, 0);
    EXPECT_GE(clock.realtime(), first);
    EXPECT_GE(clock.uptimeMicroseconds(), uptime);
}

TEST(DeviceClock, GivesTheLocalZonesOffsetAtTheMomentAsked) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because the setenv below may invalidate the text that getenv points to.
    const std::string previous = saved ? saved : "";
    // The sign in such a rule is reversed: CET-1 lies one hour ahead of UTC, and summer time adds
    // another from March to October. Hence 3600 in January and 7200 in July.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // a rule, so no zone database is needed
    tzset();
    const DeviceClock clock;
    const auto winter = DateTime::fromUnixSeconds(1'704'067'200);  // 1 January 2024
    const auto summer = DateTime::fromUnixSeconds(1'719'792'000);  // 1 July 2024
    EXPECT_EQ(clock.localOffset(winter), TimeSpan::fromSeconds(3600));
    EXPECT_EQ(clock.localOffset(summer), TimeSpan::fromSeconds(7200));
    saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(Stopwatch, MeasuresElapsedTimeAndRestarts) {
    Stopwatch watch;
    const double first = watch.seconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(watch.seconds(), first);
    watch.restart();
    EXPECT_LT(watch.seconds(), 1.0);
}

}  // namespace
}  // namespace engine
