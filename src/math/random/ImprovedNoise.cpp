/*
 * Computes gradient noise by hashing the eight corners of the lattice cell around a point, taking
 * a gradient value at each and blending them. The hash table is built once, on first use, from a
 * fixed seed, so equal inputs give equal noise from run to run. Noisev and NoiseAngle build
 * vectors on top of the scalar Noise.
 */
#include "math/random/ImprovedNoise.hpp"

#include <cmath>
#include <numeric>

#include "math/MathfExtensions.hpp"
#include "math/random/LibraryGenerator.hpp"

namespace Tarnwick {
namespace {

// Our own fixed permutation: these first and last values, the rest in an order shuffled once
// with a fixed seed.
std::array<int, 256> permutation() {
    constexpr int head[] = {151, 160, 137, 91, 90, 15};
    constexpr int tail[] = {61, 156, 180};
    std::array<int, 256> order{};
    std::vector<int> middle;
    for (int v = 0; v < 256; ++v)
        if (std::find(std::begin(head), std::end(head), v) == std::end(head) &&
            std::find(std::begin(tail), std::end(tail), v) == std::end(tail))
            middle.push_back(v);
    LibraryGenerator shuffle(0x1e7a1);
    // Shuffles from the top down. nextInt leaves out its upper bound, so i + 1 lets an entry stay
    // where it is. Another seed or number of draws would change all the noise.
    for (int i = static_cast<int>(middle.size()) - 1; i > 0; --i)
        std::swap(middle[static_cast<std::size_t>(i)],
                  middle[static_cast<std::size_t>(shuffle.nextInt(0, i + 1))]);
    // The pieces fill the table exactly: 6 + 247 + 3 = 256.
    auto out = std::copy(std::begin(head), std::end(head), order.begin());
    out = std::copy(middle.begin(), middle.end(), out);
    std::copy(std::begin(tail), std::end(tail), out);
    return order;
}

// The lattice cell of a coordinate, wrapped to 0..255 whatever its size.
int cell(double floorValue) {
    if (!std::isfinite(floorValue)) return 0;
    // fmod comes first so that a huge value fits the integer cast. It keeps the sign, and the mask
    // then wraps negatives: -1 becomes 255.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(floorValue, 256.0)) & 255);
}

}  // namespace

const std::array<int, 512>& ImprovedNoise::p() {
    static const std::array<int, 512> table = [] {
        std::array<int, 256> once = permutation();
        std::array<int, 512> twice{};
        // Indices below reach at most 255 + 255 + 1 = 511, so the second copy saves wrapping each
        // sum.
        for (std::size_t i = 0; i < 512; ++i) twice[i] = once[i % 256];
        return twice;
    }();
    return table;
}

double ImprovedNoise::Grad(int hash, double x, double y, double z) {
    // The low four bits pick two of the coordinates and their signs: 0 gives x + y, 1 gives y - x,
    // 9 gives z - y.
    int h = hash & 15;
    double u = h < 8 ? x : y;
    double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

float ImprovedNoise::Noise(float fx, float fy, float fz) {
    const std::array<int, 512>& perm = p();
    double x = fx, y = fy, z = fz;
    double fx0 = std::floor(x), fy0 = std::floor(y), fz0 = std::floor(z);
    int X = cell(fx0), Y = cell(fy0), Z = cell(fz0);
    x -= fx0;
    y -= fy0;
    z -= fz0;
    // The fade has zero slope at 0 and 1, so neighbouring cells join without a crease.
    double u = Fade(x), v = Fade(y), w = Fade(z);
    // Hashes chain x, then y, then z; A and B are the two x sides, and each + 1 steps to the next
    // corner.
    int A = perm[X] + Y, AA = perm[A] + Z, AB = perm[A + 1] + Z;
    int B = perm[X + 1] + Y, BA = perm[B] + Z, BB = perm[B + 1] + Z;
    // Blends the face at the cell's lower z; far does the same one step up, so its offsets use z -
    // 1.
    double near = Lerp(v, Lerp(u, Grad(perm[AA], x, y, z), Grad(perm[BA], x - 1, y, z)),
                       Lerp(u, Grad(perm[AB], x, y - 1, z), Grad(perm[BB], x - 1, y - 1, z)));
    double far = Lerp(v, Lerp(u, Grad(perm[AA + 1], x, y, z - 1), Grad(perm[BA + 1], x - 1, y, z - 1)),
                      Lerp(u, Grad(perm[AB + 1], x, y - 1, z - 1), Grad(perm[BB + 1], x - 1, y - 1, z - 1)));
    return static_cast<float>(Lerp(w, near, far));
}

engine::Vector3 ImprovedNoise::Noisev(engine::Vector3 point, float scale) {
    return {Noise(point.x + scale, point.y, point.z), Noise(point.x, point.y + scale, point.z),
            Noise(point.x, point.y, point.z + scale)};
}

engine::Vector3 ImprovedNoise::NoiseAngle(engine::Vector3 point) {
    // Noise of 0.25 gives angle 0 and so the direction (0, 0, 1).
    float a = (2 * Noisef(point) - 0.5f) * MathfExtensions::PI2;
    return {std::sin(a), 0, std::cos(a)};
}

}  // namespace Tarnwick
