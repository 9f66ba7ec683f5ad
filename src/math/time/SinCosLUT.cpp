#include "math/time/SinCosLUT.hpp"

#include <cmath>

namespace Tarnwick {
namespace {

constexpr float turn = 6.2831855f;

// Adds whole turns until the angle is not negative. Below about -1.3e8 a turn no longer changes
// the float, so the remainder is taken instead of looping for ever.
float nonNegative(float theta) {
    while (theta < 0) {
        if (theta + turn == theta) return std::fmod(theta, turn) + turn;
        theta += turn;
    }
    return theta;
}

}  // namespace

void SinCosLUT::Setup(float precision) {
    precision_ = precision;
    period_ = static_cast<int>(360.0f / precision);
    quadrant_ = period_ >> 2;
    deg2rad_ = precision * 0.017453292f;
    rad2deg_ = 57.29578f / precision;
    sinLUT_.resize(static_cast<std::size_t>(period_));
    for (int i = 0; i < period_; ++i)
        sinLUT_[static_cast<std::size_t>(i)] =
            static_cast<float>(std::sin(static_cast<double>(static_cast<float>(i) * deg2rad_)));
}

const SinCosLUT& SinCosLUT::GetDefaultInstance() {
    static const SinCosLUT shared;
    return shared;
}

// Truncates, as the table is read without rounding or interpolation; the steps are counted in
// double so that no angle overflows an integer.
std::size_t SinCosLUT::index(float theta, int offset) const {
    double steps = std::trunc(static_cast<double>(nonNegative(theta) * rad2deg_)) + offset;
    double slot = std::fmod(steps, static_cast<double>(period_));
    return std::isfinite(slot) ? static_cast<std::size_t>(slot) : 0;
}

}  // namespace Tarnwick
