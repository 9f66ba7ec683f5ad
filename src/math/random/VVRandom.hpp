#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

class LibraryGenerator;

/// Random numbers, points and directions from the library's own generator: a stream apart from
/// the engine's, one per world, seeded from the world's seed, so that a seeded game repeats.
class VVRandom {
public:
    /// The current world's generator.
    static LibraryGenerator& rng();

    /// In [0, 1); the conversion to float may round a value just below 1 up to 1.
    static float Next();
    static float RangeClampedMinusOneToOne() { return 2 * Next() - 1; }
    /// In [a, b); `a` when equal; throws std::out_of_range when a > b.
    static std::int32_t Range(std::int32_t a, std::int32_t b);
    static float Range(float a, float b) { return (b - a) * Next() + a; }
    static double Range(double a, double b);
    static engine::Vector2 Range(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector3 Range(engine::Vector3 a, engine::Vector3 b);
    /// (sin t, cos t) for a uniform angle t.
    static engine::Vector2 OnUnitCircle();
    /// Uniform over the unit disc.
    static engine::Vector2 InUnitCircle();
    /// Uniform over the unit sphere.
    static engine::Vector3 OnUnitSphere();
    /// Scaled by a plain draw (not its cube root), so points gather towards the centre.
    static engine::Vector3 InUnitSphere();
    static engine::Vector3 InUnitCube();

    bool CoinFlip(float chance) const { return Next() < chance; }
    bool Bool() const { return CoinFlip(0.5f); }

    /// `length` characters of `charSet`, drawn with the engine's generator.
    static std::string String(int length, std::string_view charSet);
};

}  // namespace Tarnwick
