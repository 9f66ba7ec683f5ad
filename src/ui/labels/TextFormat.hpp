#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorbly::TextFormat {

/// The current language's text of a key.
std::string localized(std::string_view key);
/// The same, written into `into`, which keeps its room from call to call.
const std::string& localizedInto(std::string_view key, std::string& into);
/// The current language's text of a key, or `fallback` when the table has none.
std::string localizedOr(std::string_view key, std::string_view fallback);
/// The text with its "<1>" replaced by `number`.
std::string withNumber(std::string text, std::string_view number);
/// The text with "<1>", "<2>", ... replaced by the values in order.
std::string withValues(std::string text, std::initializer_list<std::string_view> values);

}  // namespace zorbly::TextFormat
