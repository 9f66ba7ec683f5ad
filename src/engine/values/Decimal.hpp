#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An exact decimal number, for prices: mantissa x 10^-scale with a scale of 0 to 18. Arithmetic
/// that would not fit throws std::overflow_error rather than round.
class Decimal {
public:
    static constexpr int maxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(int64_t whole) : mantissa_(whole) {}
    /// mantissa / 10^scale; throws std::invalid_argument for a scale outside 0..18.
    static Decimal fromParts(int64_t mantissa, int scale);
    /// "12", "-4.99", "+0.50", " 1,234.5 " (white space around, "," in the integer part ignored);
    /// none for anything else or too many digits.
    static std::optional<Decimal> parse(std::string_view text);

    constexpr int64_t mantissa() const { return mantissa_; }
    constexpr int scale() const { return scale_; }
    /// The text with exactly the digits it holds: parse("4.90") gives "4.90".
    std::string toString() const;
    /// Rounded to `decimals` places, halves away from zero.
    Decimal rounded(int decimals) const;
    double toDouble() const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, int64_t factor);
    friend Decimal operator*(int64_t factor, Decimal a) { return a * factor; }
    Decimal operator-() const;
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }
    /// By value: 4.9 equals 4.90.
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);

private:
    int64_t mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace engine
