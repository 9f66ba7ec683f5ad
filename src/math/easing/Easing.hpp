#pragma once
#include <cstdint>

namespace Tarnwick {

enum class EasingType : std::int32_t {
    Step = 0,
    Linear = 1,
    Sine = 2,
    Quadratic = 3,
    Cubic = 4,
    Quartic = 5,
    Quintic = 6
};

/// Ease-in, ease-out and ease-in-out curves over a step s, chosen by type. The step is not
/// clamped: values outside 0..1 extrapolate the same formulas.
class Easing {
public:
    /// Throws std::logic_error for a type outside the enumeration.
    static float EaseIn(double s, EasingType type);
    static float EaseOut(double s, EasingType type);
    static float EaseInOut(double s, EasingType type);
    /// The first type before the middle of the step, the second from it on.
    static float EaseInOut(double s, EasingType easeInType, EasingType easeOutType);
    /// Blends between the plain step and the ease-in (acceleration above 0) or ease-out (below 0)
    /// curve by |acceleration|, which is not limited to 1.
    static float Ease(double s, float acceleration, EasingType type);

    /// Quarter and half sine waves.
    class Sine {
    public:
        static float EaseIn(double s);
        static float EaseOut(double s);
        static float EaseInOut(double s);
    };

    /// Powers of the step, p from 2 (quadratic) to 5 (quintic).
    class Power {
    public:
        static float EaseIn(double s, int power);
        static float EaseOut(double s, int power);
        static float EaseInOut(double s, int power);
    };
};

}  // namespace Tarnwick
