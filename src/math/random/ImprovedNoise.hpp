#pragma once
#include <array>

#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Gradient noise in three dimensions, about -1 to 1, and 0 at every lattice point.
class ImprovedNoise {
public:
    static float Noise(float x, float y, float z);
    static float Noisef(float x, float y, float z) { return Noise(x, y, z); }
    static float Noisef(engine::Vector3 p) { return Noise(p.x, p.y, p.z); }
    /// The noise a `scale` step along each axis.
    static engine::Vector3 Noisev(engine::Vector3 point, float scale);
    /// A direction in the x-z plane turned by the noise.
    static engine::Vector3 NoiseAngle(engine::Vector3 point);

    static double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double Lerp(double t, double a, double b) { return a + t * (b - a); }
    static double Grad(int hash, double x, double y, double z);

    /// A fixed permutation of 0..255, written twice in a row.
    static const std::array<int, 512>& p();
};

}  // namespace Tarnwick
