#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Number text that never depends on the process's locale: "." is the decimal point and "," groups
/// thousands, whatever the machine is set to.
namespace engine::text {

/// Up to 7 significant digits, trailing zeros dropped, exponent form from 1E+07 and at or below
/// 1E-05: "1.5", "100", "0.3333333", "1E+07", "0.0001", "1E-05". NaN and the infinities are "NaN",
/// "Infinity" and "-Infinity"; negative zero is "0".
std::string formatFloat(float value);
/// The same with up to 15 significant digits (exponent form from 1E+15).
std::string formatDouble(double value);
/// "True" or "False".
std::string formatBool(bool value);
/// Fixed decimals, halves away from zero: formatFixed(1.5f, 2) is "1.50" (the pattern F2). A float
/// is first taken to its 7 significant digits, so 2.675f gives "2.68".
std::string formatFixed(float value, int decimals);
std::string formatFixed(double value, int decimals);
/// Fixed decimals with "," between groups of three: formatGrouped(1234.5, 3) is "1,234.500" (N3).
std::string formatGrouped(float value, int decimals);
std::string formatGrouped(double value, int decimals);
/// A whole number with at least `digits` digits: formatPadded(5, 2) is "05", -5 is "-05" (D2).
std::string formatPadded(int64_t value, int digits);

/// Exact invariant parsing: white space around the number, one leading sign, "," in the integer
/// part ignored, "." as the point, an exponent; and "Infinity", "-Infinity", "NaN". Anything else,
/// or a finite value beyond the type's range, gives none.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// White space around, one leading sign, decimal digits only; none when out of range.
std::optional<int32_t> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
/// "true" or "false" in any letter case, with white space around.
std::optional<bool> parseBool(std::string_view text);

}  // namespace engine::text
