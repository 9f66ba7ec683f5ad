/*
 * Fetches texts by key from LocalizationController and fills their numbered marks.
 */
#include "ui/labels/TextFormat.hpp"

#include "config/LocalizationController.hpp"

namespace zorbly::TextFormat {

std::string localized(std::string_view key) { return LocalizationController::stringForKey(key); }

const std::string& localizedInto(std::string_view key, std::string& into) {
    return LocalizationController::stringForKeyInto(key, into);
}

std::string localizedOr(std::string_view key, std::string_view fallback) {
    std::string text = localized(key);
    // A lookup that gives back the key itself counts as missing, just like an empty text.
    return text.empty() || text == key ? std::string(fallback) : text;
}

std::string withNumber(std::string text, std::string_view number) {
    return withValues(std::move(text), {number});
}

std::string withValues(std::string text, std::initializer_list<std::string_view> values) {
    int n = 1;
    for (std::string_view value : values) {
        const std::string mark = "<" + std::to_string(n++) + ">";
        // The search resumes behind the inserted value, so a value containing its own mark cannot
        // loop: "<1> of <2>" with 3 and 8 gives "3 of 8".
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace zorbly::TextFormat
