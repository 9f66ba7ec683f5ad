/*
 * Fills sixteen state words from one seed and steps through them as a ring, from which the float
 * and integer draws are made.
 */
#include "game/deterministic/PRNG.hpp"

#include <algorithm>

#include "engine/values/Mathf.hpp"

namespace zorbly {

PRNG::PRNG(std::uint64_t seed, std::string name) : name_(std::move(name)) { InitWithSeed(seed); }

void PRNG::InitWithSeed(std::uint64_t seed) {
    calls = 0;
    std::uint64_t a = seed == 0 ? 4 : seed;
    // Stores the seed after 0 has become 4, so seed() reports 4 and Reset() repeats the same
    // stream.
    _seed = a;
    for (std::uint64_t& word : s_) {
        a ^= a >> 12;
        a ^= a << 25;
        a ^= a >> 27;
        word = a * 0x2545F4914F6CDD1DULL;
    }
    p_ = 0;
}

std::uint64_t PRNG::Next() {
    const std::uint64_t s0 = s_[p_];
    // The mask wraps the index from 15 back to 0.
    p_ = (p_ + 1) & 15;
    std::uint64_t s1 = s_[p_];
    s1 ^= s1 << 31;
    s_[p_] = s1 ^ s0 ^ (s1 >> 11) ^ (s0 >> 30);
    return s_[p_] * 0x106689D45497FDB5ULL;
}

float PRNG::value() {
    constexpr float twoToMinus64 = 0x1p-64f;
    return static_cast<float>(static_cast<double>(Next())) * twoToMinus64;
}

int PRNG::Range(int min, int max) {
    const int span = engine::mathf::wrappingSub(max, min);
    const int drawn =
        engine::mathf::wrappingAdd(min, engine::mathf::toInt(static_cast<float>(span) * value()));
    // value() can be exactly 1: for Range(0, 6) that gives 6, which the clamp brings down to 5.
    return std::clamp(drawn, min, max - 1);
}

}  // namespace zorbly
