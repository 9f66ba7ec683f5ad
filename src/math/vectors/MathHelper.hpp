#pragma once

namespace Tarnwick {

/// Interpolation in double precision.
class MathHelper {
public:
    /// Not clamped.
    static float Lerp(double from, double to, double step) {
        return static_cast<float>((to - from) * step + from);
    }
};

}  // namespace Tarnwick
