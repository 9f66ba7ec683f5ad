/*
 * Checks the reading of numbers from text, as 32 and 64 bit integers and as floating point, under
 * a style that says which decorations may surround the digits. A reader answers with an optional,
 * which is empty when the text is malformed or its value too large for the type. All tests but the
 * last use the permissive style; the last narrows it to show that spaces, commas and brackets
 * depend on the style.
 */
#include "foundation/text/NumberReader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace Tarnwick {
namespace {

constexpr NumberStyles any = NumberStyles::any();

TEST(NumberReader, ReadsWholeNumbersWithEveryAllowance) {
    // An empty optional means the text must be refused. What counts is the value, not the
    // spelling: "120e-1" is 12 and passes, "7.5" keeps a fraction and fails. Commas may follow any
    // digit before the point, so "1,0,0,0" is 1000, but ",5" and "1.5,0" fail. One sign at most is
    // taken, and brackets count as one, so "(-12)" and "+5-" fail. The literal before the lone "5"
    // is split because a hex escape would swallow that digit.
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"5", 5},
        {" \t5\n", 5},
        {"+5", 5},
        {"5-", -5},
        {"(12)", -12},
        {"12-", -12},
        {"1,234", 1234},
        {"1,0,0,0", 1000},
        {"7.0", 7},
        {"1e3", 1000},
        {"1.2e1", 12},
        {"\xC2\xA4"
         "5",
         5},
        {"5\xC2\xA4", 5},
        {"-\xC2\xA4 5", -5},
        {"0012", 12},
        {"7.5", {}},
        {"0x10", {}},
        {"", {}},
        {"- 5", {}},
        {",5", {}},
        {"5,", 5},
        {"1.5,0", {}},
        {"(12", {}},
        {"(-12)", {}},
        {"--5", {}},
        {"+5-", {}},
        {"1e", {}},
        {"e5", {}},
        {"five", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"1e10", {}},
        {"120e-1", 12},
        {"0e999999", 0},
        {".", {}},
        {"5.", 5},
        {"5 5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberReader::readInt32(c.text, any), c.expected) << c.text;
}

TEST(NumberReader, SixtyFourBitRange) {
    EXPECT_EQ(NumberReader::readInt64("2147483648", any), 2147483648LL);
    // The digits alone are one too many for the positive range, as the next check shows, so the
    // sign has to be known before the range is judged.
    EXPECT_EQ(NumberReader::readInt64("-9223372036854775808", any), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberReader::readInt64("9223372036854775808", any), std::nullopt);
    EXPECT_EQ(NumberReader::readInt64("1e19", any), std::nullopt);
}

TEST(NumberReader, ReadsFloatsRoundedToNearest) {
    // Too small and too large differ: "1e-400" rounds to 0, while "1e400" is refused.
    struct Case {
        std::string_view text;
        std::optional<double> expected;
    } cases[] = {
        {"2.5", 2.5},  {"2,5", 25},       {".5", 0.5},   {"5.", 5},     {"-1.5e-3", -0.0015},
        {"1E+2", 100}, {"(0.25)", -0.25}, {"0.1", 0.1},  {"1e-400", 0}, {"1e400", {}},
        {"abc", {}},   {"", {}},          {"1.2.3", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberReader::readDouble(c.text, any), c.expected) << c.text;
    EXPECT_EQ(NumberReader::readFloat("0.1", any), 0.1f);
    EXPECT_EQ(NumberReader::readFloat("3.4028235e38", any), std::numeric_limits<float>::max());
    EXPECT_EQ(NumberReader::readFloat("1e39", any), std::nullopt);
    EXPECT_EQ(NumberReader::readFloat("1e-50", any), 0.0f);
}

TEST(NumberReader, ReadsTheNamesOfSpecialValues) {
    EXPECT_EQ(NumberReader::readFloat(" Infinity ", any), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberReader::readDouble("-Infinity", any), -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so a comparison with an expected value could not pass.
    EXPECT_TRUE(std::isnan(*NumberReader::readDouble("NaN", any)));
    // The names are matched with their exact case.
    EXPECT_EQ(NumberReader::readDouble("nan", any), std::nullopt);
    EXPECT_EQ(NumberReader::readInt32("Infinity", any), std::nullopt);
}

TEST(NumberReader, JsonStyleAllowsOnlySignsAroundTheDigits) {
    constexpr NumberStyles json = NumberStyles::json();
    EXPECT_EQ(NumberReader::readDouble("5-", json), -5);
    EXPECT_EQ(NumberReader::readDouble("-5", json), -5);
    EXPECT_EQ(NumberReader::readDouble(" 5", json), std::nullopt);
    EXPECT_EQ(NumberReader::readDouble("1,5", json), std::nullopt);
    EXPECT_EQ(NumberReader::readDouble("(5)", json), std::nullopt);
}

}  // namespace
}  // namespace Tarnwick
