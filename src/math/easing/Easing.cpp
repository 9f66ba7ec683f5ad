#include "math/easing/Easing.hpp"

#include <cmath>
#include <stdexcept>

namespace Tarnwick {
namespace {

// The single-precision values of pi/2 and pi, used in double arithmetic.
constexpr double halfPi = 1.5707963705062866;
constexpr double pi = 3.1415927410125732;

enum class Side { in, out, inOut };

float step(double s) { return s >= 0.5 ? 1.0f : 0.0f; }
double sign(int power) { return power % 2 == 1 ? 1.0 : -1.0; }

float sine(double s, Side side) {
    switch (side) {
        case Side::in:
            return Easing::Sine::EaseIn(s);
        case Side::out:
            return Easing::Sine::EaseOut(s);
        default:
            return Easing::Sine::EaseInOut(s);
    }
}

float power(double s, int p, Side side) {
    switch (side) {
        case Side::in:
            return Easing::Power::EaseIn(s, p);
        case Side::out:
            return Easing::Power::EaseOut(s, p);
        default:
            return Easing::Power::EaseInOut(s, p);
    }
}

float ease(double s, EasingType type, Side side) {
    switch (type) {
        case EasingType::Step:
            return step(s);
        case EasingType::Linear:
            return static_cast<float>(s);
        case EasingType::Sine:
            return sine(s, side);
        case EasingType::Quadratic:
            return power(s, 2, side);
        case EasingType::Cubic:
            return power(s, 3, side);
        case EasingType::Quartic:
            return power(s, 4, side);
        case EasingType::Quintic:
            return power(s, 5, side);
    }
    throw std::logic_error("Easing: no easing of that type");
}

}  // namespace

float Easing::EaseIn(double s, EasingType type) { return ease(s, type, Side::in); }

float Easing::EaseOut(double s, EasingType type) { return ease(s, type, Side::out); }

float Easing::EaseInOut(double s, EasingType type) { return ease(s, type, Side::inOut); }

float Easing::EaseInOut(double s, EasingType easeInType, EasingType easeOutType) {
    return s < 0.5 ? EaseInOut(s, easeInType) : EaseInOut(s, easeOutType);
}

float Easing::Ease(double s, float acceleration, EasingType type) {
    double e = acceleration > 0 ? EaseIn(s, type) : (acceleration < 0 ? EaseOut(s, type) : s);
    return static_cast<float>(s + (e - s) * std::fabs(acceleration));
}

float Easing::Sine::EaseIn(double s) { return static_cast<float>(std::sin(s * halfPi - halfPi)) + 1.0f; }

float Easing::Sine::EaseOut(double s) { return static_cast<float>(std::sin(s * halfPi)); }

float Easing::Sine::EaseInOut(double s) { return static_cast<float>(std::sin(s * pi - halfPi) + 1.0) * 0.5f; }

float Easing::Power::EaseIn(double s, int p) { return static_cast<float>(std::pow(s, p)); }

float Easing::Power::EaseOut(double s, int p) {
    return static_cast<float>(sign(p) * (std::pow(s - 1, p) + sign(p)));
}

float Easing::Power::EaseInOut(double s, int p) {
    double d = 2 * s;
    if (d < 1) return EaseIn(d, p) * 0.5f;
    return static_cast<float>(sign(p) * 0.5 * (std::pow(d - 2, p) + 2 * sign(p)));
}

}  // namespace Tarnwick
