#include "math/random/LibraryGenerator.hpp"

#include <stdexcept>

namespace Tarnwick {

// Rejects the few draws past the last whole multiple of the span, so every value is equally likely.
std::int32_t LibraryGenerator::nextInt(std::int32_t a, std::int32_t b) {
    if (a > b) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    if (span == 0) return a;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<std::int32_t>(a + static_cast<std::int64_t>(draw % span));
}

}  // namespace Tarnwick
