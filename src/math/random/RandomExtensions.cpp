/*
 * Draws random flags, points and colours from the current world's generator, which is looked up
 * again for every draw. Each call moves that generator on, so the number and order of draws are
 * part of the result: adding, dropping or swapping one changes what later callers get from the
 * same seed.
 */
#include "math/random/RandomExtensions.hpp"

#include "engine/scene/World.hpp"

namespace Tarnwick {
namespace {

engine::Random& random() { return engine::World::current().random(); }

// A draw spread over [-1, 1].
float spread() { return 2 * random().value() - 1; }

}  // namespace

// The test is strict: with chance 0.25 a draw of 0.2 gives true and one of 0.25 gives false.
bool RandomExtensions::Bool(float chance) { return random().value() < chance; }

engine::Vector3 RandomExtensions::GetXYInBounds(const engine::Bounds& box) {
    float u = spread();
    float v = spread();
    // Extents count from the centre to a face: centre x 10, extent 2 and u 0.5 give 11.
    return box.center + engine::Vector3{u * box.extents.x, v * box.extents.y, 0};
}

engine::Vector3 RandomExtensions::GetYZInBounds(const engine::Bounds& box) {
    float u = spread();
    float v = spread();
    return box.center + engine::Vector3{0, u * box.extents.y, v * box.extents.z};
}

engine::Vector3 RandomExtensions::GetXZInBounds(const engine::Bounds& box) {
    float u = spread();
    float v = spread();
    return box.center + engine::Vector3{u * box.extents.x, 0, v * box.extents.z};
}

// Takes three draws where the two-axis versions take two.
engine::Vector3 RandomExtensions::GetXYZInBounds(const engine::Bounds& box) {
    float u = spread();
    float v = spread();
    float w = spread();
    return box.center + engine::Vector3{u * box.extents.x, v * box.extents.y, w * box.extents.z};
}

// Alpha is fixed and uses no draw, so this takes three.
engine::Color RandomExtensions::GetColor() {
    float r = random().value();
    float g = random().value();
    return {r, g, random().value(), 1};
}

engine::Color RandomExtensions::GetColor(float min, float max) {
    float r = random().range(min, max);
    float g = random().range(min, max);
    return {r, g, random().range(min, max), 1};
}

// Takes a fourth draw for alpha, even when both alphas are equal, so it moves the generator
// further than the other overloads.
engine::Color RandomExtensions::GetColor(engine::Color min, engine::Color max) {
    float r = random().range(min.r, max.r);
    float g = random().range(min.g, max.g);
    float b = random().range(min.b, max.b);
    return {r, g, b, random().range(min.a, max.a)};
}

}  // namespace Tarnwick
