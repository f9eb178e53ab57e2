/*
 * Tests the number reading and writing in common/NumberText. ReadFloat is held to rows of
 * atof-style prefix reading, again with the comma taken as a decimal mark, and to overflow,
 * underflow and exponents offset by millions of digits. ScanNumber must report where a number
 * ends, and ReadInt must read an integer prefix and clamp it to the int range. FormatFixed must
 * match std::to_chars fixed output digit for digit, switching to a cut scientific form when the
 * text would be too long, and FormatGeneral keeps fifteen significant digits without rounding the
 * largest doubles up to infinity.
 */
#include "common/NumberText.h"

#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};

// In these rows texts with no decimal prefix read as 0, including inf, nan and a lone sign or
// point; hex reads only its leading 0, and a comma ends the number.
const ReadCase kAtofCases[] = {
    {"Point", "12.5", 12.5},
    {"Exponent", "1.5e2", 150},
    {"Letters", "abc", 0},
    {"Empty", "", 0},
    {"NumberThenWord", "7 apples", 7},
    {"BlanksMinusAndTail", "  -3.25x", -3.25},
    {"PlusPointFirst", "+.5", 0.5},
    {"PointLast", "5.", 5},
    {"CommaEnds", "0,3", 0},
    {"ExponentWithoutDigits", "1e", 1},
    {"ExponentSignWithoutDigits", "1e+", 1},
    {"NegativeExponent", "2E-3", 0.002},
    {"HexIsNoNumber", "0x10", 0},
    {"Inf", "inf", 0},
    {"Nan", "nan", 0},
    {"Minus", "-", 0},
    {"LonePoint", ".", 0},
    {"ControlBlanks", "\t\n 8", 8},
    {"Underflow", "1e-400", 0},
    {"Unit", "30 мм", 30},
};

class ReadFloatAtof : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFloatAtof, TakesTheDecimalPrefixLikeAtofInTheClassicLocale) {
    const ReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(common::ReadFloat(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(ReadFloat, ReadFloatAtof, ::testing::ValuesIn(kAtofCases),
                         testing_rows::kByName);

// With kPointOrCommaMark either mark is the decimal separator, but only one per number: "1,2.3"
// and "1.2,3" both stop at 1.2.
const ReadCase kCommaCases[] = {
    {"Comma", "12,5", 12.5},
    {"CommaSmall", "0,05", 0.05},
    {"SecondCommaEnds", "1,2,3", 1.2},
    {"PointAfterCommaEnds", "1,2.3", 1.2},
    {"CommaAfterPointEnds", "1.2,3", 1.2},
    {"BlanksMinusCommaFirst", " \t-,5x", -0.5},
    {"CommaLast", "5,", 5},
    {"CommaExponent", "1,5e2", 150},
    {"CommaUnit", "12,5 мм", 12.5},
    {"LoneComma", ",", 0},
    {"Empty", "", 0},
    {"Letters", "abc", 0},
    {"HexIsNoNumber", "0x1,8", 0},
    {"Inf", "inf", 0},
    {"Underflow", "1e-400", 0},
    {"Point", "12.5", 12.5},
};

class ReadFloatComma : public ::testing::TestWithParam<ReadCase> {};

// The cutting window's reading: a comma is the decimal mark as a point is,
// and everything else of atof's rule stays.
TEST_P(ReadFloatComma, TakesACommaAsThePointWhenAsked) {
    const ReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(common::ReadFloat(c.text, common::kPointOrCommaMark), c.expected)
        << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(ReadFloat, ReadFloatComma, ::testing::ValuesIn(kCommaCases),
                         testing_rows::kByName);

TEST(ReadFloat, ACommaNumberBeyondTheDoubleRangeReadsAsInfinity) {
    // A comma number overflows to infinity as a point number does.
    EXPECT_EQ(common::ReadFloat("1,5e400", common::kPointOrCommaMark),
              std::numeric_limits<double>::infinity());
}

TEST(ReadFloat, BeyondTheDoubleRangeReadsAsInfinity) {
    EXPECT_EQ(common::ReadFloat("1e400"), std::numeric_limits<double>::infinity());
    // An eleven-digit exponent still overflows with its sign kept, and a far negative exponent
    // underflows to zero.
    EXPECT_EQ(common::ReadFloat("-123456e99999999999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(common::ReadFloat("0.000001e-99999"), 0.0);
}

struct FarExponentCase {
    const char* name;
    // The text read is before, then 9,999,999 zeros, then after.
    const char* before; // the text is before, millions of zeros, after
    const char* after;
    double expected;
};

const FarExponentCase kFarExponentCases[] = {
    {"CommaDownToATenth", "1", ",e-10000000", 0.1},
    {"PointDownToATenth", "1", ".e-10000000", 0.1},
    {"CommaUpToOne", "0,", "1e10000000", 1},
    {"PointUpToOne", "0.", "1e10000000", 1},
    {"UpBeyondTheRange", "0.", "1e10000400", std::numeric_limits<double>::infinity()},
    {"NegativeUpBeyondTheRange", "-0,", "1e10000400", -std::numeric_limits<double>::infinity()},
    {"DownBelowTheRange", "1", "e-10000400", 0},
};

class FarExponent : public ::testing::TestWithParam<FarExponentCase> {};

// Millions of digits shift the exponent as far as it reaches: the value is
// that of the digits and the exponent together, however long both are.
TEST_P(FarExponent, IsOffsetByTheDigits) {
    const FarExponentCase& c = GetParam();
    // "1" followed by 9,999,999 zeros is 10^9999999, and ",e-10000000" brings it to 0.1; "0," then
    // the zeros then "1e10000000" is 10^-10000000 raised back to 1, and e10000400 gives 10^400,
    // beyond the range.
    const std::string text = c.before + std::string(9'999'999, '0') + c.after;
    EXPECT_EQ(common::ReadFloat(text, common::kPointOrCommaMark), c.expected)
        << c.before << "..." << c.after;
}

INSTANTIATE_TEST_SUITE_P(ReadFloat, FarExponent, ::testing::ValuesIn(kFarExponentCases),
                         testing_rows::kByName);

TEST(ScanNumber, ReportsWhereTheNumberEnds) {
    // The second point ends the first number at 3, and a scan from there reads ".3".
    const auto number = common::ScanNumber("1.2.3", 0);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->end, 3u);
    const auto next = common::ScanNumber("1.2.3", number->end);
    ASSERT_TRUE(next);
    EXPECT_DOUBLE_EQ(next->value, 0.3);
    EXPECT_FALSE(common::ScanNumber("  x", 0));
}

TEST(ReadInt, TakesTheLeadingIntegerLikeAtoi) {
    EXPECT_EQ(common::ReadInt("4.5"), 4);
    EXPECT_EQ(common::ReadInt(" -12z"), -12);
    EXPECT_EQ(common::ReadInt("z12"), 0);
    // A value beyond the int range clamps to its limit, keeping the sign.
    EXPECT_EQ(common::ReadInt("99999999999999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(common::ReadInt("-99999999999999999999"), std::numeric_limits<int>::min());
    // Only an integer prefix is taken: a decimal mark or an exponent ends it, and a second sign
    // leaves no number.
    const std::pair<const char*, int> atoiCases[] = {
        {"4,5", 4}, {".5", 0}, {"-.5", 0}, {"4e2", 4}, {"+-3", 0}, {"", 0}, {"  +7 ", 7},
    };
    for (const auto& [text, expected] : atoiCases)
        EXPECT_EQ(common::ReadInt(text), expected) << '"' << text << '"';
}

TEST(FormatFixed, WritesAPointAndTheGivenDecimals) {
    EXPECT_EQ(common::FormatFixed(12.5, 4), "12.5000");
    EXPECT_EQ(common::FormatFixed(-0.7071067811, 6), "-0.707107");
    // 0.125 is exact in binary, so at two decimals it ties between 0.12 and 0.13 and goes to the
    // even digit.
    EXPECT_EQ(common::FormatFixed(0.125, 2), "0.12");    // exact binary tie: to even, as printf
    EXPECT_EQ(common::FormatFixed(1e74, 4).size(), 79u); // the longest that still fits
}

TEST(FormatFixed, TooLongForTheFieldSwitchesToScientific) {
    // 1e75 written in fixed form would pass 79 characters, so it is written in scientific form
    // with the same number of decimals and reads back to the same value.
    EXPECT_EQ(common::FormatFixed(1e75, 4), "1.0000e+75");
    EXPECT_EQ(common::FormatFixed(-1.5e300, 6), "-1.500000e+300");
    EXPECT_LE(common::FormatFixed(std::numeric_limits<double>::max(), 8).size(), 79u);
    EXPECT_DOUBLE_EQ(common::ReadFloat(common::FormatFixed(1e75, 4)), 1e75);
}

struct LargestCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

constexpr double kMax = std::numeric_limits<double>::max();

// kMax is 1.7976931348623157e308; rounding it to four decimals would give 1.7977e+308, above the
// largest double, so the digits are cut instead. With no decimals, 1e+308 rather than 2e+308.
const LargestCase kLargestCases[] = {
    {"FourDecimals", kMax, 4, "1.7976e+308"},
    {"NegativeSixDecimals", -kMax, 6, "-1.797693e+308"},
    {"NoDecimals", kMax, 0, "1e+308"},
};

class LargestDoubles : public ::testing::TestWithParam<LargestCase> {};

TEST_P(LargestDoubles, AreCutSoTheyReadBackFinite) {
    const LargestCase& c = GetParam();
    EXPECT_EQ(common::FormatFixed(c.value, c.decimals), c.text);
    EXPECT_TRUE(std::isfinite(common::ReadFloat(common::FormatFixed(c.value, c.decimals))));
}

INSTANTIATE_TEST_SUITE_P(FormatFixed, LargestDoubles, ::testing::ValuesIn(kLargestCases),
                         testing_rows::kByName);

// The reference writer; 400 characters hold the fixed form of every value drawn here.
std::string ToCharsFixed(double value, int decimals) {
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

// Values of moderate size are written from their own digits: those must be
// the general converter's, exact binary ties (to even), values just beside a
// tie, negative zero and the smallest values included.
TEST(FormatFixed, WritesTheDigitsOfTheGeneralConverter) {
    // Hand-picked cases: ties at six decimals, their neighbours one step away, negative zero, the
    // smallest normal and subnormal values, and values just below 1e9 where rounding carries into
    // a new digit.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.0078125, // ties at six decimals
                                  -0.0234375,
                                  0.5,
                                  1.5,
                                  2.5,
                                  std::nextafter(0.0078125, 1.0),
                                  std::nextafter(0.0078125, 0.0),
                                  5e-7,
                                  -4.9999999999999998e-07,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  999999999.99999994,
                                  std::nextafter(1e9, 0.0),
                                  1e9,
                                  -123456.78905};
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_int_distribution<long long> odd(-(1LL << 40), 1LL << 40);
    // Each round adds a uniform value in (-1, 1), one scaled by 2^-30 to 2^30, and an odd integer
    // below 2^40 scaled by 2^-60 to 2^0; the last kind are exact binary fractions, many of them
    // ties at some decimal count.
    for (int n = 0; n < 20000; ++n) {
        values.push_back(unit(random));
        values.push_back(std::ldexp(unit(random), exponent(random)));
        values.push_back(std::ldexp(static_cast<double>(odd(random) | 1), -exponent(random) - 30));
    }
    // Every value must match std::to_chars exactly at each decimal count from 0 to 8.
    for (const double value : values)
        for (const int decimals : {0, 2, 3, 4, 5, 6, 8})
            ASSERT_EQ(common::FormatFixed(value, decimals), ToCharsFixed(value, decimals))
                << value << " with " << decimals << " decimals";
}

TEST(FormatGeneral, IsTheShortestFormWithFifteenDigits) {
    EXPECT_EQ(common::FormatGeneral(15), "15");
    EXPECT_EQ(common::FormatGeneral(12.25), "12.25");
    // 0.1 + 0.2 is 0.30000000000000004, which rounds to 0.3 at fifteen significant digits.
    EXPECT_EQ(common::FormatGeneral(0.1 + 0.2), "0.3");
}

TEST(FormatGeneral, TheLargestDoublesAreCutSoTheyReadBackFinite) {
    // Fifteen digits of kMax round to 1.79769313486232e+308, above the largest double, so the last
    // digit is cut to keep the text finite when read back.
    EXPECT_EQ(common::FormatGeneral(kMax), "1.79769313486231e+308");
    EXPECT_EQ(common::FormatGeneral(-kMax), "-1.79769313486231e+308");
    EXPECT_EQ(common::FormatGeneral(1.5e308), "1.5e+308");
}

} // namespace
