/*
 * Steps a damped spring, rounds to powers of two and computes lattice noise. The functions work
 * from their arguments alone, except that smoothDamp hands its velocity back to the caller and
 * perlinNoise reads one shuffle table built on first use. closestPowerOfTwo builds on
 * nextPowerOfTwo.
 */
#include "engine/values/Mathf.hpp"

#include <array>
#include <cstdint>

namespace engine::mathf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    // The floor keeps omega finite for a zero or negative smoothTime.
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // Stops a step that would pass the target, since the leftover velocity would carry it further
    // away on the next call.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

int32_t nextPowerOfTwo(int32_t value) {
    if (value <= 1) return value < 1 ? 0 : 1;
    if (value > (1 << 30)) return 1 << 30;
    // Filling every bit below the highest set one and adding 1 gives the next power. Starting from
    // value - 1 keeps exact powers: 5 goes 4, 7, 8 and 8 goes 7, 7, 8.
    uint32_t v = static_cast<uint32_t>(value - 1);
    for (int shift = 1; shift < 32; shift <<= 1) v |= v >> shift;
    return static_cast<int32_t>(v + 1);
}

int32_t closestPowerOfTwo(int32_t value) {
    int32_t above = nextPowerOfTwo(value);
    int32_t below = above / 2;
    // Ties go up: 6 lies 2 away from both 4 and 8 and gives 8, while 5 gives 4.
    return above - value <= value - below || below == 0 ? above : below;
}

namespace {

/// A fixed shuffle of 0..255, written twice so that lattice look-ups need no wrap.
const std::array<uint8_t, 512>& permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            // Uses the higher bits, since the low bits of such a generator repeat after short
            // periods.
            std::swap(p[i], p[(state >> 8) % static_cast<uint32_t>(i + 1)]);
        }
        for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
        return p;
    }();
    return table;
}

float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

/// The dot product of the offset with one of eight lattice gradients.
float gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float perlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = permutation();
    float fx = std::floor(x), fy = std::floor(y);
    // Masking wraps negative cells too: -1 becomes 255, so the pattern repeats every 256 units.
    int xi = static_cast<int>(toInt64(fx) & 255), yi = static_cast<int>(toInt64(fy) & 255);
    x -= fx, y -= fy;
    float u = fade(x), v = fade(y);
    // xi + 1 can reach 256 and a + 1 can reach 511, which the doubled table covers.
    int a = p[xi] + yi, b = p[xi + 1] + yi;
    float bottom = lerpUnclamped(gradient(p[a], x, y), gradient(p[b], x - 1, y), u);
    float top = lerpUnclamped(gradient(p[a + 1], x, y - 1), gradient(p[b + 1], x - 1, y - 1), u);
    return clamp01(0.5f + 0.5f * lerpUnclamped(bottom, top, v));
}

}  // namespace engine::mathf
