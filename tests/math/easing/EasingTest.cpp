/*
 * Checks the easing curves at their ends, at known points and when blended by an acceleration. The
 * smooth curves share one loop of end and midpoint checks, while the stepped curve and
 * overshooting inputs get exact values.
 */
#include "math/easing/Easing.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarnwick {
namespace {

constexpr EasingType curves[] = {EasingType::Sine, EasingType::Quadratic, EasingType::Cubic,
                                 EasingType::Quartic, EasingType::Quintic};

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (EasingType type : curves) {
        for (auto ease : {&Easing::EaseIn, &Easing::EaseOut}) {
            EXPECT_NEAR(ease(0, type), 0, 1e-6) << static_cast<int>(type);
            EXPECT_NEAR(ease(1, type), 1, 1e-6) << static_cast<int>(type);
        }
        EXPECT_NEAR(Easing::EaseInOut(0, type), 0, 1e-6);
        EXPECT_NEAR(Easing::EaseInOut(1, type), 1, 1e-6);
        // Both halves must meet at (0.5, 0.5), or a combined curve would jump there.
        EXPECT_NEAR(Easing::EaseInOut(0.5, type), 0.5, 1e-6);
    }
}

TEST(Easing, KnownValues) {
    EXPECT_EQ(Easing::EaseIn(0.5, EasingType::Step), 1);
    EXPECT_EQ(Easing::EaseOut(0.5, EasingType::Step), 1);
    EXPECT_EQ(Easing::EaseIn(0.49, EasingType::Step), 0);
    // 1 - (1 - 0.5)^2 = 0.75, and with the cube 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(Easing::Power::EaseOut(0.5, 2), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Power::EaseOut(0.5, 3), 0.875f);
    EXPECT_FLOAT_EQ(Easing::EaseIn(2, EasingType::Quadratic), 4);  // not clamped
    // The first type shapes input below one half and the second shapes the rest, so 0.3 ignores
    // Step.
    EXPECT_EQ(Easing::EaseInOut(0.3, EasingType::Sine, EasingType::Step),
              Easing::EaseInOut(0.3, EasingType::Sine));
    EXPECT_EQ(Easing::EaseInOut(0.7, EasingType::Sine, EasingType::Step), 1);
}

TEST(Easing, AccelerationBlendsTowardsTheCurve) {
    for (double s : {0.0, 0.3, 0.8})
        EXPECT_FLOAT_EQ(Easing::Ease(s, 0, EasingType::Cubic), static_cast<float>(s));
    EXPECT_FLOAT_EQ(Easing::Ease(0.3, -1, EasingType::Quadratic),
                    Easing::EaseOut(0.3, EasingType::Quadratic));
    // Acceleration 2 extrapolates past the curve: 0.5 + 2 * (0.25 - 0.5) = 0.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5, 2, EasingType::Quadratic), 0);
}

TEST(Easing, UnknownTypeThrows) {
    EXPECT_THROW(Easing::EaseIn(0.5, static_cast<EasingType>(7)), std::logic_error);
}

}  // namespace
}  // namespace Tarnwick
