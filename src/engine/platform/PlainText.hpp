#pragma once
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

// Small text steps that the platform's readers of files and replies share. ASCII only: the texts
// they meet (header names, locale codes, settings lines) are ASCII where it matters.
namespace engine::plain_text {

/// Every ASCII white space character: blank, tab, line feed, vertical tab, form feed, return.
inline constexpr std::string_view whiteSpace = " \t\n\v\f\r";

inline std::string_view trimmed(std::string_view text, std::string_view blanks = " \t\r\n") {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

inline std::string lowerCased(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// The lines of a text, split at line feeds; a text that ends in one ends in an empty line.
inline std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace engine::plain_text
