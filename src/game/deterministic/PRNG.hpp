#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace zorbly {

/// One reproducible random stream: xorshift1024*, its state spread from a 64-bit seed by
/// xorshift64*. Only `DeterministicController` makes them.
class PRNG {
public:
    PRNG(std::uint64_t seed, std::string name);

    /// Restarts the stream from `seed`; 0 seeds as 4, since the generator stalls on a zero state.
    void InitWithSeed(std::uint64_t seed);
    /// Restarts from the seed last applied.
    void Reset() { InitWithSeed(seed_); }
    void Reset(std::uint64_t seed) { InitWithSeed(seed); }

    std::uint64_t Next();
    /// In [0, 1]: rounding to a float can make 1 itself.
    float value();
    float Float(float max) { return value() * max; }
    float Range(float min, float max) { return (max - min) * value() + min; }
    /// In [min, max - 1]; needs max > min.
    int Range(int min, int max);

    const std::string& name() const { return name_; }
    std::uint64_t seed() const { return seed_; }

private:
    std::string name_;
    std::array<std::uint64_t, 16> s_{};
    int p_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace zorbly
