#pragma once
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.hpp"

namespace Tarnwick {

/// The lenient JSON reader and writer of the game's own blobs and text tables. Reading accepts
/// stray commas and ignores text after the first value; writing puts a line feed after each comma
/// and escapes everything outside printable ASCII as UTF-16 code units.
class GenericsJSONParser {
public:
    static constexpr int TOKEN_NONE = 0;
    static constexpr int TOKEN_CURLY_OPEN = 1;
    static constexpr int TOKEN_CURLY_CLOSE = 2;
    static constexpr int TOKEN_SQUARED_OPEN = 3;
    static constexpr int TOKEN_SQUARED_CLOSE = 4;
    static constexpr int TOKEN_COLON = 5;
    static constexpr int TOKEN_COMMA = 6;
    static constexpr int TOKEN_STRING = 7;
    static constexpr int TOKEN_NUMBER = 8;
    static constexpr int TOKEN_TRUE = 9;
    static constexpr int TOKEN_FALSE = 10;
    static constexpr int TOKEN_NULL = 11;
    static constexpr std::size_t BUILDER_CAPACITY = 2000;
    /// Arrays and objects nested deeper than this fail to read, rather than exhaust the stack.
    static constexpr int maxDepth = 256;

    /// One value from the start of `json`. On failure `success` is false and the value is what the
    /// failed step gave: null, or 0 for a malformed number, or an empty text for a bad escape.
    static JsonValue JsonDecode(std::string_view json, bool& success);
    static JsonValue JsonDecode(std::string_view json);
    static std::string JsonEncode(const JsonValue& value);
};

}  // namespace Tarnwick
