#pragma once
#include <concepts>
#include <string>
#include <string_view>

namespace Tarnwick {

/// The text form of a value in log lines and list dumps: texts as they are, integers in decimal,
/// floats in their general form (7 digits, 15 for doubles) and booleans as "True" or "False".
inline std::string textForm(std::string_view text) { return std::string(text); }
inline std::string textForm(const char* text) { return text; }
std::string textForm(bool value);
std::string textForm(float value);
std::string textForm(double value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string textForm(T value) { return std::to_string(value); }

}  // namespace Tarnwick
