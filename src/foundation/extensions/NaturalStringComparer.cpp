/*
 * Compares texts part by part, so that digit runs count as numbers. Compare fetches the parts of
 * both texts from the table, splitting a text the first time it is seen, and PartCompare decides
 * on the first pair that differs.
 */
#include "foundation/extensions/NaturalStringComparer.hpp"

#include <algorithm>

#include "foundation/text/NumberReader.hpp"
#include "foundation/text/TextCompare.hpp"

namespace Tarnwick {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Alternating runs of non-digits and digits, with an empty part where a digit run starts or
// ends the text.
std::vector<std::string> split(const std::string& text) {
    std::string squeezed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(squeezed), [](char c) { return c != ' '; });
    // Starting with an empty part keeps digit runs at odd indexes: "item 2" gives "item", "2", ""
    // and "2b" gives "", "2", "b".
    std::vector<std::string> parts{""};
    for (std::size_t i = 0; i < squeezed.size(); ++i) {
        bool digit = isDigit(squeezed[i]);
        if (digit && (i == 0 || !isDigit(squeezed[i - 1]))) parts.emplace_back();
        if (!digit && i > 0 && isDigit(squeezed[i - 1])) parts.emplace_back();
        parts.back() += squeezed[i];
    }
    if (!squeezed.empty() && isDigit(squeezed.back())) parts.emplace_back();
    return parts;
}

}  // namespace

const std::vector<std::string>& NaturalStringComparer::partsOf(const std::string& text) {
    auto found = table_.find(text);
    if (found == table_.end()) found = table_.emplace(text, split(text)).first;
    return found->second;
}

int NaturalStringComparer::Compare(const std::string& x, const std::string& y) {
    if (x == y) return 0;
    // This reference stays valid if the next call adds to the table, since an unordered_map does
    // not move its elements.
    const std::vector<std::string>& xs = partsOf(x);
    const std::vector<std::string>& ys = partsOf(y);
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        if (xs[i] != ys[i]) return PartCompare(xs[i], ys[i]);
    if (xs.size() == ys.size()) return 0;
    // "item" has one part and "item2" three, the first being equal, so comparing "item" with
    // "item2" gives 1.
    return xs.size() < ys.size() ? 1 : -1;  // the text with more parts orders first
}

int NaturalStringComparer::PartCompare(std::string_view left, std::string_view right) {
    constexpr NumberStyles integer{.white = true, .leadingSign = true};
    auto a = NumberReader::readInt32(left, integer), b = NumberReader::readInt32(right, integer);
    // A part that does not read as a 32-bit integer sends both to the text comparison.
    if (a && b) return *a < *b ? -1 : (*a > *b ? 1 : 0);
    return compareText(left, right);
}

}  // namespace Tarnwick
