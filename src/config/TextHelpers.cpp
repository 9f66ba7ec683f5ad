/*
 * Works on text byte by byte for the configuration code: trimming, searching, replacing,
 * splitting, joining, and hashing and ordering without regard to case. The variants that end in
 * `Into` write to a buffer owned by the caller and return a reference to it, so their result holds
 * only until that buffer is next changed. Hash and order both fold bytes with `lower`, so keys
 * that differ only in ASCII case count as the same key.
 */
#include "config/TextHelpers.hpp"

#include <algorithm>

#include "engine/platform/PlainText.hpp"
#include "foundation/containers/TextRoom.hpp"

namespace zorbly::text {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const std::string& lowerInto(std::string_view text, std::string& into) {
    into.assign(text);
    for (char& c : into) c = lower(c);
    return into;
}

std::string_view trim(std::string_view text) {
    return engine::plain_text::trimmed(text, engine::plain_text::whiteSpace);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    replaceAllInto(text, from, to, result);
    return result;
}

const std::string& replaceAllInto(std::string_view text, std::string_view from, std::string_view to,
                                  std::string& into) {
    into.clear();
    for (std::size_t at = 0;;) {
        std::size_t found = text.find(from, at);
        // An empty `from` would match at the same place forever, so it ends the loop at once and
        // the text is copied unchanged.
        if (from.empty() || found == std::string_view::npos) return into.append(text.substr(at));
        into.append(text.substr(at, found - at)).append(to);
        // The search goes on behind the match in the source, so what `to` brought in is not
        // replaced again: "aaa" with "aa" to "b" gives "ba".
        at = found + from.size();
    }
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0;;) {
        // An empty separator gives the whole text as one piece. The result has at least one piece,
        // even for an empty text, and "a,,b" gives "a", "" and "b".
        std::size_t found = separator.empty() ? std::string_view::npos : text.find(separator, at);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(at));
            return pieces;
        }
        pieces.emplace_back(text.substr(at, found - at));
        at = found + separator.size();
    }
}

const std::vector<std::string>& splitInto(std::string_view text, std::string_view separator,
                                          std::vector<std::string>& into) {
    std::size_t count = 0;
    for (std::size_t at = 0;; ++count) {
        const std::size_t found = separator.empty() ? std::string_view::npos : text.find(separator, at);
        if (count == into.size()) Tarnwick::TextRoom::resize(into, count + 1);
        into[count].assign(
            text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
        if (found == std::string_view::npos) break;
        at = found + separator.size();
    }
    // `count` is the index of the last piece here; the cut drops texts left over from an earlier,
    // longer split.
    Tarnwick::TextRoom::resize(into, count + 1);
    return into;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined.append(separator);
        joined.append(pieces[i]);
    }
    return joined;
}

std::size_t CaseInsensitiveHash::operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a over the lower-cased bytes
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(lower(c))) * 1099511628211ull;
    return hash;
}

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned, bytes from 0x80 up sort after ASCII, as they do in `std::string`;
        // a signed `char` would put them first and break the match with `std::less`.
        const auto x = static_cast<unsigned char>(lower(a[i])), y = static_cast<unsigned char>(lower(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

}  // namespace zorbly::text
