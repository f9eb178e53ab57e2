#include "common/Errors.h"
#include "common/Outcome.h"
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

void PrintTo(const Outcome& outcome, std::ostream* out) {
    static const char* const kinds[] = {"Done", "Stopped", "Fault"};
    *out << kinds[static_cast<int>(outcome.How())] << ' ' << outcome.Text();
}

} // namespace common

namespace {

using direction::Direction;
using direction::VectorField;

const common::Outcome kDone = common::Outcome::Done();
const common::Outcome kOverflow = common::Outcome::Fault(common::kOverflowText);

// The panel's text view as the window opens: r empty, the others "0".
class OpenedPanel : public direction::VectorTexts {
public:
    OpenedPanel() : VectorTexts(Direction::AnglesToVector) {
        for (const VectorField field :
             {VectorField::Theta, VectorField::Phi, VectorField::I, VectorField::J, VectorField::K})
            TypeField(field, "0");
    }
};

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

TEST(VectorPanel, VectorToAnglesShowsTheUnitVectorAndItsAngles) {
    struct Case {
        const char *i, *j, *k;
        Shown shown;
    };
    const Case cases[] = {
        {"0", "0", "0", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
        {"1", "1", "1", {"54.7356", "45.0000", "1.0000", "0.577350", "0.577350", "0.577350"}},
        {"3", "4", "0", {"90.0000", "53.1301", "1.0000", "0.600000", "0.800000", "0.000000"}},
        {"0", "-1", "0", {"90.0000", "270.0000", "1.0000", "0.000000", "-1.000000", "0.000000"}},
        {"-1", "0", "0", {"90.0000", "180.0000", "1.0000", "-1.000000", "0.000000", "0.000000"}},
        {"1", "-1", "0", {"90.0000", "315.0000", "1.0000", "0.707107", "-0.707107", "0.000000"}},
        {"0", "0", "5", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
        {"1", "-0.0000001", "0", {"90.0000", "0.0000", "1.0000", "1.000000", nullptr, "0.000000"}},
        // Along -k Theta is the top of its range, not 0.
        {"0", "0", "-1", {"180.0000", "0.0000", "1.0000", "0.000000", "0.000000", "-1.000000"}},
        // Within the tolerance of unit length: not normalised, and no arccosine fault.
        {"0", "0", "1.0000005", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000001"}},
        {"0,6", "0,8", "", {"90.0000", "53.1301", "1.0000", "0.600000", "0.800000", "0.000000"}},
    };
    for (const auto& c : cases) {
        OpenedPanel panel;
        panel.Select(Direction::VectorToAngles);
        panel.TypeField(VectorField::I, c.i);
        panel.TypeField(VectorField::J, c.j);
        panel.TypeField(VectorField::K, c.k);
        EXPECT_EQ(panel.Panel().btCalcSfClick(), kDone);
        ExpectShown(panel, c.shown, std::string(c.i) + "," + c.j + "," + c.k);
    }
}

TEST(VectorPanel, AnglesToVectorShowsTheReducedAnglesAndTheVector) {
    struct Case {
        const char *theta, *phi, *r;
        Shown shown;
    };
    const Case cases[] = {
        {"90", "90", "", {"90.0000", "90.0000", "1.0000", "0.000000", "1.000000", "0.000000"}},
        {"45", "370", "7", {"45.0000", "10.0000", "1.0000", "0.696364", "0.122788", "0.707107"}},
        {"200", "0", "", {"20.0000", "0.0000", "1.0000", "0.342020", "0.000000", "0.939693"}},
        {"-30", "0", "", {"30.0000", "180.0000", "1.0000", "-0.500000", nullptr, "0.866025"}},
        {"45", "-90", "", {"45.0000", "270.0000", "1.0000", "0.000000", "-0.707107", "0.707107"}},
        {"179.9999",
         "0",
         "",
         {"179.9999", "0.0000", "1.0000", "0.000002", "0.000000", "-1.000000"}},
        {"12,5", "0", "", {"12.5000", "0.0000", "1.0000", "0.216440", "0.000000", "0.976296"}},
        {"180", "0", "", {"180.0000", "0.0000", "1.0000", "0.000000", "0.000000", "-1.000000"}},
        {"abc", "7 apples", "", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
        {"1,5e2", "0", "", {"150.0000", "0.0000", "1.0000", "0.500000", "0.000000", "-0.866025"}},
    };
    for (const auto& c : cases) {
        OpenedPanel panel;
        panel.TypeField(VectorField::Theta, c.theta);
        panel.TypeField(VectorField::Phi, c.phi);
        panel.TypeField(VectorField::R, c.r);
        EXPECT_EQ(panel.Panel().btCalcSfClick(), kDone);
        ExpectShown(panel, c.shown, std::string(c.theta) + "," + c.phi + "," + c.r);
    }
}

TEST(VectorPanel, HugeValuesNeverWriteBeyondTheFieldOrHang) {
    OpenedPanel panel;
    panel.TypeField(VectorField::Theta, "1e300");
    panel.TypeField(VectorField::Phi, std::string(200, '9'));
    EXPECT_EQ(panel.Panel().btCalcSfClick(), kDone);
    for (const std::string& text : panel.Texts())
        EXPECT_LE(text.size(), 79u) << text;
}

TEST(VectorPanel, OverflowEndsTheCalculationBeforeAnyResultIsWritten) {
    struct Case {
        const char* i;
        const char* error;
    };
    const Case cases[] = {{"1e200", "Floating point overflow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        OpenedPanel panel;
        panel.Select(Direction::VectorToAngles);
        panel.TypeField(VectorField::Theta, "12");
        panel.TypeField(VectorField::I, c.i);
        panel.TypeField(VectorField::J, "0,5");
        EXPECT_EQ(panel.Panel().btCalcSfClick(), common::Outcome::Fault(c.error));
        EXPECT_EQ(panel.Text(VectorField::I), c.i);
        EXPECT_EQ(panel.Text(VectorField::J), "0.5"); // the comma-to-point step stays
        EXPECT_EQ(panel.Text(VectorField::Theta), "12");
    }
}

// A number beyond the double range, in a field or in the line, ends the
// handler as an overflow before any field is written.
TEST(VectorPanel, ANumberBeyondTheDoubleRangeIsAnOverflowAndWritesNothing) {
    struct Case {
        const char* name;
        Direction selected;
        VectorField field; // typed over "0,5"
        const char* line;  // typed instead when not null
    };
    const Case cases[] = {
        {"theta", Direction::AnglesToVector, VectorField::Theta, nullptr},
        {"r after theta and phi", Direction::AnglesToVector, VectorField::R, nullptr},
        {"i", Direction::VectorToAngles, VectorField::I, nullptr},
        {"k after i and j", Direction::VectorToAngles, VectorField::K, nullptr},
        {"the line in tab 0", Direction::AnglesToVector, VectorField::Theta, "1e400 30"},
        {"the line in tab 1", Direction::VectorToAngles, VectorField::I, "1 -1e999 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedPanel panel;
        panel.Select(c.selected);
        for (const direction::VectorFieldNames& names : direction::kVectorFieldNames)
            panel.TypeField(names.field, "0,5");
        if (!c.line)
            panel.TypeField(c.field, "1e400");
        const auto typed = panel.Texts();
        EXPECT_EQ(c.line ? panel.Type(c.line) : panel.Panel().btCalcSfClick(), kOverflow);
        EXPECT_EQ(panel.Texts(), typed);
    }
}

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
    while (std::getline(table, row)) {
        if (row.empty() || row.front() == '#')
            continue;
        std::vector<std::string> columns;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '\t');)
            columns.push_back(cell);
        ASSERT_EQ(columns.size(), 8u) << row;
        OpenedPanel panel;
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
    EXPECT_GT(rows, 0);
}

// Lines the command line refuses, which the window still answers.
TEST(VectorPanel, TheLineFeedsTheComponentsInTab1) {
    struct Case {
        const char* line;
        Shown shown;
    };
    const Case cases[] = {
        {"", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
    };
    for (const auto& c : cases) {
        OpenedPanel panel;
        panel.Select(Direction::VectorToAngles);
        EXPECT_EQ(panel.Type(c.line), kDone);
        ExpectShown(panel, c.shown, c.line);
        EXPECT_EQ(panel.Line(), c.line); // the box itself is not changed
    }
}

TEST(VectorPanel, TheLineFeedsTheAnglesInTab0) {
    struct Case {
        const char* line;
        Shown shown;
    };
    const Case cases[] = {
        {"abc", {"0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000"}},
    };
    for (const auto& c : cases) {
        OpenedPanel panel;
        EXPECT_EQ(panel.Type(c.line), kDone);
        ExpectShown(panel, c.shown, c.line);
    }
}

TEST(VectorPanel, ALongLineIsReadWhole) {
    OpenedPanel angles;
    EXPECT_EQ(angles.Type(std::string(78, ' ') + "12"), kDone);
    EXPECT_EQ(angles.Text(VectorField::Theta), "12.0000");
    EXPECT_EQ(angles.Line().size(), 80u);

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
    EXPECT_EQ(components.LineChanges(), 1);
    components.Panel().btEditTransClick(); // the same text: nothing runs
    EXPECT_EQ(components.LineChanges(), 1);
}

TEST(VectorPanel, TheNoteHasSevenLinesAndAFinalBreak) {
    OpenedPanel panel;
    panel.Panel().BitBtn1Click();
    ASSERT_EQ(panel.Notices().size(), 1u);
    const std::string& note = panel.Notices()[0];
    EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 7);
    EXPECT_EQ(note.back(), '\n');
    EXPECT_NE(note.find("\n      Угол Phi (UG) -> это угол Theta=0°..+180°\n"), std::string::npos);
    EXPECT_NE(note.find("\n\nПроверка ввода:\n"), std::string::npos);
    EXPECT_NE(note.find("\n      koef=1/|{i,j,k}|\n"), std::string::npos);
}

} // namespace
