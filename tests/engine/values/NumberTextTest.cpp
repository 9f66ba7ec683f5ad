/*
 * Checks the conversion of numbers and booleans to and from text in one fixed format. Formatting
 * limits the significant digits, switches to an exponent for very large or small values, and
 * offers fixed, grouped and padded forms. Parsing returns an optional that is empty for malformed
 * or out-of-range text. None of it may depend on the locale of the process, which the last test
 * changes to make sure.
 */
#include "engine/values/NumberText.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace engine::text {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberText, FloatsUseUpToSevenSignificantDigits) {
    // Exponents appear from ten million up and below 0.0001. The literal 9999999.5f can't be held
    // by a float, whose steps are 1 at that size, so it is already ten million before formatting.
    // Negative zero loses its sign.
    for (FloatCase c : {FloatCase{1.5f, "1.5"},
                        {100, "100"},
                        {0.1f, "0.1"},
                        {1.0f / 3, "0.3333333"},
                        {-2.25f, "-2.25"},
                        {1234567, "1234567"},
                        {12345678, "1.234568E+07"},
                        {1e7f, "1E+07"},
                        {0.0001f, "0.0001"},
                        {0.00001f, "1E-05"},
                        {1.5e-10f, "1.5E-10"},
                        {3e38f, "3E+38"},
                        {9999999.5f, "1E+07"},
                        {0, "0"},
                        {-0.0f, "0"}}) {
        EXPECT_EQ(formatFloat(c.value), c.text) << c.text;
    }
    EXPECT_EQ(formatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberText, DoublesUseUpToFifteen) {
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(formatDouble(1.0 / 3), "0.333333333333333");
    // This value needs 16 digits before the point, one more than the limit, so it turns to an
    // exponent; the 15-digit number below does not.
    EXPECT_EQ(formatDouble(1e15), "1E+15");
    EXPECT_EQ(formatDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(formatDouble(std::numeric_limits<double>::infinity()), "Infinity");
}

struct Formatted {
    std::string actual;
    const char* expected;
    // Shown when a case fails; cases that explain themselves leave it empty.
    const char* why = "";
};

TEST(NumberText, FixedFormsRoundHalvesAwayFromZero) {
    // 2.675f is stored slightly below 2.675, so rounding it directly would give 2.67; cutting to
    // seven digits first restores the tie, which goes up. A carry can also add a group, as
    // 999.9996 becoming 1,000.000 shows.
    for (const Formatted& c : {
             Formatted{formatFixed(1.5f, 2), "1.50"},
             {formatFixed(2.675f, 2), "2.68", "a float rounds at its seven digits first"},
             {formatFixed(0.125, 2), "0.13"},
             {formatFixed(-0.125, 2), "-0.13"},
             {formatFixed(0.004, 2), "0.00"},
             {formatFixed(-0.004, 2), "0.00", "no negative zero"},
             {formatFixed(0.006, 2), "0.01"},
             {formatFixed(9.999, 2), "10.00"},
             {formatFixed(2.5, 0), "3"},
             {formatFixed(123456789.0f, 1), "123456800.0"},
             {formatFixed(0.0f, 3), "0.000"},
             {formatGrouped(1234.5, 3), "1,234.500"},
             {formatGrouped(-1234567.0, 0), "-1,234,567"},
             {formatGrouped(999.9996, 3), "1,000.000"},
             {formatGrouped(12.0f, 3), "12.000"},
             {formatGrouped(100000.0, 0), "100,000"},
         }) {
        EXPECT_EQ(c.actual, c.expected) << c.why;
    }
}

TEST(NumberText, PaddedWholeNumbersAndBooleans) {
    // The width counts digits and not the sign, and longer numbers are never cut. The smallest
    // 64-bit value is included because it can't be negated before its digits are written.
    for (const Formatted& c : {
             Formatted{formatPadded(5, 2), "05"},
             {formatPadded(-5, 2), "-05"},
             {formatPadded(125, 2), "125"},
             {formatPadded(std::numeric_limits<int64_t>::min(), 3), "-9223372036854775808"},
             {formatBool(true), "True"},
             {formatBool(false), "False"},
         }) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(NumberText, FloatTextRoundTrips) {
    for (float f : {0.1f, 1.0f / 3, 12345.67f, -7.25e-8f, 3.4e38f}) {
        auto back = parseFloat(formatFloat(f));
        ASSERT_TRUE(back) << f;
        // Seven digits don't identify every float exactly, so the value read back is compared with
        // a relative tolerance.
        EXPECT_NEAR(*back, f, std::fabs(f) * 1e-6f);
    }
}

TEST(NumberText, ParsingAcceptsTheInvariantShape) {
    struct Case {
        const char* text;
        double value;
    };
    // Commas before the point are skipped wherever they stand, so 2,5 reads as 25 and not as two
    // and a half. A number too small for a double becomes 0, whereas one too large is refused
    // below.
    for (Case c : {Case{"2.5", 2.5},
                   {" 2.5\t", 2.5},
                   {"+2.5", 2.5},
                   {"-2.5", -2.5},
                   {"5.", 5},
                   {".5", 0.5},
                   {"1e3", 1000},
                   {"1E-2", 0.01},
                   {"2,5", 25},
                   {"1,234.5", 1234.5},
                   {"1,0,0,0", 1000},
                   {"1e-400", 0}}) {
        ASSERT_TRUE(parseDouble(c.text)) << c.text;
        EXPECT_EQ(*parseDouble(c.text), c.value) << c.text;
    }
    for (const char* bad :
         {"", " ", "abc", "1.2.3", "0x10", "1e", "e5", ".", "--1", "+-1", ",5", "1.5,0", "1e400", "1 2"}) {
        EXPECT_FALSE(parseDouble(bad)) << bad;
    }
    // 1e39 fits a double but is above the float maximum of about 3.4e38.
    EXPECT_FALSE(parseFloat("1e39")) << "beyond the float range";
    EXPECT_TRUE(std::isinf(*parseFloat(" -Infinity ")));
    EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
}

TEST(NumberText, WholeNumbersAndBooleans) {
    EXPECT_EQ(parseInt(" -42 "), -42);
    EXPECT_EQ(parseInt("+7"), 7);
    EXPECT_EQ(parseInt("2147483647"), 2147483647);
    EXPECT_FALSE(parseInt("2147483648"));
    EXPECT_EQ(parseInt64("2147483648"), 2147483648LL);
    // Whole numbers are stricter than doubles: no grouping commas and no decimal point, even with
    // nothing but zero after it.
    for (const char* bad : {"", "7.0", "1,000", "+-1", "- 1", "0x10", "12a"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_EQ(parseBool(" TRUE "), true);
    EXPECT_EQ(parseBool("false"), false);
    EXPECT_FALSE(parseBool("yes"));
}

TEST(NumberText, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string it returned.
    std::string saved = previous ? previous : "C";
    // The second locale is tried only if the first is not installed. A failed call changes
    // nothing, so skipping here needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(formatFloat(1.5f), "1.5");
    EXPECT_EQ(formatGrouped(1234.5, 1), "1,234.5");
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace engine::text
