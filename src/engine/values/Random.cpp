/*
 * Turns a 32-bit seed into a four-word state and draws every value from nextUInt, so equal states
 * give equal sequences. Floats come from value, and the shapes, rotations and colours are built on
 * it. Changing the number or order of draws in a method changes everything drawn after it.
 */
#include "engine/values/Random.hpp"

#include <cmath>

namespace engine {
namespace {

// k must be 1..31, since shifting a 32-bit value by 32 is undefined.
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t splitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void Random::setSeed(uint32_t seed) {
    // Each call advances the local seed by reference. The mixing is one-to-one, so the four words
    // differ and the state can't be all zero, from which the generator would never leave zero.
    for (uint32_t& word : state_.s) word = splitMix32(seed);
}

uint32_t Random::nextUInt() {
    auto& s = state_.s;
    // The result and t both use s[1] before the steps below change it; the order of these updates
    // defines the sequence.
    uint32_t result = rotl(s[1] * 5u, 7) * 9u;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps, so that 0 and 1 are both reachable and the steps are exact.
    return static_cast<float>(nextUInt() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) {
    float t = value();
    float r = a * (1.0f - t) + b * t;
    // Rounding may carry r just past an end; the bounds are sorted because a may exceed b.
    return mathf::clamp(r, std::fmin(a, b), std::fmax(a, b));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Lemire's multiply-and-reject: unbiased, and rarely draws twice.
    uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    // The high half of the product is the offset, 0..span-1: with span 6, a draw of 0x80000000
    // gives 3.
    uint64_t product = static_cast<uint64_t>(nextUInt()) * span;
    if (static_cast<uint32_t>(product) < span) {
        // This is 2^32 mod span, 4 for span 6. It is below span, so the outer test skips the
        // division for most small spans.
        uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(nextUInt()) * span;
    }
    // The offset may exceed the int range when the span is wide, and wrapping addition still lands
    // on the right value.
    return mathf::wrappingAdd(a, static_cast<int32_t>(static_cast<uint32_t>(product >> 32)));
}

Vector2 Random::insideUnitCircle() {
    // Points of the square outside the circle are redrawn, which keeps the rest uniform; the
    // number of draws therefore varies.
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        float z = range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        // Points very near the centre are redrawn, as their direction is poorly defined.
        if (v.sqrMagnitude() > 1e-6f) return v.normalized();
    }
}

Quaternion Random::rotation() {
    float u1 = value();
    float u2 = value() * 2.0f * mathf::pi;
    float u3 = value() * 2.0f * mathf::pi;
    // a² + b² = 1, so the four components below already have unit length apart from rounding.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::colorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    // Four draws are made even when a range is a single value, so the sequence advances equally
    // for any arguments.
    float h = mathf::lerp(hueMin, hueMax, value());
    float s = mathf::lerp(saturationMin, saturationMax, value());
    float v = mathf::lerp(valueMin, valueMax, value());
    float a = mathf::lerp(alphaMin, alphaMax, value());
    return Color::fromHsv(h, s, v).withAlpha(a);
}

}  // namespace engine
