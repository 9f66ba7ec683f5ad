/*
 * Exact decimal arithmetic on a 64-bit mantissa and a power-of-ten scale. Sums and comparisons
 * bring both operands to the larger scale in 128 bits; arithmetic results then pass through
 * narrow, which throws if they no longer fit, and fromParts, which checks the scale.
 */
#include "engine/values/Decimal.hpp"

#include <stdexcept>

#include "engine/values/NumberText.hpp"

namespace engine {
namespace {

// Wide enough for every intermediate here: a 64-bit mantissa times 10^18 is at most about 9.2e36,
// and the limit is about 1.7e38.
__extension__ typedef __int128 Wide;

// n must be 0 to 18, as 10^19 does not fit in int64_t.
constexpr int64_t powerOfTen(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

int64_t narrow(Wide value) {
    if (value > INT64_MAX || value < INT64_MIN) throw std::overflow_error("Decimal: result out of range");
    return static_cast<int64_t>(value);
}

/// The mantissa of `d` at a larger scale.
Wide rescaled(Decimal d, int scale) {
    return static_cast<Wide>(d.mantissa()) * powerOfTen(scale - d.scale());
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
    size_t first = s.find_first_not_of(" \t\r\n"), last = s.find_last_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view{} : s.substr(first, last - first + 1);
}

}  // namespace

Decimal Decimal::fromParts(int64_t mantissa, int scale) {
    if (scale < 0 || scale > maxScale) throw std::invalid_argument("Decimal: scale out of range");
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    text = trimmed(text);
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    Wide mantissa = 0;
    // A scale of -1 means no point has been seen yet; a second point, or a comma after the point,
    // is refused.
    int digits = 0, scale = -1;
    for (char c : text) {
        if (c == '.' && scale < 0) {
            scale = 0;
        } else if (c == ',' && scale < 0 && digits > 0) {
            continue;
        } else if (!isDigit(c)) {
            return std::nullopt;
        } else {
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            scale += scale >= 0 ? 1 : 0;
            // Checked at each digit, so the next multiplication by ten cannot overflow Wide
            // however long the text is.
            if (mantissa > INT64_MAX || scale > maxScale) return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return fromParts(static_cast<int64_t>(negative ? -mantissa : mantissa), scale < 0 ? 0 : scale);
}

std::string Decimal::toString() const {
    // The extra digit keeps a zero before the point: mantissa 5 at scale 2 is padded to "005" and
    // gives "0.05".
    std::string digits = text::formatPadded(mantissa_, scale_ + 1);
    if (scale_ == 0) return digits;
    size_t point = digits.size() - static_cast<size_t>(scale_);
    return digits.substr(0, point) + "." + digits.substr(point);
}

Decimal Decimal::rounded(int decimals) const {
    if (decimals < 0 || decimals >= scale_) return *this;
    int64_t divisor = powerOfTen(scale_ - decimals);
    int64_t quotient = mantissa_ / divisor, remainder = mantissa_ % divisor;
    // The remainder has the mantissa's sign, hence two tests. 1.25 to one place: 125 / 10 leaves
    // 12 and 5, so 13, or 1.3; -1.25 gives -1.3.
    if (remainder >= (divisor + 1) / 2) ++quotient;
    if (remainder <= -(divisor + 1) / 2) --quotient;
    return fromParts(quotient, decimals);
}

double Decimal::toDouble() const {
    return static_cast<double>(mantissa_) / static_cast<double>(powerOfTen(scale_));
}

Decimal operator+(Decimal a, Decimal b) {
    int scale = std::max(a.scale(), b.scale());
    return Decimal::fromParts(narrow(rescaled(a, scale) + rescaled(b, scale)), scale);
}

Decimal operator-(Decimal a, Decimal b) { return a + (-b); }

// Negated in 128 bits because the lowest int64_t has no positive counterpart; narrow then throws.
Decimal Decimal::operator-() const { return fromParts(narrow(-static_cast<Wide>(mantissa_)), scale_); }

Decimal operator*(Decimal a, int64_t factor) {
    return Decimal::fromParts(narrow(static_cast<Wide>(a.mantissa()) * factor), a.scale());
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    int scale = std::max(a.scale(), b.scale());
    // Stays in 128 bits without narrow, so comparing never throws.
    return rescaled(a, scale) <=> rescaled(b, scale);
}

}  // namespace engine
