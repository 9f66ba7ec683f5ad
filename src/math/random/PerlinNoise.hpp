#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "math/random/LibraryGenerator.hpp"

namespace Tarnwick {

/// Seedable value noise in one to three dimensions with octaves; every new field gives the same
/// values until it is seeded. With the defaults the result lies in [0, 0.9375).
class PerlinNoise {
public:
    static constexpr int PERLIN_YWRAPB = 4;
    static constexpr int PERLIN_YWRAP = 1 << PERLIN_YWRAPB;
    static constexpr int PERLIN_ZWRAPB = 8;
    static constexpr int PERLIN_ZWRAP = 1 << PERLIN_ZWRAPB;
    static constexpr int PERLIN_SIZE = 4095;
    static constexpr float PERLIN_MIN_AMPLITUDE = 0.001f;

    PerlinNoise();

    float Noise(float x, float y, float z);
    float Noise(float x, float y) { return Noise(x, y, 0); }
    float Noise(float x) { return Noise(x, 0, 0); }
    /// A new lattice generator; the lattice is rebuilt on the next query.
    void NoiseSeed(std::uint64_t seed);
    /// Changes only what is above 0.
    void NoiseDetail(int lod);
    void NoiseDetail(int lod, float falloff);
    /// The blend weight 0.5 (1 - cos(pi t)), read from the sine table.
    float Noise_fsc(float t) const;

private:
    void buildLattice();
    float layer(std::uint32_t offset, float rx, float ry) const;

    int perlin_octaves_ = 4;
    float perlin_amp_falloff_ = 0.5f;
    int perlin_TWOPI_ = 0;
    int perlin_PI_ = 0;
    std::span<const float> perlin_cosTable_;
    std::vector<float> perlin_;
    LibraryGenerator perlinRandom_{0};
};

}  // namespace Tarnwick
