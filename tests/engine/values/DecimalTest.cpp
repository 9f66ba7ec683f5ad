/*
 * Checks a decimal number type that holds values such as prices exactly. Text, sums, comparison
 * and rounding must keep the written digits, where binary floating point would drift. Results that
 * don't fit throw instead of wrapping.
 */
#include "engine/values/Decimal.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Dereferences the result unchecked, so the text must be valid.
Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(Decimal, TextRoundTripsExactly) {
    // Trailing zeros survive, as in 0.10, because the number of decimals is kept along with the
    // value.
    for (const char* text : {"0", "4.99", "-4.99", "0.10", "0.001", "123456789012345678", "-0.5"}) {
        EXPECT_EQ(dec(text).toString(), text);
    }
    EXPECT_EQ(dec(" +1,234.50 ").toString(), "1234.50");
    EXPECT_EQ(dec("7.").toString(), "7");
    EXPECT_EQ(dec(".25").toString(), "0.25");
    // Commas may only group digits before the point. The last two numeric cases fail for having
    // too many digits or too many decimals to hold.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e3", "abc", ",5", "1.5,0", "99999999999999999999",
                            "0.0000000000000000001", "NaN"}) {
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
    }
}

TEST(Decimal, SumsAreExactWhereFloatsDrift) {
    Decimal total;
    // Ten additions of 0.1 as a double end just below 1; here they must reach it exactly.
    for (int i = 0; i < 10; ++i) total += dec("0.1");
    EXPECT_EQ(total, Decimal(1));
    EXPECT_EQ(dec("2.99") * 2, dec("5.98"));
    EXPECT_EQ((dec("2.99") + dec("2.99")).toString(), "5.98");
    EXPECT_EQ((dec("1.5") - dec("0.25")).toString(), "1.25");
    EXPECT_EQ(-dec("1.5"), dec("-1.50"));
}

TEST(Decimal, ComparesByValueAcrossScales) {
    EXPECT_EQ(dec("4.9"), dec("4.90"));
    EXPECT_LT(dec("4.99"), dec("5.98"));
    EXPECT_GT(dec("5.99"), dec("5.98"));
    EXPECT_LT(dec("-0.01"), Decimal(0));
}

TEST(Decimal, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(dec("2.345").rounded(2).toString(), "2.35");
    EXPECT_EQ(dec("-2.345").rounded(2).toString(), "-2.35");
    EXPECT_EQ(dec("2.344").rounded(2).toString(), "2.34");
    // Rounding to more places than there are leaves the number alone and adds no zeros.
    EXPECT_EQ(dec("2.5").rounded(4).toString(), "2.5");
    EXPECT_DOUBLE_EQ(dec("4.99").toDouble(), 4.99);
}

TEST(Decimal, OverflowThrowsInsteadOfWrapping) {
    Decimal big = Decimal(INT64_MAX);
    EXPECT_THROW(big + Decimal(1), std::overflow_error);
    EXPECT_THROW(big * 2, std::overflow_error);
    // The smallest 64-bit value has no positive counterpart, so even negation can overflow.
    EXPECT_THROW(-Decimal(INT64_MIN), std::overflow_error);
    EXPECT_THROW(Decimal::fromParts(1, 19), std::invalid_argument);
}

}  // namespace
}  // namespace engine
