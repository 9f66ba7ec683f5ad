/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale. Floating-point formatting runs through decompose, which splits a value into sign,
 * decimal digits and exponent; general then drops trailing zeros and picks point or exponent form,
 * while fixed rounds those digits once more to the wanted decimals. Parsing trims white space
 * first, and parseReal tries the special words before it reduces the text to a shape from_chars
 * accepts. Text that is not used up completely gives none rather than a partial number.
 */
#include "engine/values/NumberText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine::text {
namespace {

/// A finite non-zero number as decimal digits: d0.d1d2... x 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Lets to_chars do the rounding, with one digit before the point and significant - 1 after it:
// 1234.5 at 7 digits prints as 1.234500e+03 and becomes "1234500" with exponent 3. The value must
// be finite, which general and fixed ensure by trying special first.
template <typename T>
Digits decompose(T value, int significant) {
    char buffer[64];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
            .ptr;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    Digits d;
    d.negative = text.starts_with('-');
    if (d.negative) text.remove_prefix(1);
    size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    std::string_view exponent = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus sign.
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
    return d;
}

template <typename T>
std::optional<std::string> special(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

std::string exponentForm(const Digits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    int magnitude = std::abs(d.exponent);
    out += d.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
}

// Fills the gap between the digits and the point with zeros on either side: "15" with exponent -3
// gives 0.0015, and "1" with exponent 2 gives 100.
std::string pointForm(const Digits& d) {
    std::string out = d.negative ? "-" : "";
    if (d.exponent < 0) {
        out.append("0.").append(static_cast<size_t>(-d.exponent - 1), '0');
        return out.append(d.digits);
    }
    size_t whole = static_cast<size_t>(d.exponent) + 1;
    std::string digits = d.digits;
    if (digits.size() < whole) digits.resize(whole, '0');
    out += digits.substr(0, whole);
    if (digits.size() > whole) out.append(".").append(digits, whole);
    return out;
}

template <typename T>
std::string general(T value, int precision) {
    if (auto s = special(value)) return *s;
    if (value == 0) return "0";
    Digits d = decompose(value, precision);
    // A non-zero value has a non-zero first digit, so at least one digit remains.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    bool exponential = d.exponent >= precision || d.exponent <= -5;
    return exponential ? exponentForm(d) : pointForm(d);
}

/// Adds one unit in the last place; true when the carry runs off the front.
bool incrementDigits(std::string& digits) {
    // Each 9 turns to 0 and carries left. An empty string returns true as well, which roundDigits
    // relies on when it keeps no digit.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

/// The digits kept for `decimals` places, rounded half away from zero; shifts exponent on a carry.
std::string roundDigits(const Digits& d, int decimals, int& exponent) {
    exponent = d.exponent;
    // The number of leading digits that reach the last wanted place: 2.675 at 2 decimals has
    // exponent 0 and keeps 3, and the 5 after 267 makes it 268. At 0 the first digit alone
    // decides, so 0.05 at 1 decimal becomes "1" with exponent -1. Below 0 even the first digit
    // lies too far right to round up.
    int keep = d.exponent + 1 + decimals;
    if (keep < 0) return "";
    std::string kept = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(keep)));
    if (static_cast<size_t>(keep) < d.digits.size() && d.digits[static_cast<size_t>(keep)] >= '5' &&
        incrementDigits(kept)) {
        // The kept digits, if any, were all 9 and are now 0: 9.99 at 1 decimal goes from 99 to 00
        // to 100, one power of ten higher.
        kept.insert(kept.begin(), '1');
        ++exponent;
    }
    // Pads with zeros when more places are asked for than there are digits.
    kept.resize(static_cast<size_t>(exponent + 1 + decimals), '0');
    return kept;
}

std::string groupThousands(const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the count of digits left is a multiple of three, as in 1,234,567; i >
        // 0 keeps it off the front of 123.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

/// Splits digits that start at 10^exponent into the whole part and the fraction digits.
std::pair<std::string, std::string> splitAtPoint(const std::string& kept, int exponent, int decimals) {
    // Tested before the exponent, which would otherwise give 0.0001 at 1 decimal three zeros
    // instead of one.
    if (kept.empty()) return {"0", std::string(static_cast<size_t>(decimals), '0')};
    if (exponent < 0) return {"0", std::string(static_cast<size_t>(-exponent - 1), '0') + kept};
    return {kept.substr(0, static_cast<size_t>(exponent) + 1),
            kept.substr(static_cast<size_t>(exponent) + 1)};
}

template <typename T>
std::string fixed(T value, int decimals, int significant, bool grouped) {
    if (auto s = special(value)) return *s;
    decimals = std::clamp(decimals, 0, 99);
    Digits d = value == 0 ? Digits{false, "0", 0} : decompose(value, significant);
    int exponent = 0;
    std::string kept = roundDigits(d, decimals, exponent);
    auto [whole, fraction] = splitAtPoint(kept, exponent, decimals);
    // Tested on the rounded digits, so that -0.001 at 2 decimals gives 0.00 without a minus sign.
    bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !zero ? "-" : "";
    out += grouped ? groupThousands(whole) : whole;
    return decimals > 0 ? out + "." + fraction : out;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

/// Copies the digits from s[at] on, skipping "," between them when allowed; the count copied.
size_t copyDigits(std::string_view s, size_t& at, std::string& out, bool commas) {
    size_t count = 0;
    // Commas are not checked for groups of three: 1,2,3 passes as 123, but a comma before the
    // first digit stops the loop.
    for (; at < s.size() && (isDigit(s[at]) || (commas && count > 0 && s[at] == ',')); ++at) {
        if (s[at] != ',') out += s[at], ++count;
    }
    return count;
}

/// The number with its sign kept, group commas gone and nothing outside [digits][.digits][e[sign]digits];
/// none when it breaks that shape or has no digit before the exponent.
std::optional<std::string> cleanNumber(std::string_view s) {
    std::string out = s.starts_with('-') ? "-" : "";
    size_t at = s.starts_with('-') || s.starts_with('+') ? 1 : 0;
    size_t digits = copyDigits(s, at, out, true);
    if (at < s.size() && s[at] == '.') out += s[at++], digits += copyDigits(s, at, out, false);
    if (digits == 0) return std::nullopt;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        out += s[at++];
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) out += s[at++];
        if (copyDigits(s, at, out, false) == 0) return std::nullopt;
    }
    return at == s.size() ? std::optional(out) : std::nullopt;
}

template <typename T>
std::optional<T> specialWord(std::string_view s) {
    if (equalsIgnoringCase(s, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    if (equalsIgnoringCase(s, "Infinity") || equalsIgnoringCase(s, "+Infinity"))
        return std::numeric_limits<T>::infinity();
    if (equalsIgnoringCase(s, "-Infinity")) return -std::numeric_limits<T>::infinity();
    return std::nullopt;
}

/// Reads a cleaned number. A result too small to represent is zero (or the nearest subnormal);
/// one too large is none.
template <typename T>
std::optional<T> readReal(const std::string& s) {
    T value{};
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error == std::errc{} && end == s.data() + s.size()) return value;
    if (error != std::errc::result_out_of_range) return std::nullopt;
    // from_chars reports too large and too small with the same error and leaves value unchanged,
    // so a wider type is read: as a float, 1e-50 narrows to 0, while 1e39 exceeds the maximum and
    // gives none.
    long double wide = 0;
    std::from_chars(s.data(), s.data() + s.size(), wide, std::chars_format::general);
    if (std::fabs(wide) > static_cast<long double>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(wide);
}

template <typename T>
std::optional<T> parseReal(std::string_view text) {
    text = trim(text);
    if (auto word = specialWord<T>(text)) return word;
    auto clean = cleanNumber(text);
    if (!clean) return std::nullopt;
    return readReal<T>(*clean);
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    text = trim(text);
    size_t first = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // Requires a digit right after the sign; otherwise +-5 would lose its plus below and be read
    // as -5.
    if (text.size() <= first || !isDigit(text[first])) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also rejects text read only in part, such as 12.5 or 1,000.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Seven digits hide the binary rounding of a float, so 0.1f prints as 0.1.
std::string formatFloat(float value) { return general(value, 7); }
std::string formatDouble(double value) { return general(value, 15); }
std::string formatBool(bool value) { return value ? "True" : "False"; }
std::string formatFixed(float value, int decimals) { return fixed(value, decimals, 7, false); }
std::string formatFixed(double value, int decimals) { return fixed(value, decimals, 15, false); }
std::string formatGrouped(float value, int decimals) { return fixed(value, decimals, 7, true); }
std::string formatGrouped(double value, int decimals) { return fixed(value, decimals, 15, true); }

std::string formatPadded(int64_t value, int digits) {
    // Negating as unsigned gives the lowest int64 its magnitude of 2^63, which the signed type
    // cannot hold.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string number = std::to_string(magnitude);
    size_t width = static_cast<size_t>(std::clamp(digits, 0, 99));
    // The width counts digits only; a minus sign comes on top.
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    return value < 0 ? "-" + number : number;
}

std::optional<float> parseFloat(std::string_view text) { return parseReal<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseReal<double>(text); }
std::optional<int32_t> parseInt(std::string_view text) { return parseWhole<int32_t>(text); }
std::optional<int64_t> parseInt64(std::string_view text) { return parseWhole<int64_t>(text); }

std::optional<bool> parseBool(std::string_view text) {
    text = trim(text);
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace engine::text
