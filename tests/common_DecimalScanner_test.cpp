#include "common/DecimalScanner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What each reader builds on: where the number ends, its digits with a point
// for whichever separator was taken, and its exponent.
TEST(ScanDecimal, TakesSignDigitsOneSeparatorAndAnExponent) {
    const struct {
        const char* text;
        const char* separators;
        bool negative;
        const char* mantissa;
        long long exponent;
        std::size_t end;
    } cases[] = {
        {"  -12.5e3x", ".", true, "12.5", 3, 9},
        {"+.5", ".", false, ".5", 0, 3},
        {"7.", ".", false, "7.", 0, 2},
        {"12,5", ".", false, "12", 0, 2},    // a comma ends the number for the point alone
        {"12,5", ".,", false, "12.5", 0, 4}, // and is the separator where both are taken
        {"1.2.3", ".,", false, "1.2", 0, 3}, // a second separator ends it
        {"1,2,3", ".,", false, "1.2", 0, 3},
        {"3e", ".", false, "3", 0, 1}, // an exponent needs digits
        {"3e+", ".", false, "3", 0, 1},
        {"3E-07", ".", false, "3", -7, 5},
    };
    for (const auto& c : cases) {
        const auto number = common::ScanDecimal(c.text, 0, c.separators);
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(number->negative, c.negative) << c.text;
        EXPECT_EQ(number->Mantissa(), c.mantissa) << c.text;
        EXPECT_EQ(number->exponent, c.exponent) << c.text;
        EXPECT_EQ(number->end, c.end) << c.text;
    }
}

TEST(ScanDecimal, NothingWhereNoDigitStarts) {
    for (const char* text : {"", "   ", "-", "- 5", ".", ",5", "e5", "inf", "nan", "abc"})
        EXPECT_FALSE(common::ScanDecimal(text, 0, ".")) << text;
    EXPECT_TRUE(common::ScanDecimal("0x1", 0, ".")); // the 0 before the x
}

TEST(ScanDecimal, AnEndlessExponentIsReadToItsEndAndSaturates) {
    const auto number = common::ScanDecimal("1e99999999999999999999", 0, ".");
    ASSERT_TRUE(number);
    EXPECT_GE(number->exponent, 1'000'000);
    EXPECT_EQ(number->end, 22u);
}

TEST(ScanDecimal, StartsWhereItIsToldAndSkipsWhiteSpace) {
    const auto number = common::ScanDecimal("1 \t\n-2", 1, ".");
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->negative);
    EXPECT_EQ(number->end, 6u);
}

TEST(DecimalNumber, IsHugeWhenTheMagnitudeIsAtLeastOne) {
    const struct {
        const char* text;
        bool huge;
    } cases[] = {
        {"1", true},    {"0.9", false},  {"0.01e2", true}, {"0.001e2", false},
        {"000", false}, {"10e-1", true}, {"9e-1", false},  {"0.0e400", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::ScanDecimal(c.text, 0, ".")->IsHuge(), c.huge) << c.text;
    // Digits that offset an exponent of ten millions.
    const std::string zeros(12'000'000, '0');
    EXPECT_TRUE(common::ScanDecimal("0." + zeros + "1e12000001", 0, ".")->IsHuge());
    EXPECT_FALSE(common::ScanDecimal("0." + zeros + "1e12000000", 0, ".")->IsHuge());
    EXPECT_TRUE(common::ScanDecimal("1" + zeros + "e-12000000", 0, ".")->IsHuge());
    EXPECT_FALSE(common::ScanDecimal("1" + zeros + "e-12000001", 0, ".")->IsHuge());
}

} // namespace
