#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarnwick {

/// Which decorations a number text may carry around its digits. A decimal point and an exponent
/// are always allowed.
struct NumberStyles {
    bool white = false;         // blanks, tabs and line breaks before and after
    bool leadingSign = false;   // "+" or "-" in front
    bool trailingSign = false;  // "+" or "-" behind ("5-" is minus five)
    bool parentheses = false;   // "(5)" is minus five
    bool thousands = false;     // "," between integer digits, ignored
    bool currency = false;      // the generic currency sign U+00A4 in front or behind

    /// Everything on: how stored settings and configuration values are read.
    static constexpr NumberStyles any() { return {true, true, true, true, true, true}; }
    /// A number as the JSON reader cuts it out of a text.
    static constexpr NumberStyles json() { return {false, true, true, false, false, false}; }
};

/// Reads the invariant number texts that people and old save files write, never with the C
/// library's locale-dependent parsers. Every reader answers none for a text that fails.
namespace NumberReader {

/// Rounded to the nearest double; a finite value beyond the range fails, a tiny one reads as 0.
/// "Infinity", "-Infinity" and "NaN" read as those values.
std::optional<double> readDouble(std::string_view text, NumberStyles styles);
std::optional<float> readFloat(std::string_view text, NumberStyles styles);
/// The value must be whole once the exponent is applied ("12.0" and "1.2e1" are 12) and in range.
std::optional<std::int64_t> readInt64(std::string_view text, NumberStyles styles);
std::optional<std::int32_t> readInt32(std::string_view text, NumberStyles styles);

}  // namespace NumberReader
}  // namespace Tarnwick
