/*
 * Table-driven tests of common::ScanDecimal and of IsHuge on the number it returns. Each ScanCase
 * row gives a text, the characters taken as the decimal separator and the expected sign, mantissa,
 * exponent and end, and is run as its own named test. Further tests cover texts with no starting
 * digit, a saturating exponent, a start offset past white space, and magnitudes decided when many
 * digits offset a far exponent.
 */
#include "common/DecimalScanner.h"

#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScanCase {
    const char* name;
    const char* text;
    // The characters accepted as the decimal mark; only the first one met in a number is taken.
    const char* separators;
    bool negative;
    // The digits as read, with whichever separator was taken written as a point.
    const char* mantissa;
    long long exponent;
    // Index one past the last character read: for "  -12.5e3x" it is 9, at the x.
    std::size_t end;
};

const ScanCase kScanCases[] = {
    {"SignDigitsExponent", "  -12.5e3x", ".", true, "12.5", 3, 9},
    {"PlusSeparatorFirst", "+.5", ".", false, ".5", 0, 3},
    {"SeparatorLast", "7.", ".", false, "7.", 0, 2},
    // a comma ends the number for the point alone
    {"CommaEndsForPointAlone", "12,5", ".", false, "12", 0, 2},
    // and is the separator where both are taken
    {"CommaWhereBothTaken", "12,5", ".,", false, "12.5", 0, 4},
    // a second separator ends it
    {"SecondPointEnds", "1.2.3", ".,", false, "1.2", 0, 3},
    {"SecondCommaEnds", "1,2,3", ".,", false, "1.2", 0, 3},
    // an exponent needs digits
    {"ExponentWithoutDigits", "3e", ".", false, "3", 0, 1},
    {"ExponentSignWithoutDigits", "3e+", ".", false, "3", 0, 1},
    {"NegativeExponent", "3E-07", ".", false, "3", -7, 5},
};

class ScanDecimalRow : public ::testing::TestWithParam<ScanCase> {};

// What each reader builds on: where the number ends, its digits with a point
// for whichever separator was taken, and its exponent.
TEST_P(ScanDecimalRow, TakesSignDigitsOneSeparatorAndAnExponent) {
    const ScanCase& c = GetParam();
    // The 0 is the offset at which scanning starts.
    const auto number = common::ScanDecimal(c.text, 0, c.separators);
    ASSERT_TRUE(number) << c.text;
    EXPECT_EQ(number->negative, c.negative) << c.text;
    EXPECT_EQ(number->Mantissa(), c.mantissa) << c.text;
    EXPECT_EQ(number->exponent, c.exponent) << c.text;
    EXPECT_EQ(number->end, c.end) << c.text;
}

INSTANTIATE_TEST_SUITE_P(ScanDecimal, ScanDecimalRow, ::testing::ValuesIn(kScanCases),
                         testing_rows::kByName);

TEST(ScanDecimal, NothingWhereNoDigitStarts) {
    for (const char* text : {"", "   ", "-", "- 5", ".", ",5", "e5", "inf", "nan", "abc"})
        EXPECT_FALSE(common::ScanDecimal(text, 0, ".")) << text;
    // The scan stops at the x and still returns the leading 0.
    EXPECT_TRUE(common::ScanDecimal("0x1", 0, ".")); // the 0 before the x
}

TEST(ScanDecimal, AnEndlessExponentIsReadToItsEndAndSaturates) {
    const auto number = common::ScanDecimal("1e99999999999999999999", 0, ".");
    ASSERT_TRUE(number);
    // The exponent saturates at a million or more rather than holding the written value, yet end
    // 22 shows every digit was consumed.
    EXPECT_GE(number->exponent, 1'000'000);
    EXPECT_EQ(number->end, 22u);
}

TEST(ScanDecimal, StartsWhereItIsToldAndSkipsWhiteSpace) {
    // From offset 1 the space, tab and newline are skipped before the sign; end 6 is the length of
    // the text.
    const auto number = common::ScanDecimal("1 \t\n-2", 1, ".");
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->negative);
    EXPECT_EQ(number->end, 6u);
}

struct HugeCase {
    const char* name;
    const char* text;
    bool huge;
};

// Huge means a magnitude of at least one: "0.01e2" and "10e-1" are exactly 1, and zero stays below
// it whatever the exponent.
const HugeCase kHugeCases[] = {
    {"One", "1", true},
    {"BelowOne", "0.9", false},
    {"OneByExponent", "0.01e2", true},
    {"TenthByExponent", "0.001e2", false},
    {"Zeros", "000", false},
    {"OneByNegativeExponent", "10e-1", true},
    {"BelowOneByNegativeExponent", "9e-1", false},
    {"ZeroWithExponent", "0.0e400", false},
};

class IsHugeRow : public ::testing::TestWithParam<HugeCase> {};

TEST_P(IsHugeRow, WhenTheMagnitudeIsAtLeastOne) {
    EXPECT_EQ(common::ScanDecimal(GetParam().text, 0, ".")->IsHuge(), GetParam().huge)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(DecimalNumber, IsHugeRow, ::testing::ValuesIn(kHugeCases),
                         testing_rows::kByName);

TEST(DecimalNumber, IsHugeWhenManyDigitsOffsetTheExponent) {
    // Digits that offset an exponent of ten millions.
    const std::string zeros(12'000'000, '0');
    // "0." then 12,000,000 zeros then 1 is 10^-12000001; e12000001 brings it to exactly 1, while
    // e12000000 leaves 0.1. Likewise 1 followed by 12,000,000 zeros is 10^12000000, and e-12000000
    // brings it back to 1.
    EXPECT_TRUE(common::ScanDecimal("0." + zeros + "1e12000001", 0, ".")->IsHuge());
    EXPECT_FALSE(common::ScanDecimal("0." + zeros + "1e12000000", 0, ".")->IsHuge());
    EXPECT_TRUE(common::ScanDecimal("1" + zeros + "e-12000000", 0, ".")->IsHuge());
    EXPECT_FALSE(common::ScanDecimal("1" + zeros + "e-12000001", 0, ".")->IsHuge());
}

} // namespace
