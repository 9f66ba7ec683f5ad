/*
 * Reads a number text in two stages. Scanner walks it once and gathers sign, digits and a power of
 * ten into a Decimal; then toFloating, or wholeDigits with toUnsigned, turns that into a value.
 * Integers never pass through a floating type, so large 64-bit values keep every digit. A Scanner
 * serves one scan, because its position and flags carry over from each step to the next.
 */
#include "foundation/text/NumberReader.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Tarnwick::NumberReader {
namespace {

constexpr std::string_view currencySign = "\xC2\xA4";
// Capping after each digit keeps the next step, at most 1,000,000,009, well inside a long long.
constexpr long long exponentCap = 100'000'000;  // far past any double, and far from overflow

bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The digits of a number text and where its decimal point stands: value = mantissa x 10^exponent.
struct Decimal {
    // "-12.50" is kept as negative, mantissa "1250" and exponent -2.
    bool negative = false;
    std::string mantissa;  // digits only, leading zeros included
    long long exponent = 0;

    bool isZero() const { return mantissa.find_first_not_of('0') == std::string::npos; }
};

/// One pass over a number text in the order sign, digits, exponent, trailing marks, with the
/// rules of the invariant culture's number reader.
class Scanner {
public:
    Scanner(std::string_view text, NumberStyles styles) : text_(text), styles_(styles) {}

    std::optional<Decimal> scan() {
        leading();
        if (!digits()) return std::nullopt;
        exponent();
        trailing();
        // parens_ is still set here when an opening parenthesis was never closed.
        if (parens_ || !atEnd()) return std::nullopt;
        return out_;
    }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool take(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    // The flag is shared by the front and the back, so one currency sign is accepted in total.
    bool takeCurrency() { return styles_.currency && !currency_ && (currency_ = take(currencySign)); }
    bool takeSign(bool allowed) {
        char c = peek();
        // sign_ also covers both ends: "-5-" stops at the second sign and fails.
        if (!allowed || sign_ || (c != '+' && c != '-')) return false;
        sign_ = true;
        out_.negative = c == '-';
        ++at_;
        return true;
    }
    bool takeWhite() {
        if (!styles_.white || !isWhite(peek())) return false;
        ++at_;
        return true;
    }

    // A blank may not follow a sign unless a currency sign came too: "- 5" fails, "-¤ 5" reads.
    void leading() {
        for (;;) {
            if ((!sign_ || currency_) && takeWhite()) continue;
            if (takeSign(styles_.leadingSign) || takeCurrency()) continue;
            if (peek() == '(' && styles_.parentheses && !sign_) {
                // The parenthesis counts as the sign, so "(-5)" fails, and so does "( 5)", where a
                // blank follows it.
                sign_ = parens_ = out_.negative = true;
                ++at_;
                continue;
            }
            return;
        }
    }

    // True once a digit was seen: "5." and ".5" pass, "." does not. Commas need a digit before
    // them and no point yet, but group sizes are not checked, so "1,2" reads as 12.
    bool digits() {
        bool any = false, point = false;
        for (char c = peek();; c = peek()) {
            if (isDigit(c)) {
                any = true;
                out_.mantissa.push_back(c);
                out_.exponent -= point ? 1 : 0;
            } else if (c == '.' && !point) {
                point = true;
            } else if (!(c == ',' && styles_.thousands && any && !point)) {
                return any;
            }
            ++at_;
        }
    }

    // An "e" without digits after it is not part of the number (and then fails as a stray letter).
    void exponent() {
        if (peek() != 'e' && peek() != 'E') return;
        std::size_t start = at_++;
        bool negative = peek() == '-';
        if (peek() == '+' || peek() == '-') ++at_;
        if (!isDigit(peek())) {
            at_ = start;
            return;
        }
        long long value = 0;
        // Digits are still consumed once the cap is reached, so a very long exponent does not end
        // as stray text.
        for (; isDigit(peek()); ++at_) value = std::min(value * 10 + (peek() - '0'), exponentCap);
        // Added to the count from the decimal point: "1.2e1" has -1 + 1 = 0 and mantissa "12".
        out_.exponent += negative ? -value : value;
    }

    void trailing() {
        for (;;) {
            if (takeWhite() || takeSign(styles_.trailingSign) || takeCurrency()) continue;
            if (peek() == ')' && parens_) {
                // Clearing the flag marks the pair as closed and makes a second ")" a stray
                // character.
                parens_ = false;
                ++at_;
                continue;
            }
            return;
        }
    }

    // Zero characters after the number are tolerated; anything else left over fails the text.
    bool atEnd() {
        while (at_ < text_.size() && text_[at_] == '\0') ++at_;
        return at_ == text_.size();
    }

    std::string_view text_;
    NumberStyles styles_;
    std::size_t at_ = 0;
    bool sign_ = false, parens_ = false, currency_ = false;
    Decimal out_;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    return text;
}

template <class F>
std::optional<F> namedValue(std::string_view text, NumberStyles styles) {
    if (styles.white) text = trimmed(text);
    if (text == "Infinity") return std::numeric_limits<F>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    return std::nullopt;
}

// The number of digits before the decimal point, leading zeros dropped; at most 0 below 1.
long long magnitude(const Decimal& d) {
    // Needs a non-zero digit, so isZero is tested first. "0.05" has mantissa "005" and exponent
    // -2: 3 - 2 - 2 = -1.
    auto first = static_cast<long long>(d.mantissa.find_first_not_of('0'));
    return static_cast<long long>(d.mantissa.size()) - first + d.exponent;
}

template <class F>
std::optional<F> toFloating(const Decimal& d) {
    std::string text = d.mantissa + "e" + std::to_string(d.exponent);
    F value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports too large and too small alike, so the magnitude decides: "1e-400" gives
    // -399 and reads as zero, "1e400" gives 401 and fails.
    if (error == std::errc::result_out_of_range) {
        if (d.isZero() || magnitude(d) <= 0)
            value = 0;  // too small: reads as zero
        else
            return std::nullopt;
    } else if (error != std::errc{}) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" gives negative zero.
    return d.negative ? -value : value;
}

template <class F>
std::optional<F> readFloating(std::string_view text, NumberStyles styles) {
    if (auto decimal = Scanner(text, styles).scan()) return toFloating<F>(*decimal);
    return namedValue<F>(text, styles);
}

// Digits of a whole value, or none when a non-zero digit stands after the decimal point.
std::optional<std::string> wholeDigits(const Decimal& d) {
    // For all zeros the search finds nothing; the min then yields an empty text, which stands for
    // zero, instead of a substr that throws.
    std::string digits = d.mantissa.substr(std::min(d.mantissa.find_first_not_of('0'), d.mantissa.size()));
    long long exponent = d.exponent;
    // "12.0" arrives as "120" with exponent -1 and loses one zero; "1.5" stops at the 5.
    for (; exponent < 0 && !digits.empty(); ++exponent) {
        if (digits.back() != '0') return std::nullopt;
        digits.pop_back();
    }
    // Zero leaves before the exponent limit, so "0e50" is still 0.
    if (digits.empty()) return digits;
    if (exponent > 20) return std::nullopt;  // beyond every integer type
    digits.append(static_cast<std::size_t>(exponent), '0');
    return digits;
}

std::optional<std::uint64_t> toUnsigned(const std::string& digits) {
    if (digits.empty()) return 0;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Catches values of more than 64 bits that passed the exponent limit.
    if (error != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> readDouble(std::string_view text, NumberStyles styles) {
    return readFloating<double>(text, styles);
}

std::optional<float> readFloat(std::string_view text, NumberStyles styles) {
    // Parsed directly as float, since going through double could round twice.
    return readFloating<float>(text, styles);
}

std::optional<std::int64_t> readInt64(std::string_view text, NumberStyles styles) {
    auto decimal = Scanner(text, styles).scan();
    if (!decimal) return std::nullopt;
    auto digits = wholeDigits(*decimal);
    auto magnitude = digits ? toUnsigned(*digits) : std::nullopt;
    if (!magnitude) return std::nullopt;
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative range reaches one further: 9223372036854775808 is accepted only with a minus
    // sign.
    if (*magnitude > limit + (decimal->negative ? 1 : 0)) return std::nullopt;
    // Negated while unsigned, because the lowest value has no positive signed counterpart.
    if (decimal->negative) return static_cast<std::int64_t>(0 - *magnitude);
    return static_cast<std::int64_t>(*magnitude);
}

std::optional<std::int32_t> readInt32(std::string_view text, NumberStyles styles) {
    auto value = readInt64(text, styles);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

}  // namespace Tarnwick::NumberReader
