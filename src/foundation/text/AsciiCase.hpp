#pragma once
#include <string>
#include <string_view>

namespace Tarnwick {

/// Case rules for the game's keys and names, which are ASCII: other characters keep their case.
namespace AsciiCase {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

inline bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

inline bool containsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
        if (equalsIgnoringCase(text.substr(at, part.size()), part)) return true;
    return false;
}

inline std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

/// `text` lowered into `out`, whose storage is kept: a key built again and again in the same buffer
/// allocates only when it outgrows it.
inline void lowerInto(std::string& out, std::string_view text) {
    out.assign(text);
    for (char& c : out) c = lower(c);
}

}  // namespace AsciiCase
}  // namespace Tarnwick
