#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Text operations of the library.
class StringExtensions {
public:
    /// A parenthesised triple such as "(1.5, 2, -3)"; a part that is missing or does not parse
    /// reads as 0. Without the parentheses the parts shift: "1, 2, 3" gives (2, 3, 0).
    static engine::Vector3 ToVector3(std::string_view text);
    /// Escapes only text holding "<" or ">"; other text comes back as it is.
    static std::string EscapeXML(std::string_view s);
    /// Replaces the five entities once each, "&amp;" last, so "&amp;lt;" gives "&lt;".
    static std::string UnEscapeXML(std::string_view s);
    /// The UTF-16 code units of the text, low byte first, no byte-order mark.
    static std::vector<std::uint8_t> StringToBytes(std::string_view text);
    /// The inverse; an odd last byte is ignored.
    static std::string BytesToString(std::span<const std::uint8_t> bytes);
};

}  // namespace Tarnwick
