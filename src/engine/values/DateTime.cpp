/*
 * Converts between tick counts, calendar fields and text. Building a date goes from checked fields
 * through daysFromCivil to ticks; reading year, month or day goes back through civilFromDays on
 * each call. Parsing trims and lower-cases the text into a per-thread buffer, then tries the
 * slashed form and the dashed form with a Scanner, and both finish in assemble, which leaves the
 * range checks to DateTime::make.
 */
#include "engine/values/DateTime.hpp"

#include <fmt/format.h>

#include "engine/values/Mathf.hpp"

namespace engine {
namespace {

constexpr int64_t daysBeforeUnixEpoch = 719'162;  // from 0001-01-01 to 1970-01-01

struct Civil {
    int year, month, day;
};

/// Days since 1970-01-01 of a proleptic Gregorian date (the era-based method: 400-year cycles).
int64_t daysFromCivil(int year, int month, int day) {
    // Years are counted from March here, so a leap day is the last day of its year; January and
    // February belong to the year before.
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    // With months numbered from March as 0, (153 * m + 2) / 5 is the number of days before month
    // m: 0, 31, 61, 92 and so on.
    int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719'468 days separate 0000-03-01 from 1970-01-01. That last date gives era 4, yearOfEra 369,
    // dayOfYear 306 and dayOfEra 135'080, and 584'388 + 135'080 - 719'468 = 0.
    return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of daysFromCivil, working in the same March-based years; the two must change
// together.
Civil civilFromDays(int64_t days) {
    days += 719'468;
    int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    int64_t dayOfEra = days - era * 146'097;
    // Leap days are taken out before dividing by 365, so the last day of a leap year does not
    // spill into the next. Day 135'080 gives (135'080 - 92 + 3) / 365 = 369.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t shifted = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // January and February go back to the calendar year that follows their March-based one.
    return {static_cast<int>(yearOfEra + era * 400) + (month <= 2), month, day};
}

// DateTime keeps its ticks at zero or above, so this division rounds down to the whole day.
Civil civilOf(int64_t ticks) { return civilFromDays(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch); }

/// Reads date-time text one piece at a time; the text is already lower-cased.
struct Scanner {
    // A view into the caller's buffer, which must outlive the scanner. Copying a scanner copies
    // its position too, so a copy can be read without moving the first.
    std::string_view text;
    size_t at = 0;

    bool done() const { return at == text.size(); }
    // Both forms of eat move on only when they match, so a failed try can be followed by another.
    bool eat(char c) { return at < text.size() && text[at] == c ? (++at, true) : false; }
    bool eat(std::string_view word) {
        if (!text.substr(at).starts_with(word)) return false;
        at += word.size();
        return true;
    }
    bool spaces() {
        size_t start = at;
        while (eat(' ')) {
        }
        return at > start;
    }
    /// A number of minDigits to maxDigits digits, and how many it had.
    std::optional<int> number(int minDigits, int maxDigits, int* count = nullptr) {
        // Callers ask for at most 7 digits, which fits an int. Digits stay consumed even when
        // there are too few of them.
        int value = 0, digits = 0;
        for (; digits < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++digits) {
            value = value * 10 + (text[at++] - '0');
        }
        if (count) *count = digits;
        return digits >= minDigits ? std::optional<int>(value) : std::nullopt;
    }
};

struct Clock {
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
};

std::optional<int64_t> fractionTicks(Scanner& s) {
    int digits = 0;
    auto value = s.number(1, 7, &digits);
    if (!value) return std::nullopt;
    int64_t ticks = *value;
    // Scales the digits to 100 ns ticks: ".5" reads 5 with one digit and becomes 5'000'000. An
    // eighth digit is left unread and makes the caller's done() check fail.
    for (; digits < 7; ++digits) ticks *= 10;
    return ticks;
}

/// An optional "am" or "pm" after blanks, which needs an hour of 1 to 12; false when that fails.
bool applyMeridiem(Scanner& s, Clock& c) {
    size_t before = s.at;
    s.spaces();
    bool pm = s.eat("pm");
    if (!pm && !s.eat("am")) {
        // No marker is fine: the blanks are given back and the hour stays on the 24-hour clock, so
        // "13:05" is accepted.
        s.at = before;
        return true;
    }
    if (c.hour < 1 || c.hour > 12) return false;
    // The remainder turns 12 into 0 first: 12 am gives 0, 12 pm gives 12 and 3 pm gives 15.
    c.hour = c.hour % 12 + (pm ? 12 : 0);
    return true;
}

/// ":ss", with ".fffffff" after it when allowed.
bool readSeconds(Scanner& s, Clock& c, bool fraction) {
    auto second = s.number(2, 2);
    if (!second) return false;
    c.second = *second;
    if (!fraction || !s.eat('.')) return true;
    auto ticks = fractionTicks(s);
    c.fraction = ticks.value_or(0);
    return ticks.has_value();
}

/// "H:mm[:ss]" with an optional am/pm (twelve-hour form), or "HH:mm[:ss[.fffffff]]".
std::optional<Clock> readClock(Scanner& s, bool twelveHour) {
    Clock c;
    // Only digit counts are checked here; an hour of 24 or a minute of 60 is refused later by
    // DateTime::make.
    auto hour = s.number(1, 2);
    auto minute = s.eat(':') ? s.number(2, 2) : std::nullopt;
    if (!hour || !minute) return std::nullopt;
    c.hour = *hour, c.minute = *minute;
    // The twelve-hour form takes whole seconds only.
    if (s.eat(':') && !readSeconds(s, c, !twelveHour)) return std::nullopt;
    if (twelveHour && !applyMeridiem(s, c)) return std::nullopt;
    return c;
}

std::optional<DateTime> assemble(int year, int month, int day, const Clock& c, DateTime::Kind kind) {
    auto date = DateTime::make(year, month, day, c.hour, c.minute, c.second, 0, kind);
    if (!date) return std::nullopt;
    // Added afterwards because make takes nothing finer than a millisecond. It is always under one
    // second, so it cannot carry into the next.
    return date->add(TimeSpan{c.fraction});
}

/// "M/d/yyyy" with an optional time.
std::optional<DateTime> parseSlashed(Scanner s, DateTime::Kind kind) {
    auto month = s.number(1, 2);
    auto day = s.eat('/') ? s.number(1, 2) : std::nullopt;
    auto year = s.eat('/') ? s.number(4, 4) : std::nullopt;
    if (!month || !day || !year) return std::nullopt;
    Clock c;
    if (s.spaces() && !s.done()) {
        auto clock = readClock(s, true);
        if (!clock) return std::nullopt;
        c = *clock;
    }
    if (!s.done()) return std::nullopt;
    return assemble(*year, *month, *day, c, kind);
}

/// "yyyy-MM-dd" with an optional time after "T" or blanks, and an optional "Z".
std::optional<DateTime> parseDashed(Scanner s, DateTime::Kind kind) {
    auto year = s.number(4, 4);
    auto month = s.eat('-') ? s.number(2, 2) : std::nullopt;
    auto day = s.eat('-') ? s.number(2, 2) : std::nullopt;
    if (!year || !month || !day) return std::nullopt;
    Clock c;
    bool separated = s.eat('t');
    // After a "t" a clock must follow, so "2024-03-05T" gives none.
    if (separated || (s.spaces() && !s.done())) {
        auto clock = readClock(s, false);
        if (!clock) return std::nullopt;
        c = *clock;
        // A "z" is looked for only after a clock. It replaces the caller's kind and leaves the
        // fields as read.
        if (s.eat('z')) kind = DateTime::Kind::utc;
    }
    if (!s.done()) return std::nullopt;
    return assemble(*year, *month, *day, c, kind);
}

// Into a text kept by the caller: a stored time is read at every look at a timer.
std::string_view lowerTrimmedInto(std::string& out, std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    out.assign(text.substr(first, last - first + 1));
    for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // The view points into out and lasts only until out is next changed.
    return out;
}

}  // namespace

TimeSpan TimeSpan::fromMilliseconds(double ms) {
    // Halves round away from zero: 0.00005 ms is half a tick and becomes 1. A double holds every
    // whole tick only up to 2^53, about 28 years; longer spans may lose single ticks. The other
    // factories work alike.
    return {mathf::toInt64(std::round(ms * ticksPerMillisecond))};
}
TimeSpan TimeSpan::fromSeconds(double seconds) {
    return {mathf::toInt64(std::round(seconds * ticksPerSecond))};
}
TimeSpan TimeSpan::fromMinutes(double minutes) {
    return {mathf::toInt64(std::round(minutes * ticksPerMinute))};
}
TimeSpan TimeSpan::fromHours(double hours) { return {mathf::toInt64(std::round(hours * ticksPerHour))}; }
TimeSpan TimeSpan::fromDays(double days) { return {mathf::toInt64(std::round(days * ticksPerDay))}; }

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return lengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond, Kind kind) {
    // The month is tested before daysInMonth is used. A second of 60 is refused, so leap seconds
    // cannot be represented.
    bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= daysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                 second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
    if (!valid) return std::nullopt;
    // Shifts the count so that 0001-01-01 is day 0.
    int64_t days = daysFromCivil(year, month, day) + daysBeforeUnixEpoch;
    int64_t ticks = days * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour +
                    minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond +
                    millisecond * TimeSpan::ticksPerMillisecond;
    return DateTime{ticks, kind};
}

DateTime DateTime::fromUnixSeconds(int64_t seconds, Kind kind) {
    // The limits are compared before multiplying, since a huge count of seconds would overflow the
    // tick product.
    constexpr int64_t lowest = -unixEpochTicks / TimeSpan::ticksPerSecond;
    constexpr int64_t highest = (maxTicks - unixEpochTicks) / TimeSpan::ticksPerSecond;
    if (seconds < lowest) return DateTime{0, kind};
    if (seconds > highest) return DateTime{maxTicks, kind};
    return DateTime{unixEpochTicks + seconds * TimeSpan::ticksPerSecond, kind};
}

int64_t DateTime::toUnixSeconds() const {
    int64_t offset = ticks_ - unixEpochTicks;
    int64_t seconds = offset / TimeSpan::ticksPerSecond;
    // Division truncates towards zero, so times before 1970 need a step down: half a second before
    // the epoch gives -1, not 0.
    return offset % TimeSpan::ticksPerSecond < 0 ? seconds - 1 : seconds;
}

int DateTime::year() const { return civilOf(ticks_).year; }
int DateTime::month() const { return civilOf(ticks_).month; }
int DateTime::day() const { return civilOf(ticks_).day; }

int DateTime::dayOfYear() const {
    Civil c = civilOf(ticks_);
    // Both counts come from the same year, so leap days are included: March 1st is 61 in a leap
    // year and 60 otherwise.
    return static_cast<int>(daysFromCivil(c.year, c.month, c.day) - daysFromCivil(c.year, 1, 1)) + 1;
}

std::string DateTime::toString() const {
    Civil c = civilOf(ticks_);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, hour(), minute(),
                       second());
}

std::optional<DateTime> DateTime::parse(std::string_view text, Kind kind) {
    // Reused by each call on this thread to save allocations; the result keeps no view into it.
    thread_local std::string lowered;
    Scanner s{lowerTrimmedInto(lowered, text)};
    // parseSlashed works on a copy of the scanner, so parseDashed starts from the beginning again.
    if (auto slashed = parseSlashed(s, kind)) return slashed;
    return parseDashed(s, kind);
}

}  // namespace engine
