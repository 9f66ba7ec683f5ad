/*
 * Pins down the exact results of the parsing, remapping, comparison and small arithmetic helpers,
 * above all at their edges: bad text, empty ranges, NaN and integer limits. Unreadable numbers and
 * vectors quietly become zero, whereas unreadable enum text throws. The helpers are called
 * statically and hold nothing between tests, so the order of the tests does not matter.
 */
#include "math/MathfExtensions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/scene/Value.hpp"
#include "math/easing/Easing.hpp"

namespace Tarnwick {
namespace {

using M = MathfExtensions;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The gap between 1 and 4 leaves values such as 5 and 9 without a name, which the number and list
// cases below rely on.
enum class Scoring { Points = 0, Time = 1, Flags = 4 };
std::span<const engine::EnumName> enumNames(Scoring) {
    // The returned span merely points at this array, so the array needs static storage to outlive
    // the call.
    static constexpr engine::EnumName names[] = {{"Points", 0}, {"Time", 1}, {"Flags", 4}};
    return names;
}

TEST(MathfExtensions, ParseBoolAcceptsFourWordsInAnyCase) {
    for (const char* yes : {"yes", "YES", "Yes", "true", "TRUE", "y", "Y", "1"})
        EXPECT_TRUE(M::parseBool(yes)) << yes;
    // The whole text has to match: surrounding spaces are not trimmed, and other words or numbers
    // count as false instead of failing.
    for (const char* no : {"no", "0", "", " yes", "yes ", "on", "false", "2"})
        EXPECT_FALSE(M::parseBool(no)) << no;
    EXPECT_FALSE(M::parseBool(std::optional<std::string>()));
    EXPECT_TRUE(M::parseBool(true));
    EXPECT_TRUE(M::parseBool(1));
    EXPECT_FALSE(M::parseBool(0));
    EXPECT_FALSE(M::parseBool(2));
    EXPECT_TRUE(M::parseBool(engine::Value(1)));
    EXPECT_TRUE(M::parseBool(engine::Value("Yes")));
    EXPECT_FALSE(M::parseBool(engine::Value()));
}

TEST(MathfExtensions, NumbersAreReadOnlyFromTexts) {
    EXPECT_EQ(M::parseInt("5"), 5);
    // Easy to misread: a Value that already holds the number 5 gives 0, while one holding the text
    // "5" gives 5.
    EXPECT_EQ(M::parseInt(engine::Value(5)), 0);
    EXPECT_EQ(M::parseInt(engine::Value("5")), 5);
    EXPECT_EQ(M::parseInt(std::optional<std::string>()), 0);
    EXPECT_EQ(M::parseFloat(std::string("2.5")), 2.5f);
    EXPECT_EQ(M::parseDouble(std::string_view("0.1")), 0.1);
}

TEST(MathfExtensions, LenientNumberText) {
    // Parentheses or a trailing minus make a number negative, and commas are skipped wherever they
    // stand, so "2,5" is 25 and not 2.5. An int accepts a fraction of zero, as in "7.0", but "7.5"
    // yields 0 and is not truncated.
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    } cases[] = {
        {"7.0", 7, 7},         {"7.5", 0, 7.5f}, {"1e3", 1000, 1000}, {"(12)", -12, -12}, {"12-", -12, -12},
        {"1,234", 1234, 1234}, {"0x10", 0, 0},   {"2,5", 25, 25},     {"", 0, 0},         {" 3 ", 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::parseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(M::parseFloat(c.text), c.asFloat) << c.text;
    }
    // Too large for 32 bits, so the int parser reports 0, neither wrapping nor clamping.
    EXPECT_EQ(M::parseInt("3000000000"), 0);
    EXPECT_EQ(M::parseLong("3000000000"), 3000000000LL);
}

TEST(MathfExtensions, VectorsNeedTheExactPieceCount) {
    EXPECT_EQ(M::parseVector2("1,2"), engine::Vector2(1, 2));
    // A wrong number of pieces discards the whole vector. With the right number, a bad or empty
    // piece zeroes its own component and the other is kept.
    EXPECT_EQ(M::parseVector2("1,2,3"), engine::Vector2(0, 0));
    EXPECT_EQ(M::parseVector2("1,"), engine::Vector2(1, 0));
    EXPECT_EQ(M::parseVector2("1.5,x"), engine::Vector2(1.5f, 0));
    EXPECT_EQ(M::parseVector2(std::nullopt), engine::Vector2(0, 0));
    EXPECT_EQ(M::parseVector3("1, 2 ,-3"), engine::Vector3(1, 2, -3));
    EXPECT_EQ(M::parseVector3("1,2"), engine::Vector3(0, 0, 0));
}

TEST(MathfExtensions, ParseEnumByNameNumberOrList) {
    EXPECT_EQ(M::parseEnum<Scoring>("time"), Scoring::Time);
    EXPECT_EQ(M::parseEnum<Scoring>(" POINTS "), Scoring::Points);
    EXPECT_EQ(M::parseEnum<Scoring>("9"), static_cast<Scoring>(9));
    // List entries are combined bit by bit: 1 | 4 = 5. A trailing comma leaves an empty entry,
    // which is why "Time," throws below.
    EXPECT_EQ(M::parseEnum<Scoring>("Time, Flags"), static_cast<Scoring>(5));
    for (const char* bad : {"", "  ", "score", "Time,", "1.5"})
        EXPECT_THROW(M::parseEnum<Scoring>(bad), std::invalid_argument) << bad;
}

TEST(MathfExtensions, Remapping) {
    EXPECT_EQ(M::Map(5, 0, 10, 100, 200), 150);
    // Map extrapolates: 100 + 20 / 10 * 100 = 300. An empty source range, as in the next check,
    // divides by zero and the result is passed on.
    EXPECT_EQ(M::Map(20, 0, 10, 100, 200), 300);
    EXPECT_FALSE(std::isfinite(M::Map(1, 2, 2, 0, 1)));
    EXPECT_EQ(M::MapClamped(20, 0, 10, 100, 200), 200);
    EXPECT_EQ(M::MapClamped(-5, 0, 10, 100, 200), 100);
    // Plain mapping would give 100 + 0.7 * 100 = 170, so swapping the source bounds does not
    // simply mirror the clamped version.
    EXPECT_EQ(M::MapClamped(3, 10, 0, 100, 200), 200);  // a descending source: the upper test wins
    EXPECT_TRUE(std::isnan(M::MapClamped(nan, 0, 10, 100, 200)));
    EXPECT_EQ(M::MapInt(5, 0, 10, 0, 3), 1);
    // Integer division cuts toward zero: -5 * 3 / 10 is -1, not -2.
    EXPECT_EQ(M::MapInt(-5, 0, 10, 0, 3), -1);
    EXPECT_EQ(M::MapInt(3, 4, 4, 7, 9), 7);
    // The target span 0 - min wraps back to min, dividing that by -1 wraps to min again, and min +
    // min is 0. Done with plain signed arithmetic, this would be undefined behaviour.
    EXPECT_EQ(M::MapInt(1, 0, -1, std::numeric_limits<int>::min(), 0), 0);  // wraps, never traps
}

TEST(MathfExtensions, Approximately) {
    EXPECT_TRUE(M::Approximately(1.0f, 1.0000005f));
    // The tolerance grows with the operands: a gap near 5e-7 passes at 1, while a smaller gap of
    // 1e-7 fails next to 0.
    EXPECT_FALSE(M::Approximately(0.0f, 0.0000001f));
    EXPECT_TRUE(M::Approximately(0.0f, 1e-44f));
    EXPECT_FALSE(M::Approximately(nan, nan));
    float inf = std::numeric_limits<float>::infinity();
    // The difference of two infinities is NaN, and no comparison with NaN holds.
    EXPECT_FALSE(M::Approximately(inf, inf));
    EXPECT_TRUE(M::Approximately(engine::Vector3(1, 2, 3), engine::Vector3(1, 2, 3.000001f)));
    // Both quaternions describe the same rotation, but the comparison goes component by component.
    EXPECT_FALSE(M::Approximately(engine::Quaternion(0, 0, 0, 1), engine::Quaternion(0, 0, 0, -1)));
    EXPECT_TRUE(M::FloatEquals(1, 1.05f, 0.1f));
    EXPECT_FALSE(M::FloatEquals(1, 1.1f, 0.1f));
}

TEST(MathfExtensions, SmallArithmetic) {
    // The 32-bit minimum has no positive counterpart, so it comes back unchanged and still
    // negative.
    EXPECT_EQ(M::Abs(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(M::Pow(2, 10), 1024);
    EXPECT_EQ(M::Pow(2, 0), 1);
    EXPECT_EQ(M::Pow(2, -3), 1);
    // The sign of the value is kept as in a remainder, so -1 does not become 2. Callers indexing
    // with the result must handle negatives.
    EXPECT_EQ(M::Wrap(-1, 3), -1);
    EXPECT_EQ(M::Wrap(7, 3), 1);
    EXPECT_TRUE(std::isnan(M::Wrap(1, 0)));
    EXPECT_EQ(M::Max(std::vector<int>{}), 0);
    EXPECT_EQ(M::Max(std::vector<float>{1, 5, 3}), 5);
    EXPECT_EQ(M::Min(std::vector<int>{4, -2, 9}), -2);
    // A comparison with NaN is false, and the second argument is then returned, so the order of
    // the arguments decides whether NaN survives.
    EXPECT_EQ(M::Max(nan, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(M::Max(1.0f, nan)));
    EXPECT_EQ(M::Max(1, 7, 3), 7);
    EXPECT_EQ(M::Constrain(5, 10, 0), 10);  // the low bound is tested first
    engine::Vector2 up = M::GetUnitOnCircle(90, 2);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 2, 1e-6);
    EXPECT_EQ(M::Dist(0, 0, 0, 3, 4, 0), 5);
}

TEST(MathfExtensions, EasedInterpolationClampsTheEasedStep) {
    // The step is eased before blending: 0.5 squared is 0.25, and 10 + 0.25 * 10 = 12.5.
    EXPECT_EQ(M::LerpEaseIn(10, 20, 0.5f, EasingType::Quadratic), 12.5f);
    EXPECT_EQ(M::LerpEaseOut(10, 20, 2, EasingType::Linear), 20);
    EXPECT_EQ(M::LerpEaseInOut(10, 20, -1, EasingType::Linear), 10);
}

}  // namespace
}  // namespace Tarnwick
