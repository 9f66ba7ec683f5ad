/*
 * Converts record values, kind names and wrap modes to and from the texts of the table form. The
 * number and boolean readers hand an optional result to parsed, which turns a failure into a
 * VVDataError quoting the caller's text; whole numbers share one 64-bit parse and a range check.
 * Floats and doubles are formatted first and then swapped to the separators of the global locale,
 * with the reverse swap before parsing, so writer and reader must run under the same separators.
 * Whole numbers skip the swap.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <utility>

#include "engine/values/NumberText.hpp"
#include "foundation/collections/VVDataRecord.hpp"

namespace Tarnwick::Collections {
namespace {

using R = VVDataRecord;

constexpr std::array<std::pair<const char*, int>, 5> wrapNames = {
    {{"Default", 0}, {"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}}};

/// The partner of `first` among the pairs, or none.
template <class Pairs, class A>
auto secondOf(const Pairs& pairs, const A& first) -> std::optional<typename Pairs::value_type::second_type> {
    for (const auto& [a, b] : pairs) {
        // With a string_view in `first` this compares characters; a const char* would compare
        // addresses.
        if (first == a) return b;
    }
    return std::nullopt;
}

template <class Pairs, class B>
auto firstOf(const Pairs& pairs, const B& second) -> std::optional<typename Pairs::value_type::first_type> {
    for (const auto& [a, b] : pairs) {
        if (second == b) return a;
    }
    return std::nullopt;
}

/// The separators of the process's current culture: the C++ global locale, which the game leaves
/// classic ("." and ",").
struct Separators {
    char decimal;
    char group;
};

Separators currentSeparators() {
    const auto& facet = std::use_facet<std::numpunct<char>>(std::locale());
    return {facet.decimal_point(), facet.thousands_sep()};
}

/// Swaps the invariant separators for the culture's ones, or back: the swap is its own inverse.
std::string swapSeparators(std::string text, Separators culture) {
    for (char& c : text) {
        // One pass with exclusive branches changes a character at most once: with ',' as decimal
        // sign "1.5" becomes "1,5", whereas replacing every '.' and then every ',' would undo the
        // first step.
        if (c == '.') {
            c = culture.decimal;
        } else if (c == culture.decimal) {
            c = '.';
        } else if (c == ',') {
            c = culture.group;
        } else if (c == culture.group) {
            c = ',';
        }
    }
    return text;
}

std::string toCulture(std::string invariant) {
    return swapSeparators(std::move(invariant), currentSeparators());
}
std::string toInvariant(std::string_view text) {
    return swapSeparators(std::string(text), currentSeparators());
}

template <class T>
T parsed(std::optional<T> value, std::string_view text, const char* what) {
    if (!value) throw VVDataError("\"" + std::string(text) + "\" is not " + what);
    return *value;
}

template <class T>
T wholeNumber(std::string_view text, const char* what) {
    std::int64_t value = parsed(engine::text::parseInt64(text), text, what);
    // For a short, "40000" parses but exceeds 32767 and throws instead of wrapping in the cast;
    // for a byte, "-1" fails on the lower bound.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw VVDataError("\"" + std::string(text) + "\" is out of range for " + what);
    return static_cast<T>(value);
}

/// The value to seven significant digits, halves away from zero (an exact tie stays a tie here,
/// where the shortest form would round it to even).
double sevenDigits(float value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                             std::chars_format::scientific, 30)
                   .ptr;
    std::string text(buffer, end);                                              // "-d.ddd...e+XX"
    std::size_t exponent = text.find('e'), cut = (text[0] == '-' ? 1 : 0) + 8;  // sign, d, point, 6 digits
    // Cuts to seven digits but keeps the exponent: 4194304.5 prints as 4.1943045 followed by zeros
    // and e+06, and is kept as 4.194304e+06.
    std::string kept = text.substr(0, cut) + text.substr(exponent);
    double rounded = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), rounded);
    if (text[cut] < '5') return rounded;
    // Adds one unit of the seventh digit, signed so that negatives also move away from zero. For
    // 4194304.5 the digit at cut is 5 and the unit is 10^(6-6) = 1, giving 4194305.
    return rounded + std::copysign(std::pow(10.0, std::stoi(text.substr(exponent + 1)) - 6), rounded);
}

}  // namespace

const std::array<std::string_view, 15> VVDataRecord::allTypesStrings = {
    "Bool",  "Color",  "Color32",      "Double",  "Float",   "Int",     "Long",          "Quaternion",
    "Short", "String", "Unintialised", "Vector2", "Vector3", "Vector4", "AnimationCurve"};

// Each position must pair with the same one in allTypesStrings: "Int" stands at index 5 in both.
// An entry added to one array needs its partner in the other.
const std::array<R::DataType, 15> VVDataRecord::allTypes = {
    DataType::Bool,    DataType::Color,   DataType::Color32,       DataType::Double,
    DataType::Float,   DataType::Int,     DataType::Long,          DataType::Quaternion,
    DataType::Short,   DataType::String,  DataType::Unintialised,  DataType::Vector2,
    DataType::Vector3, DataType::Vector4, DataType::AnimationCurve};

R::DataType VVDataRecord::StringToDataType(std::string_view name) {
    const auto found = std::ranges::find(allTypesStrings, name);
    // An unknown name, or one in other letter case, is not an error here but gives the empty kind.
    return found == allTypesStrings.end() ? DataType::Unintialised
                                          : allTypes[found - allTypesStrings.begin()];
}

std::string_view VVDataRecord::DataTypeToString(DataType type) {
    const auto found = std::ranges::find(allTypes, type);
    return found == allTypes.end() ? "Unintialised" : allTypesStrings[found - allTypes.begin()];
}

bool VVDataRecord::StringToBool(std::string_view text) {
    return parsed(engine::text::parseBool(text), text, "a boolean");
}
std::string VVDataRecord::BoolToString(bool value) { return value ? "True" : "False"; }

std::int16_t VVDataRecord::StringToShort(std::string_view text) {
    return wholeNumber<std::int16_t>(text, "a short");
}
std::string VVDataRecord::ShortToString(std::int16_t value) { return std::to_string(value); }
std::int32_t VVDataRecord::StringToInt(std::string_view text) {
    return wholeNumber<std::int32_t>(text, "an int");
}
std::string VVDataRecord::IntToString(std::int32_t value) { return std::to_string(value); }
std::int64_t VVDataRecord::StringToLong(std::string_view text) {
    return wholeNumber<std::int64_t>(text, "a long");
}
std::string VVDataRecord::LongToString(std::int64_t value) { return std::to_string(value); }
std::uint8_t VVDataRecord::StringToByte(std::string_view text) {
    return wholeNumber<std::uint8_t>(text, "a byte");
}
std::string VVDataRecord::ByteToString(std::uint8_t value) { return std::to_string(value); }

float VVDataRecord::StringToFloat(std::string_view text) {
    return parsed(engine::text::parseFloat(toInvariant(text)), text, "a float");
}

std::string VVDataRecord::FloatToString(float value) {
    // Infinity and NaN have no exponent part in the text sevenDigits builds, so its substr would
    // throw; they are written without the culture swap.
    if (!std::isfinite(value)) return engine::text::formatFloat(value);
    std::string text = engine::text::formatFixed(sevenDigits(value), 9);
    // Trimming stops at the point: "2.500000000" becomes "2.5" and "2.000000000" becomes "2.".
    text.erase(text.find_last_not_of('0') + 1);
    return toCulture(std::move(text));
}

double VVDataRecord::StringToDouble(std::string_view text) {
    return parsed(engine::text::parseDouble(toInvariant(text)), text, "a double");
}

std::string VVDataRecord::DoubleToString(double value) {
    // No cut to a fixed number of digits happens here, unlike for floats; only the separators
    // change.
    return toCulture(engine::text::formatDouble(value));
}

engine::WrapMode VVDataRecord::StringToWrapMode(std::string_view text) {
    return static_cast<engine::WrapMode>(secondOf(wrapNames, text).value_or(0));
}

std::string VVDataRecord::WrapModeToString(engine::WrapMode mode) {
    auto name = firstOf(wrapNames, static_cast<int>(mode));
    // A mode outside the table is written as its number, so 3 gives "3", which StringToWrapMode
    // reads as 0.
    return name ? *name : std::to_string(static_cast<int>(mode));
}

}  // namespace Tarnwick::Collections
