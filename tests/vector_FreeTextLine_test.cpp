/*
 * Table tests of direction::ReadLineValues, which reads up to three numbers from a whole line into
 * three slots plus a count. Blanks, semicolons, bars, brackets and commas act as separators, as
 * the rows pin down. A comma may also serve as a decimal point. A value beyond the double range
 * throws common::FloatError, while underflow reads as zero.
 */
#include "vector/FreeTextLine.h"

#include "common/Errors.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// This has more digits than a double holds, so reading it must round to the nearest double, as the
// ManyDigits row expects.
const std::string kSqrtHalf = "0.707106781186547524400844362104849039";

// The row name also becomes the test name through kByName, so it must stay unique after that
// reduction.
struct LineCase {
    const char* name;
    std::string line;
    // Expected slots and count; in every row, slots left unread hold 0, 0 and 1.
    direction::LineValues read;
};

// LettersFirst yields count 0 even though digits follow the letters. CommasWithoutBlanks reads
// "1,2,3" as 1.2 and 0.3.
const LineCase kLineCases[] = {
    {"Empty", "", {{0, 0, 1}, 0}},
    {"LettersFirst", "abc 1 2", {{0, 0, 1}, 0}},
    {"One", "45", {{45, 0, 1}, 1}},
    {"TwoBySemicolon", "45;90", {{45, 90, 1}, 2}},
    {"ThreeInBrackets", "(0,5|0.25;-7)", {{0.5, 0.25, -7}, 3}},
    {"CommasWithoutBlanks", "1,2,3", {{1.2, 0.3, 1}, 2}},
    // A comma right after a number with a decimal point, or before a
    // blank, separates: the vector as CAD systems and clipboards write it.
    {"CadVector", "0.5, 0.5, 0.707", {{0.5, 0.5, 0.707}, 3}},
    {"CadVectorInBrackets", "(0.5, 0.5, 0.707)", {{0.5, 0.5, 0.707}, 3}},
    {"CommaAfterPointNumber", "0.5,0.5,0.707", {{0.5, 0.5, 0.707}, 3}},
    {"CommaBeforeBlank", "0,5, 0,5, 0,707", {{0.5, 0.5, 0.707}, 3}},
    {"BlankAroundComma", "1 , 2 ,3", {{1, 2, 0.3}, 3}},
    {"CommaAfterExponent", "1.5e2,3", {{150, 3, 1}, 2}},
    {"CommaNumbersByBlanks", "0,5 0,5 0,707", {{0.5, 0.5, 0.707}, 3}},
    {"CommaAfterPointLast", "1.,2", {{1, 2, 1}, 2}},
    {"CommaAtTheEnd", "1,5,", {{1.5, 0, 1}, 1}},
    {"FourthNotRead", "1 2 3 4", {{1, 2, 3}, 3}},
    {"LetterEnds", "2 x 3", {{2, 0, 1}, 1}},
    {"UnderflowIsZero", "1e-400 5", {{0, 5, 1}, 2}},
    {"LongLine", std::string(78, ' ') + "12", {{12, 0, 1}, 1}},
    {"ManyDigits",
     kSqrtHalf + " " + kSqrtHalf + " -0.5",
     {{0.7071067811865476, 0.7071067811865476, -0.5}, 3}},
};

class ReadLineValuesRow : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLineValuesRow, ReadsUpToThreeNumbersFromTheWholeLine) {
    const LineCase& c = GetParam();
    // The line is traced in quotes so that leading blanks, as in LongLine, stay visible on
    // failure.
    SCOPED_TRACE('"' + c.line + '"');
    const direction::LineValues read = direction::ReadLineValues(c.line);
    EXPECT_EQ(read.count, c.read.count);
    // All three slots are compared, not only the first `count`, so the defaults in unread slots
    // are checked too.
    for (std::size_t n = 0; n < 3; ++n)
        EXPECT_DOUBLE_EQ(read.values[n], c.read.values[n]) << n;
}

INSTANTIATE_TEST_SUITE_P(ReadLineValues, ReadLineValuesRow, ::testing::ValuesIn(kLineCases),
                         testing_rows::kByName);

TEST(ReadLineValues, ANumberBeyondTheDoubleRangeIsAnOverflow) {
    for (const char* line : {"1e400 30", "1 -1,5e999", "1 2 1e309"}) {
        SCOPED_TRACE(line);
        // Any other exception type escapes and fails the test; a missing throw is reported by
        // ADD_FAILURE.
        try {
            direction::ReadLineValues(line);
            ADD_FAILURE() << "no error";
        } catch (const common::FloatError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
    }
    // Reading stops after the third number; what follows is not read.
    EXPECT_EQ(direction::ReadLineValues("1 2 3 1e400").count, 3);
}

} // namespace
