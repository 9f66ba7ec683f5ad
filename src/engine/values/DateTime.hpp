#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in 100 ns ticks.
struct TimeSpan {
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = ticksPerSecond * 60;
    static constexpr int64_t ticksPerHour = ticksPerMinute * 60;
    static constexpr int64_t ticksPerDay = ticksPerHour * 24;

    int64_t ticks = 0;

    static constexpr TimeSpan fromTicks(int64_t t) { return TimeSpan{t}; }
    /// Rounded to the nearest tick; NaN gives zero and values beyond the range saturate.
    static TimeSpan fromMilliseconds(double ms);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromDays(double days);
    static constexpr TimeSpan zero() { return {}; }

    constexpr double totalMilliseconds() const { return static_cast<double>(ticks) / ticksPerMillisecond; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double totalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double totalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    /// The parts, each truncated towards zero and carrying the span's sign.
    constexpr int days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    constexpr TimeSpan operator-() const { return {-ticks}; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    constexpr TimeSpan& operator+=(TimeSpan o) { return ticks += o.ticks, *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return ticks -= o.ticks, *this; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

/// A calendar date and time of day in 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian).
/// The kind says whether it is UTC, local, or not said; it takes no part in comparisons.
class DateTime {
public:
    enum class Kind : uint8_t { unspecified, utc, local };

    static constexpr int64_t maxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Ticks are clamped into the calendar's range.
    constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > maxTicks ? maxTicks : ticks)), kind_(kind) {}
    /// None for a date that does not exist (February 30th, month 13, hour 24...).
    static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0, Kind kind = Kind::unspecified);
    static DateTime fromUnixSeconds(int64_t seconds, Kind kind = Kind::utc);
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    constexpr int64_t ticks() const { return ticks_; }
    constexpr Kind kind() const { return kind_; }
    constexpr DateTime withKind(Kind kind) const { return DateTime{ticks_, kind}; }
    /// Whole seconds since 1970-01-01, rounded down.
    int64_t toUnixSeconds() const;

    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerHour % 24); }
    constexpr int minute() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerMinute % 60); }
    constexpr int second() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerSecond % 60); }
    constexpr int millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::ticksPerMillisecond % 1000);
    }
    /// 0 for Sunday to 6 for Saturday.
    constexpr int dayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::ticksPerDay + 1) % 7); }
    /// 1 for January 1st.
    int dayOfYear() const;
    /// Midnight at the start of this day.
    constexpr DateTime date() const { return DateTime{ticks_ - ticks_ % TimeSpan::ticksPerDay, kind_}; }
    constexpr TimeSpan timeOfDay() const { return TimeSpan{ticks_ % TimeSpan::ticksPerDay}; }

    constexpr DateTime add(TimeSpan span) const { return DateTime{ticks_ + span.ticks, kind_}; }
    DateTime addDays(double days) const { return add(TimeSpan::fromDays(days)); }
    DateTime addHours(double hours) const { return add(TimeSpan::fromHours(hours)); }
    DateTime addMinutes(double minutes) const { return add(TimeSpan::fromMinutes(minutes)); }
    DateTime addSeconds(double seconds) const { return add(TimeSpan::fromSeconds(seconds)); }

    /// "MM/dd/yyyy HH:mm:ss": whole seconds, 24-hour clock, no zone.
    std::string toString() const;
    /// Reads what toString writes, and also "M/d/yyyy" with an optional "h:mm[:ss]" and AM/PM, and
    /// "yyyy-MM-dd" with an optional "T" or blank, "HH:mm[:ss[.fffffff]]" and "Z" (which gives a UTC
    /// time). Letter case does not matter; "0", "NO", empty text or an impossible date give none.
    static std::optional<DateTime> parse(std::string_view text, Kind kind = Kind::local);

    friend constexpr DateTime operator+(DateTime d, TimeSpan s) { return d.add(s); }
    friend constexpr DateTime operator-(DateTime d, TimeSpan s) { return d.add(-s); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks_ - b.ticks_}; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
    Kind kind_ = Kind::unspecified;
};

}  // namespace engine
