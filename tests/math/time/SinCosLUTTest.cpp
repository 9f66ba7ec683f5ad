/*
 * Checks the sine table by comparing lookups with the entries they should read, including angles
 * that wrap round or are not finite. Cosine is read from the same table, a quarter turn further
 * on.
 */
#include "math/time/SinCosLUT.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tarnwick {
namespace {

TEST(SinCosLUT, DefaultTableHasQuarterDegreeSteps) {
    const SinCosLUT& table = SinCosLUT::GetDefaultInstance();
    EXPECT_EQ(table.GetPeriod(), 1440);
    EXPECT_EQ(table.GetSinLUT().size(), 1440u);
    EXPECT_EQ(table.Sin(0), 0);
    EXPECT_EQ(table.Cos(0), 1);  // entry 360
    EXPECT_EQ(&SinCosLUT::GetDefaultInstance(), &table);
}

TEST(SinCosLUT, NegativeAnglesAddWholeTurns) {
    const SinCosLUT& table = SinCosLUT::GetDefaultInstance();
    // -90 degrees plus one turn is 270, and 270 / 0.25 = 1080.
    EXPECT_EQ(table.Sin(-1.5707964f), table.GetSinLUT()[1080]);
    EXPECT_FLOAT_EQ(table.Sin(-1.5707964f), -1);
    // One turn added to a tiny negative angle is exactly 2 pi, which wraps to entry 0.
    EXPECT_EQ(table.Sin(-0.0000001f), 0);
    // Just below a full turn the lookup already lands on entry 0, not on the last entry, whose
    // sine is about -0.004.
    EXPECT_EQ(table.Sin(std::nextafter(6.2831855f, 0.0f)), 0);
}

TEST(SinCosLUT, LookUpTruncatesAndNeverLeavesTheTable) {
    const SinCosLUT& table = SinCosLUT::GetDefaultInstance();
    float step = 0.25f * 0.017453292f;
    EXPECT_EQ(table.Sin(step * 10.9f), table.GetSinLUT()[10]);
    for (float theta :
         {-3e9f, 3e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        float s = table.Sin(theta);
        // NaN fails both comparisons, so this also rules out a NaN result.
        EXPECT_TRUE(s >= -1 && s <= 1) << theta;
    }
    SinCosLUT coarse(90);
    EXPECT_EQ(coarse.GetPeriod(), 4);
    EXPECT_FLOAT_EQ(coarse.Cos(0), 1);
}

}  // namespace
}  // namespace Tarnwick
