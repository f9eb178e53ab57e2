/*
 * Drives the vector panel through direction::VectorTexts, a text view of its six fields and
 * free-text line, on both tabs: angles to unit vector, and components to angles. Each test opens a
 * panel as the window does, types field texts or a line, and runs a handler such as btCalcSfClick.
 * It then compares the returned common::Outcome and the field texts. Parameterised suites take
 * rows from in-file tables, and one suite reads a tab-separated file. The fault cases check which
 * typed texts survive an overflow.
 */
#include "common/Errors.h"
#include "common/Outcome.h"
#include "tests/support/TableRows.h"
#include "vector/VectorFields.h"
#include "vector/VectorTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace common {

// Lets GoogleTest print an Outcome by kind and text when a comparison fails. The kinds array
// assumes How() converts to 0, 1 or 2 in this order.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    static const char* const kinds[] = {"Done", "Stopped", "Fault"};
    *out << kinds[static_cast<int>(outcome.How())] << ' ' << outcome.Text();
}

} // namespace common

namespace {

using direction::Direction;
using direction::VectorField;

// Done marks a finished handler; kOverflow is the Fault that a number beyond the double range
// produces.
const common::Outcome kDone = common::Outcome::Done();
const common::Outcome kOverflow = common::Outcome::Fault(common::kOverflowText);

// The panel's text view as the window opens: r empty, the others "0".
class OpenedPanel : public direction::VectorTexts {
public:
    // Opens on the angles-to-vector tab. R stays empty, which the rows show reading as length 1.
    OpenedPanel() : VectorTexts(Direction::AnglesToVector) {
        for (const VectorField field :
             {VectorField::Theta, VectorField::Phi, VectorField::I, VectorField::J, VectorField::K})
            TypeField(field, "0");
    }
};

// Expected field texts. A null j skips that check, for rows where j is near zero and its printed
// sign is not pinned.
struct Shown {
    const char *theta, *phi, *r, *i, *j, *k;
};

void ExpectShown(const OpenedPanel& panel, const Shown& s, const std::string& context) {
    EXPECT_EQ(panel.Text(VectorField::Theta), s.theta) << context;
    EXPECT_EQ(panel.Text(VectorField::Phi), s.phi) << context;
    EXPECT_EQ(panel.Text(VectorField::R), s.r) << context;
    EXPECT_EQ(panel.Text(VectorField::I), s.i) << context;
    if (s.j) {
        EXPECT_EQ(panel.Text(VectorField::J), s.j) << context;
    }
    EXPECT_EQ(panel.Text(VectorField::K), s.k) << context;
}

struct ComponentsCase {
    const char* name;
    const char *i, *j, *k;
    Shown shown;
};

// Angles show four decimals and components six. The vector is normalised, so r is 1.0000 and LongK
// matches Zero, where a zero vector shows as +k. For InPlane, 3,4,0 has length 5, so i, j are 0.6,
// 0.8, Phi = atan2(4, 3) = 53.1301 and Theta = 90. Phi lies in 0..360, so MinusJ gives 270.
const ComponentsCase kComponentsCases[] = {
    {"Zero", "0", "0", "0", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
    {"Diagonal",
     "1",
     "1",
     "1",
     {"54.7356", "45.0000", "1.0000", "0.577350", "0.577350", "0.577350"}},
    {"InPlane",
     "3",
     "4",
     "0",
     {"90.0000", "53.1301", "1.0000", "0.600000", "0.800000", "0.000000"}},
    {"MinusJ",
     "0",
     "-1",
     "0",
     {"90.0000", "270.0000", "1.0000", "0.000000", "-1.000000", "0.000000"}},
    {"MinusI",
     "-1",
     "0",
     "0",
     {"90.0000", "180.0000", "1.0000", "-1.000000", "0.000000", "0.000000"}},
    {"FourthQuadrant",
     "1",
     "-1",
     "0",
     {"90.0000", "315.0000", "1.0000", "0.707107", "-0.707107", "0.000000"}},
    {"LongK", "0", "0", "5", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
    {"TinyMinusJ",
     "1",
     "-0.0000001",
     "0",
     {"90.0000", "0.0000", "1.0000", "1.000000", nullptr, "0.000000"}},
    // Along -k Theta is the top of its range, not 0.
    {"MinusK",
     "0",
     "0",
     "-1",
     {"180.0000", "0.0000", "1.0000", "0.000000", "0.000000", "-1.000000"}},
    // Within the tolerance of unit length: not normalised, and no arccosine fault.
    {"NearlyUnit",
     "0",
     "0",
     "1.0000005",
     {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000001"}},
    {"CommasAndEmptyK",
     "0,6",
     "0,8",
     "",
     {"90.0000", "53.1301", "1.0000", "0.600000", "0.800000", "0.000000"}},
};

class VectorToAngles : public ::testing::TestWithParam<ComponentsCase> {};

TEST_P(VectorToAngles, ShowsTheUnitVectorAndItsAngles) {
    const ComponentsCase& c = GetParam();
    OpenedPanel panel;
    // The tab is switched before typing, so the calculation reads the components.
    panel.Select(Direction::VectorToAngles);
    panel.TypeField(VectorField::I, c.i);
    panel.TypeField(VectorField::J, c.j);
    panel.TypeField(VectorField::K, c.k);
    // Fields are compared only after the handler reports Done.
    EXPECT_EQ(panel.Panel().btCalcSfClick(), kDone);
    ExpectShown(panel, c.shown, std::string(c.i) + "," + c.j + "," + c.k);
}

INSTANTIATE_TEST_SUITE_P(VectorPanel, VectorToAngles, ::testing::ValuesIn(kComponentsCases),
                         testing_rows::kByName);

struct AnglesCase {
    const char* name;
    const char *theta, *phi, *r;
    Shown shown;
};

// Angles typed on the default tab. Phi is reduced into 0..360 and r is always shown as 1.0000. For
// PhiBeyondTurnAndR, 370 becomes 10, i = sin45·cos10 = 0.696364, j = sin45·sin10 = 0.122788 and k
// = cos45. For ThetaBeyond180, 200 gives k = cos200 = -0.939693, shown as Theta 160 with Phi 180.
const AnglesCase kAnglesCases[] = {
    {"J", "90", "90", "", {"90.0000", "90.0000", "1.0000", "0.000000", "1.000000", "0.000000"}},
    {"PhiBeyondTurnAndR",
     "45",
     "370",
     "7",
     {"45.0000", "10.0000", "1.0000", "0.696364", "0.122788", "0.707107"}},
    // Theta beyond 0..180 turns the direction over: the shown angles are
    // those of the direction typed.
    {"ThetaBeyond180",
     "200",
     "0",
     "",
     {"160.0000", "180.0000", "1.0000", "-0.342020", nullptr, "-0.939693"}},
    {"ThetaBelowMinus180",
     "-200",
     "0",
     "",
     {"160.0000", "0.0000", "1.0000", "0.342020", "0.000000", "-0.939693"}},
    {"ThetaThreeHalfTurns",
     "540",
     "0",
     "",
     {"180.0000", "0.0000", "1.0000", "0.000000", "0.000000", "-1.000000"}},
    {"ThetaBeyond180WithPhi",
     "300",
     "90",
     "",
     {"60.0000", "270.0000", "1.0000", "-0.000000", "-0.866025", "0.500000"}},
    {"NegativeTheta",
     "-30",
     "0",
     "",
     {"30.0000", "180.0000", "1.0000", "-0.500000", nullptr, "0.866025"}},
    {"NegativePhi",
     "45",
     "-90",
     "",
     {"45.0000", "270.0000", "1.0000", "0.000000", "-0.707107", "0.707107"}},
    {"ThetaJustBelow180",
     "179.9999",
     "0",
     "",
     {"179.9999", "0.0000", "1.0000", "0.000002", "0.000000", "-1.000000"}},
    {"CommaTheta",
     "12,5",
     "0",
     "",
     {"12.5000", "0.0000", "1.0000", "0.216440", "0.000000", "0.976296"}},
    {"Theta180",
     "180",
     "0",
     "",
     {"180.0000", "0.0000", "1.0000", "0.000000", "0.000000", "-1.000000"}},
    {"Words",
     "abc",
     "7 apples",
     "",
     {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
    {"CommaExponent",
     "1,5e2",
     "0",
     "",
     {"150.0000", "0.0000", "1.0000", "0.500000", "0.000000", "-0.866025"}},
};

class AnglesToVector : public ::testing::TestWithParam<AnglesCase> {};

TEST_P(AnglesToVector, ShowsTheReducedAnglesAndTheVector) {
    const AnglesCase& c = GetParam();
    OpenedPanel panel;
    panel.TypeField(VectorField::Theta, c.theta);
    panel.TypeField(VectorField::Phi, c.phi);
    panel.TypeField(VectorField::R, c.r);
    EXPECT_EQ(panel.Panel().btCalcSfClick(), kDone);
    ExpectShown(panel, c.shown, std::string(c.theta) + "," + c.phi + "," + c.r);
}

INSTANTIATE_TEST_SUITE_P(VectorPanel, AnglesToVector, ::testing::ValuesIn(kAnglesCases),
                         testing_rows::kByName);

// These values could format long; every shown field must stay within 79 characters.
TEST(VectorPanel, HugeValuesNeverWriteBeyondTheFieldOrHang) {
    OpenedPanel panel;
    panel.TypeField(VectorField::Theta, "1e300");
    panel.TypeField(VectorField::Phi, std::string(200, '9'));
    EXPECT_EQ(panel.Panel().btCalcSfClick(), kDone);
    for (const std::string& text : panel.Texts())
        EXPECT_LE(text.size(), 79u) << text;
}

struct OverflowCase {
    const char* name;
    const char* i;
    const char* error;
};

// 1e200 reads as a valid double, so this overflow arises in the calculation rather than in reading
// the field.
const OverflowCase kOverflowCases[] = {{"HugeI", "1e200", "Floating point overflow"}};

class OverflowEndsTheCalculation : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowEndsTheCalculation, BeforeAnyResultIsWritten) {
    const OverflowCase& c = GetParam();
    OpenedPanel panel;
    panel.Select(Direction::VectorToAngles);
    panel.TypeField(VectorField::Theta, "12");
    panel.TypeField(VectorField::I, c.i);
    panel.TypeField(VectorField::J, "0,5");
    EXPECT_EQ(panel.Panel().btCalcSfClick(), common::Outcome::Fault(c.error));
    // The typed values survive: the fault ends the handler before any result field is written.
    EXPECT_EQ(panel.Text(VectorField::I), c.i);
    EXPECT_EQ(panel.Text(VectorField::J), "0.5"); // the comma-to-point step stays
    EXPECT_EQ(panel.Text(VectorField::Theta), "12");
}

INSTANTIATE_TEST_SUITE_P(VectorPanel, OverflowEndsTheCalculation,
                         ::testing::ValuesIn(kOverflowCases), testing_rows::kByName);

struct BeyondCase {
    const char* name;
    Direction selected;
    VectorField field; // typed over "0,5"
    const char* line;  // typed instead when not null
};

const BeyondCase kBeyondCases[] = {
    {"Theta", Direction::AnglesToVector, VectorField::Theta, nullptr},
    {"RAfterThetaAndPhi", Direction::AnglesToVector, VectorField::R, nullptr},
    {"I", Direction::VectorToAngles, VectorField::I, nullptr},
    {"KAfterIAndJ", Direction::VectorToAngles, VectorField::K, nullptr},
    {"TheLineInTab0", Direction::AnglesToVector, VectorField::Theta, "1e400 30"},
    {"TheLineInTab1", Direction::VectorToAngles, VectorField::I, "1 -1e999 0"},
};

class BeyondTheDoubleRange : public ::testing::TestWithParam<BeyondCase> {};

// A number beyond the double range, in a field or in the line, ends the
// handler as an overflow before any field is written.
TEST_P(BeyondTheDoubleRange, IsAnOverflowAndWritesNothing) {
    const BeyondCase& c = GetParam();
    OpenedPanel panel;
    panel.Select(c.selected);
    // Every field holds "0,5". A comma-to-point rewrite, which HugeI shows surviving a calculation
    // fault, would show up here as a change.
    for (const direction::VectorFieldNames& names : direction::kVectorFieldNames)
        panel.TypeField(names.field, "0,5");
    if (!c.line)
        panel.TypeField(c.field, "1e400");
    const auto typed = panel.Texts();
    // A line goes through Type, which runs the line handler; otherwise the calculation handler
    // runs.
    EXPECT_EQ(c.line ? panel.Type(c.line) : panel.Panel().btCalcSfClick(), kOverflow);
    EXPECT_EQ(panel.Texts(), typed);
}

INSTANTIATE_TEST_SUITE_P(VectorPanel, BeyondTheDoubleRange, ::testing::ValuesIn(kBeyondCases),
                         testing_rows::kByName);

// 1e400 cannot be read as a double, so an infinite Theta ends with the overflow fault.
TEST(VectorPanel, AnInfiniteAngleEndsTheCalculation) {
    OpenedPanel panel;
    panel.TypeField(VectorField::Theta, "1e400");
    EXPECT_EQ(panel.Panel().btCalcSfClick(), kOverflow);
}

// The lines of the table that ostrelle-calc's tests read too.
TEST(VectorPanel, TheLineFeedsTheFieldsOfTheSelectedTab) {
    std::ifstream table(OSTRELLE_FREE_TEXT_LINES);
    ASSERT_TRUE(table) << OSTRELLE_FREE_TEXT_LINES;
    std::string row;
    int rows = 0;
    // Blank rows and rows starting with '#' are skipped. Each other row has eight tab-separated
    // columns: the tab name, the line, then the expected theta, phi, r, i, j and k texts.
    while (std::getline(table, row)) {
        if (row.empty() || row.front() == '#')
            continue;
        std::vector<std::string> columns;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '\t');)
            columns.push_back(cell);
        ASSERT_EQ(columns.size(), 8u) << row;
        OpenedPanel panel;
        // Any tab name other than "vector-to-angles" selects angles-to-vector.
        panel.Select(columns[0] == "vector-to-angles" ? Direction::VectorToAngles
                                                      : Direction::AnglesToVector);
        EXPECT_EQ(panel.Type(columns[1]), kDone);
        ExpectShown(panel,
                    {columns[2].c_str(), columns[3].c_str(), columns[4].c_str(), columns[5].c_str(),
                     columns[6].c_str(), columns[7].c_str()},
                    row);
        EXPECT_EQ(panel.Line(), columns[1]); // the box itself is not changed
        ++rows;
    }
    // At least one row must be read, so an empty or all-comment table fails.
    EXPECT_GT(rows, 0);
}

struct LineCase {
    const char* name;
    Direction selected;
    const char* line;
    Shown shown;
};

// Lines the command line refuses, which the window still answers.
const LineCase kRefusedLineCases[] = {
    {"EmptyInTab1",
     Direction::VectorToAngles,
     "",
     {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
    {"LettersInTab0",
     Direction::AnglesToVector,
     "abc",
     {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
};

class RefusedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(RefusedLine, FeedsTheFieldsOfTheSelectedTab) {
    const LineCase& c = GetParam();
    OpenedPanel panel;
    panel.Select(c.selected);
    // Even an empty or wordy line ends in Done, and the fields then show the zero-input result.
    EXPECT_EQ(panel.Type(c.line), kDone);
    ExpectShown(panel, c.shown, c.line);
    EXPECT_EQ(panel.Line(), c.line); // the box itself is not changed
}

INSTANTIATE_TEST_SUITE_P(VectorPanel, RefusedLine, ::testing::ValuesIn(kRefusedLineCases),
                         testing_rows::kByName);

// The 80-character line is read to its end, not cut at a field width.
TEST(VectorPanel, ALongLineIsReadWhole) {
    OpenedPanel angles;
    EXPECT_EQ(angles.Type(std::string(78, ' ') + "12"), kDone);
    EXPECT_EQ(angles.Text(VectorField::Theta), "12.0000");
    EXPECT_EQ(angles.Line().size(), 80u);

    // In the components tab the three numbers are normalised. The length is sqrt(0.5 + 0.5 + 0.25)
    // = 1.118034, so i = j = 0.632456 and k = -0.447214, giving Theta = arccos(-0.447214) =
    // 116.5651.
    const std::string sqrtHalf = "0.707106781186547524400844362104849039";
    OpenedPanel components;
    components.Select(Direction::VectorToAngles);
    EXPECT_EQ(components.Type(sqrtHalf + " " + sqrtHalf + " -0.5"), kDone);
    EXPECT_EQ(components.Line().size(), 82u);
    ExpectShown(components, {"116.5651", "45.0000", "1.0000", "0.632456", "0.632456", "-0.447214"},
                "82");
}

TEST(VectorPanel, AHugeLineNumberInTab1OverflowsBeforeAnyFieldIsWritten) {
    OpenedPanel panel;
    panel.Select(Direction::VectorToAngles);
    panel.TypeField(VectorField::I, "untouched");
    EXPECT_EQ(panel.Type("2e154 0 0"), kOverflow);
    EXPECT_EQ(panel.Text(VectorField::I), "untouched");
}

// Transfer joins the field texts with blanks into the line. Here Theta, Phi and an empty R give a
// trailing blank. Setting the line runs the line handler, which recalculates, so K becomes cos45 =
// 0.707107.
TEST(VectorPanel, TransferBuildsTheLineFromTheFieldsAsTheyStand) {
    OpenedPanel angles;
    angles.TypeField(VectorField::Theta, "45.0000");
    angles.TypeField(VectorField::Phi, "90.0000");
    angles.Panel().btEditTransClick();
    EXPECT_EQ(angles.Line(), "45.0000 90.0000 ");
    EXPECT_EQ(angles.Text(VectorField::Theta), "45.0000");
    EXPECT_EQ(angles.Text(VectorField::K), "0.707107");

    OpenedPanel components;
    components.Select(Direction::VectorToAngles);
    EXPECT_EQ(components.Type("1 1 1"), kDone);
    components.Panel().btEditTransClick();
    EXPECT_EQ(components.Line(), "0.577350 0.577350 0.577350");
    // Setting the line to a different text counted one change; a second transfer of the same text
    // adds none.
    EXPECT_EQ(components.LineChanges(), 1);
    components.Panel().btEditTransClick(); // the same text: nothing runs
    EXPECT_EQ(components.LineChanges(), 1);
}

// BitBtn1Click shows exactly one notice. The test pins its newline count, its final newline and
// three of its lines.
TEST(VectorPanel, TheNoteHasSevenLinesAndAFinalBreak) {
    OpenedPanel panel;
    panel.Panel().BitBtn1Click();
    ASSERT_EQ(panel.Notices().size(), 1u);
    const std::string& note = panel.Notices()[0];
    // Seven newlines in all, the last one ending the text.
    EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 7);
    EXPECT_EQ(note.back(), '\n');
    EXPECT_NE(note.find("\n      Угол Phi (UG) -> это угол Theta=0°..+180°\n"), std::string::npos);
    EXPECT_NE(note.find("\n\nПроверка ввода:\n"), std::string::npos);
    EXPECT_NE(note.find("\n      koef=1/|{i,j,k}|\n"), std::string::npos);
}

} // namespace
