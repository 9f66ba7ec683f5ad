/*
 * Compares byte by byte with case folded, then by length, and looks at case only when all else is
 * equal.
 */
#include "foundation/text/TextCompare.hpp"

#include "foundation/text/AsciiCase.hpp"

namespace Tarnwick {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

int compareText(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(AsciiCase::lower(a[i]));
        auto y = static_cast<unsigned char>(AsciiCase::lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // The operands are swapped to put lower case first: "a" against "A" gives 65 - 97, so -1.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return sign(static_cast<unsigned char>(b[i]) - static_cast<unsigned char>(a[i]));
    return 0;
}

}  // namespace Tarnwick
