#include "math/random/PerlinNoise.hpp"

#include <cmath>

#include "math/time/SinCosLUT.hpp"

namespace Tarnwick {
namespace {

/// One axis of a query: the lattice cell and the position inside it. Only the low bits of the
/// cell matter, so it wraps instead of overflowing for far coordinates.
struct Axis {
    std::uint32_t cell;
    float fraction;

    explicit Axis(float v) {
        double whole = std::trunc(static_cast<double>(std::fabs(v)));
        cell = std::isfinite(whole) ? static_cast<std::uint32_t>(std::fmod(whole, 4294967296.0)) : 0;
        fraction = std::fabs(v) - static_cast<float>(whole);
    }
    void twice() {
        cell <<= 1;
        fraction *= 2;
        if (fraction >= 1.0f) {
            ++cell;
            fraction -= 1.0f;
        }
    }
};

}  // namespace

PerlinNoise::PerlinNoise() {
    const SinCosLUT& table = SinCosLUT::GetDefaultInstance();
    perlin_cosTable_ = table.GetSinLUT();
    perlin_TWOPI_ = table.GetPeriod();
    perlin_PI_ = perlin_TWOPI_ / 2;
}

void PerlinNoise::buildLattice() {
    perlin_.resize(PERLIN_SIZE + 1);
    for (float& value : perlin_) value = static_cast<float>(perlinRandom_.nextDouble());
}

// The four lattice values of one z layer, blended along x and then y.
float PerlinNoise::layer(std::uint32_t offset, float rx, float ry) const {
    auto at = [this](std::uint32_t i) { return perlin_[i & PERLIN_SIZE]; };
    float n1 = at(offset);
    n1 += rx * (at(offset + 1) - n1);
    float n2 = at(offset + PERLIN_YWRAP);
    n2 += rx * (at(offset + PERLIN_YWRAP + 1) - n2);
    return n1 + ry * (n2 - n1);
}

float PerlinNoise::Noise(float x, float y, float z) {
    if (perlin_.empty()) buildLattice();
    Axis ax(x), ay(y), az(z);
    float sum = 0, amplitude = 0.5f;
    for (int octave = 0; octave < perlin_octaves_; ++octave) {
        std::uint32_t of = ax.cell + (ay.cell << PERLIN_YWRAPB) + (az.cell << PERLIN_ZWRAPB);
        float rx = Noise_fsc(ax.fraction), ry = Noise_fsc(ay.fraction);
        float near = layer(of, rx, ry), far = layer(of + PERLIN_ZWRAP, rx, ry);
        sum += (near + Noise_fsc(az.fraction) * (far - near)) * amplitude;
        amplitude *= perlin_amp_falloff_;
        if (amplitude < PERLIN_MIN_AMPLITUDE) break;
        ax.twice();
        ay.twice();
        az.twice();
    }
    return sum;
}

void PerlinNoise::NoiseSeed(std::uint64_t seed) {
    perlinRandom_ = LibraryGenerator(seed);
    perlin_.clear();
}

void PerlinNoise::NoiseDetail(int lod) {
    if (lod > 0) perlin_octaves_ = lod;
}

void PerlinNoise::NoiseDetail(int lod, float falloff) {
    NoiseDetail(lod);
    if (falloff > 0) perlin_amp_falloff_ = falloff;
}

// The half-period offset turns the sine table into the cosine that the blend needs.
float PerlinNoise::Noise_fsc(float t) const {
    double steps = std::trunc(static_cast<double>((t + 0.5f) * static_cast<float>(perlin_PI_)));
    double index = std::fmod(steps, perlin_TWOPI_);
    if (!(index >= 0)) index = std::isfinite(index) ? index + perlin_TWOPI_ : 0;
    return 0.5f * (1.0f - perlin_cosTable_[static_cast<std::size_t>(index)]);
}

}  // namespace Tarnwick
