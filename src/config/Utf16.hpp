#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbly::utf16 {

/// The UTF-16 code units of a UTF-8 text. A byte that is not part of valid UTF-8 becomes the lone
/// unit 0xDC00 + byte, so that `toUtf8` gives back exactly the bytes it was given.
std::u16string fromUtf8(std::string_view text);
std::string toUtf8(std::u16string_view units);

/// Code units written one by one in one to three bytes, the UTF-8 way, lone surrogates included:
/// scrambled text can hold any unit, which plain UTF-8 cannot carry.
std::string encodeUnits(std::u16string_view units);
std::u16string decodeUnits(std::string_view bytes);

/// The sum of the code units, wrapping as a 32-bit signed integer.
std::int32_t unitSum(std::string_view text);

}  // namespace zorbly::utf16
