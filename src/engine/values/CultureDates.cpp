/*
 * Writes a date as text in a named culture's short or long pattern through ICU. Both public
 * functions go through format, which gets its formatter from formatterFor; an empty, malformed or
 * unknown culture name ends in the invariant patterns. The formatter's zone and the timestamp from
 * fieldsAsGmt are both GMT and must stay paired, or the printed day could shift.
 */
#include "engine/values/CultureDates.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <span>

namespace engine::culture {
namespace {

using Formatter = std::unique_ptr<icu::DateFormat>;

/// Whether ICU holds data for the locale's language (an unknown one would fall to the device's).
bool hasData(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    return std::ranges::any_of(std::span(available, static_cast<size_t>(count)),
                               [&](const icu::Locale& known) {
                                   // Only the language is matched, so a known language with an
                                   // unlisted region passes. The string_view makes this compare
                                   // characters rather than pointers.
                                   return std::string_view(known.getLanguage()) == locale.getLanguage();
                               });
}

/// The invariant culture's patterns, with English names.
Formatter invariantFormatter(icu::DateFormat::EStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    const char* pattern = style == icu::DateFormat::kShort ? "MM/dd/yyyy" : "EEEE, dd MMMM yyyy";
    Formatter formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern),
                                                                  icu::Locale("en_US_POSIX"), status);
    return U_SUCCESS(status) ? std::move(formatter) : nullptr;
}

Formatter formatterFor(std::string_view cultureName, icu::DateFormat::EStyle style) {
    std::string id(cultureName);
    std::ranges::replace(id, '-', '_');
    icu::Locale locale(id.c_str());
    if (id.empty() || locale.isBogus() || !hasData(locale)) return invariantFormatter(style);
    Formatter formatter(icu::DateFormat::createDateInstance(style, locale));
    return formatter ? std::move(formatter) : invariantFormatter(style);
}

/// ICU's milliseconds since 1970 in GMT for the date's own fields.
UDate fieldsAsGmt(DateTime date) {
    // The date's kind is ignored. Midnight on 2000-01-01 is 9'466'848'000'000'000 ticks past the
    // epoch and gives 946'684'800'000 ms.
    return static_cast<UDate>(date.ticks() - DateTime::unixEpochTicks) / TimeSpan::ticksPerMillisecond;
}

std::string format(DateTime date, std::string_view cultureName, icu::DateFormat::EStyle style) {
    Formatter formatter = formatterFor(cultureName, style);
    // Reached only when the invariant formatter failed too; this text also carries the time of
    // day.
    if (!formatter) return date.toString();
    // In the default zone, a midnight date would print as the day before anywhere west of
    // Greenwich. The formatter takes ownership of the zone.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    icu::UnicodeString text;
    formatter->format(fieldsAsGmt(date), text);
    std::string out;
    return text.toUTF8String(out);
}

}  // namespace

std::string shortDate(DateTime date, std::string_view cultureName) {
    return format(date, cultureName, icu::DateFormat::kShort);
}

std::string longDate(DateTime date, std::string_view cultureName) {
    // The full style is used because it carries the weekday.
    return format(date, cultureName, icu::DateFormat::kFull);
}

}  // namespace engine::culture
