#pragma once
#include <array>
#include <cstdint>

#include "engine/values/Color.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

/// The engine's seedable random numbers: xoshiro128** (32-bit output, 128-bit state), seeded by
/// splitmix32. One instance belongs to each world; it is not the game's keyed streams.
class Random {
public:
    struct State {
        std::array<uint32_t, 4> s{};
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Random(uint32_t seed = 0) { setSeed(seed); }

    void setSeed(uint32_t seed);
    State state() const { return state_; }
    void setState(const State& state) { state_ = state; }

    /// The raw 32-bit draw.
    uint32_t nextUInt();
    /// A float in [0, 1]; both ends can come up.
    float value();
    /// A float in [a, b]; both ends can come up, and a > b is allowed.
    float range(float a, float b);
    /// An int in [a, b); a when that is empty (b <= a). Free of modulo bias.
    int range(int a, int b);

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    /// A rotation uniform over all orientations.
    Quaternion rotation();
    /// A colour drawn by hue, saturation, value and alpha, each uniform within its range.
    Color colorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                   float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);

private:
    State state_;
};

}  // namespace engine
