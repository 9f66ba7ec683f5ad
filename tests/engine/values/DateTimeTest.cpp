/*
 * Checks calendar dates, time spans and their text forms. A DateTime is compared by its ticks,
 * with its kind left out, so the tests look at kind() separately where it matters. Making a date
 * from fields and parsing one both return an optional, empty for input that is no real date.
 * Conversions from extreme numbers stop at the ends of the range instead of wrapping.
 */
#include "engine/values/DateTime.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Dereferences the result unchecked, so it must be given valid fields only.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::make(year, month, day, hour, minute, second);
}

TEST(DateTime, CalendarFieldsFromTicks) {
    DateTime d = at(2024, 2, 29, 15, 42, 10);
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.day(), 29);
    EXPECT_EQ(d.hour(), 15);
    EXPECT_EQ(d.minute(), 42);
    EXPECT_EQ(d.second(), 10);
    // 31 days of January plus 29 of February make 60.
    EXPECT_EQ(d.dayOfYear(), 60);
    EXPECT_EQ(d.dayOfWeek(), 4) << "a Thursday";
    EXPECT_EQ(DateTime().dayOfWeek(), 1) << "0001-01-01 was a Monday";
    EXPECT_EQ(d.date(), at(2024, 2, 29));
    EXPECT_EQ(at(2024, 12, 31).dayOfYear(), 366);
}

TEST(DateTime, ImpossibleDatesAreRefused) {
    EXPECT_FALSE(DateTime::make(2023, 2, 29));
    // A century year is a leap year only if it divides by 400, so 1900 has no 29 February but 2000
    // does.
    EXPECT_FALSE(DateTime::make(1900, 2, 29));
    EXPECT_TRUE(DateTime::make(2000, 2, 29));
    EXPECT_FALSE(DateTime::make(2024, 13, 1));
    EXPECT_FALSE(DateTime::make(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::make(0, 1, 1));
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime::fromUnixSeconds(0), at(1970, 1, 1));
    EXPECT_EQ(DateTime::fromUnixSeconds(0).kind(), DateTime::Kind::utc);
    EXPECT_EQ(at(2001, 9, 9, 1, 46, 40).toUnixSeconds(), 1'000'000'000);
    // The added span leaves the moment a fraction of a second short of the epoch. Truncating
    // towards zero would give 0 here; rounding down gives -1.
    EXPECT_EQ(at(1969, 12, 31, 23, 59, 59).add(TimeSpan{5'000'000}).toUnixSeconds(), -1) << "rounds down";
    EXPECT_EQ(DateTime::fromUnixSeconds(INT64_MAX).ticks(), DateTime::maxTicks);
    EXPECT_EQ(DateTime::fromUnixSeconds(INT64_MIN).ticks(), 0);
}

TEST(DateTime, ArithmeticWithSpans) {
    DateTime claim = at(2024, 3, 31, 15, 42, 10);
    EXPECT_EQ(claim.addDays(1), at(2024, 4, 1, 15, 42, 10));
    EXPECT_EQ(claim.addSeconds(-10).second(), 0);
    // February 2024 has 29 days, so the leap day is counted in the difference.
    EXPECT_EQ((at(2024, 3, 1) - at(2024, 2, 1)).totalDays(), 29);
    EXPECT_LT(at(2024, 3, 1), at(2024, 3, 2));
    EXPECT_EQ(at(2024, 3, 1).withKind(DateTime::Kind::utc), at(2024, 3, 1))
        << "kind takes no part in comparing";
}

TEST(TimeSpan, PartsAndTotals) {
    // 25 hours carry over into 1 day and 1 hour, and the half second shows up as 500 milliseconds.
    TimeSpan span = TimeSpan::fromHours(25) + TimeSpan::fromMinutes(2) + TimeSpan::fromSeconds(3.5);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 1);
    EXPECT_EQ(span.minutes(), 2);
    EXPECT_EQ(span.seconds(), 3);
    EXPECT_EQ(span.milliseconds(), 500);
    EXPECT_DOUBLE_EQ(TimeSpan::fromMinutes(-1.5).totalSeconds(), -90);
    // Parts are cut towards zero and keep the sign: -90 seconds is -1 minute and -30 seconds, not
    // -2 minutes.
    EXPECT_EQ((-TimeSpan::fromSeconds(90)).minutes(), -1);
    // Dividing by 0.0 gives infinity here, which saturates at the largest tick count; the NaN
    // below becomes 0.
    EXPECT_EQ(TimeSpan::fromSeconds(1.0 / 0.0).ticks, INT64_MAX);
    EXPECT_EQ(TimeSpan::fromDays(0.0 / 0.0).ticks, 0);
}

TEST(DateTime, TextIsMonthDayYearWithWholeSeconds) {
    // The extra 600 milliseconds are dropped, not rounded, so the text still ends in 09 and parses
    // back to the whole second.
    DateTime d = at(2024, 3, 5, 7, 8, 9).add(TimeSpan::fromMilliseconds(600));
    EXPECT_EQ(d.toString(), "03/05/2024 07:08:09");
    EXPECT_EQ(DateTime::parse(d.toString()), at(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::parse(d.toString())->kind(), DateTime::Kind::local);
    EXPECT_EQ(at(1, 1, 1).toString(), "01/01/0001 00:00:00");
}

TEST(DateTime, ParsingAcceptsTheCommonForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Slashed dates put the month first, and 12 am means hour 0. Comparing ticks leaves the kind
    // out, so the form ending in z can share this table.
    for (Case c :
         {Case{"3/5/2024", at(2024, 3, 5)},
          {"3/5/2024 7:08", at(2024, 3, 5, 7, 8)},
          {"3/5/2024 7:08:09 PM", at(2024, 3, 5, 19, 8, 9)},
          {"3/5/2024 12:00:00 am", at(2024, 3, 5)},
          {"  03/05/2024 07:08:09  ", at(2024, 3, 5, 7, 8, 9)},
          {"2024-03-05", at(2024, 3, 5)},
          {"2024-03-05T07:08:09", at(2024, 3, 5, 7, 8, 9)},
          {"2024-03-05 07:08", at(2024, 3, 5, 7, 8)},
          {"2024-03-05t07:08:09.5z", at(2024, 3, 5, 7, 8, 9).add(TimeSpan::fromMilliseconds(500))}}) {
        auto parsed = DateTime::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->ticks(), c.expected.ticks()) << c.text;
    }
    EXPECT_EQ(DateTime::parse("2024-03-05T07:08:09Z")->kind(), DateTime::Kind::utc);
}

TEST(DateTime, ParsingRefusesWhatIsNotADate) {
    // Among the near misses are a two-digit year, an hour without minutes, hour 13 together with
    // pm, ISO fields without padding and a fraction of eight digits.
    for (const char* bad : {"", "   ", "0", "NO", "no", "yes", "2024", "13/1/2024", "2/30/2024", "3/5/24",
                            "3/5/2024 25:00", "3/5/2024 7", "3/5/2024 13:00 pm", "3/5/2024 x", "2024-3-5",
                            "2024-03-05T", "2024-03-05 07:08:09.12345678", "03/05/2024 07:08:09 garbage"}) {
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
