#pragma once
#include <cstdint>
#include <random>

namespace Tarnwick {

/// The library's own seedable generator, with the draws written out here (not the standard
/// distributions, which differ between platforms) so a seed gives the same numbers everywhere.
class LibraryGenerator {
public:
    explicit LibraryGenerator(std::uint64_t seed = 0) : engine_(seed) {}

    /// Uniform in [0, 1).
    double nextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    /// Uniform in [a, b); `a` when they are equal. Throws std::out_of_range when a > b.
    std::int32_t nextInt(std::int32_t a, std::int32_t b);

private:
    std::mt19937_64 engine_;
};

}  // namespace Tarnwick
