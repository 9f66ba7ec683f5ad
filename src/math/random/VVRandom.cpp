/*
 * Draws numbers, points and strings at random. Everything except String goes through rng, whose
 * generator is seeded from the world's seed, so the same seed and the same order of calls repeat
 * the same values. The shapes are built from Next and Range, and the in-shape versions scale a
 * point from the matching on-shape one.
 */
#include "math/random/VVRandom.hpp"

#include <cmath>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "math/MathfExtensions.hpp"
#include "math/random/LibraryGenerator.hpp"

namespace Tarnwick {
namespace {

/// Seeded on first use from the world's seed, mixed so that it does not repeat the engine's stream.
struct Stream {
    LibraryGenerator generator{engine::World::current().platform().seed ^ 0x5eed'0f'4c'1b'7a'47ULL};
};

const engine::PerWorld<Stream> stream;

}  // namespace

LibraryGenerator& VVRandom::rng() { return stream->generator; }

// The double stays below 1, but rounding to float can give exactly 1, which the sqrt and acos
// below accept.
float VVRandom::Next() { return static_cast<float>(rng().nextDouble()); }

// The upper bound is left out, and a > b throws.
std::int32_t VVRandom::Range(std::int32_t a, std::int32_t b) { return rng().nextInt(a, b); }

// Takes its bounds in either order: from 5 to 1, a draw of 0.5 gives 3.
double VVRandom::Range(double a, double b) { return (b - a) * rng().nextDouble() + a; }

engine::Vector2 VVRandom::Range(engine::Vector2 a, engine::Vector2 b) {
    float x = Range(a.x, b.x);
    return {x, Range(a.y, b.y)};
}

engine::Vector3 VVRandom::Range(engine::Vector3 a, engine::Vector3 b) {
    float x = Range(a.x, b.x);
    float y = Range(a.y, b.y);
    return {x, y, Range(a.z, b.z)};
}

engine::Vector2 VVRandom::OnUnitCircle() {
    float t = Next() * MathfExtensions::PI2;
    return {std::sin(t), std::cos(t)};
}

engine::Vector2 VVRandom::InUnitCircle() {
    engine::Vector2 direction = OnUnitCircle();
    // The root spreads points evenly over the area: radius 0.5 encloses a quarter of the disc, and
    // a draw of 0.25 maps to it.
    float scale = std::sqrt(Next());
    return {direction.x * scale, direction.y * scale};
}

engine::Vector3 VVRandom::OnUnitSphere() {
    float u = Next();
    float v = Next();
    // Makes the height cos(theta) uniform in -1..1, which covers the sphere evenly; a uniform
    // theta would crowd the poles.
    float theta = std::acos(2 * v - 1);
    float phi = MathfExtensions::PI2 * u;
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

engine::Vector3 VVRandom::InUnitSphere() {
    engine::Vector3 direction = OnUnitSphere();
    float scale = Next();
    return {direction.x * scale, direction.y * scale, direction.z * scale};
}

engine::Vector3 VVRandom::InUnitCube() {
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    return {x, y, Range(-1.0f, 1.0f)};
}

std::string VVRandom::String(int length, std::string_view charSet) {
    std::string out;
    // A negative length would turn into a huge size in the cast; clamped, it yields an empty
    // string.
    out.reserve(static_cast<std::size_t>(std::max(length, 0)));
    // Uses the engine's generator, so a call moves that sequence on by one draw per character and
    // leaves rng untouched.
    engine::Random& random = engine::World::current().random();
    for (int i = 0; i < length; ++i)
        out += charSet[static_cast<std::size_t>(random.range(0, static_cast<int>(charSet.size())))];
    return out;
}

}  // namespace Tarnwick
