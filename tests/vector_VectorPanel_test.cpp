#include "common/Errors.h"
#include "vector/VectorPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using direction::Direction;
using direction::VectorField;

// The panel over a map of field texts.
class FakePanel : public direction::VectorPanel {
public:
    Direction selected = Direction::AnglesToVector;
    std::map<VectorField, std::string> fields{{VectorField::Theta, "0"}, {VectorField::Phi, "0"},
                                              {VectorField::R, ""},      {VectorField::I, "0"},
                                              {VectorField::J, "0"},     {VectorField::K, "0"}};
    std::string line;
    int lineChanges = 0;
    std::vector<std::string> notices;

    void Type(const std::string& text) {
        line = text;
        dxEdChange();
    }

protected:
    Direction SelectedDirection() const override { return selected; }
    std::string FieldText(VectorField f) const override { return fields.at(f); }
    void SetFieldText(VectorField f, const std::string& text) override { fields[f] = text; }
    std::string LineText() const override { return line; }
    void SetLineText(const std::string& text) override {
        ++lineChanges;
        Type(text);
    }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
};

struct Shown {
    const char *theta, *phi, *r, *i, *j, *k;
};

void ExpectShown(const FakePanel& panel, const Shown& s, const std::string& context) {
    EXPECT_EQ(panel.fields.at(VectorField::Theta), s.theta) << context;
    EXPECT_EQ(panel.fields.at(VectorField::Phi), s.phi) << context;
    EXPECT_EQ(panel.fields.at(VectorField::R), s.r) << context;
    EXPECT_EQ(panel.fields.at(VectorField::I), s.i) << context;
    if (s.j) {
        EXPECT_EQ(panel.fields.at(VectorField::J), s.j) << context;
    }
    EXPECT_EQ(panel.fields.at(VectorField::K), s.k) << context;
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
        FakePanel panel;
        panel.selected = Direction::VectorToAngles;
        panel.fields[VectorField::I] = c.i;
        panel.fields[VectorField::J] = c.j;
        panel.fields[VectorField::K] = c.k;
        panel.btCalcSfClick();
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
        // Theta beyond 0..180 turns the direction over: the shown angles are
        // those of the direction typed.
        {"200", "0", "", {"160.0000", "180.0000", "1.0000", "-0.342020", nullptr, "-0.939693"}},
        {"-200", "0", "", {"160.0000", "0.0000", "1.0000", "0.342020", "0.000000", "-0.939693"}},
        {"540", "0", "", {"180.0000", "0.0000", "1.0000", "0.000000", "0.000000", "-1.000000"}},
        {"300", "90", "", {"60.0000", "270.0000", "1.0000", "-0.000000", "-0.866025", "0.500000"}},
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
        FakePanel panel;
        panel.fields[VectorField::Theta] = c.theta;
        panel.fields[VectorField::Phi] = c.phi;
        panel.fields[VectorField::R] = c.r;
        panel.btCalcSfClick();
        ExpectShown(panel, c.shown, std::string(c.theta) + "," + c.phi + "," + c.r);
    }
}

TEST(VectorPanel, HugeValuesNeverWriteBeyondTheFieldOrHang) {
    FakePanel panel;
    panel.fields[VectorField::Theta] = "1e300";
    panel.fields[VectorField::Phi] = std::string(200, '9');
    panel.btCalcSfClick();
    for (const auto& [field, text] : panel.fields)
        EXPECT_LE(text.size(), 79u) << "field " << static_cast<int>(field);
}

TEST(VectorPanel, OverflowEndsTheCalculationBeforeAnyResultIsWritten) {
    struct Case {
        const char* i;
        const char* error;
    };
    const Case cases[] = {{"1e200", "Floating point overflow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        FakePanel panel;
        panel.selected = Direction::VectorToAngles;
        panel.fields[VectorField::Theta] = "12";
        panel.fields[VectorField::I] = c.i;
        panel.fields[VectorField::J] = "0,5";
        try {
            panel.btCalcSfClick();
            ADD_FAILURE() << "no error for " << c.i;
        } catch (const common::FloatError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(panel.fields[VectorField::I], c.i);
        EXPECT_EQ(panel.fields[VectorField::J], "0.5"); // the comma-to-point step stays
        EXPECT_EQ(panel.fields[VectorField::Theta], "12");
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
        FakePanel panel;
        panel.selected = c.selected;
        for (auto& [field, text] : panel.fields)
            text = "0,5";
        if (!c.line)
            panel.fields[c.field] = "1e400";
        const auto typed = panel.fields;
        try {
            if (c.line)
                panel.Type(c.line);
            else
                panel.btCalcSfClick();
            ADD_FAILURE() << "no error";
        } catch (const common::FloatError& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
        EXPECT_EQ(panel.fields, typed);
    }
}

TEST(VectorPanel, AnInfiniteAngleEndsTheCalculation) {
    FakePanel panel;
    panel.fields[VectorField::Theta] = "1e400";
    EXPECT_THROW(panel.btCalcSfClick(), common::FloatError);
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
        FakePanel panel;
        panel.selected = columns[0] == "vector-to-angles" ? Direction::VectorToAngles
                                                          : Direction::AnglesToVector;
        panel.Type(columns[1]);
        ExpectShown(panel,
                    {columns[2].c_str(), columns[3].c_str(), columns[4].c_str(), columns[5].c_str(),
                     columns[6].c_str(), columns[7].c_str()},
                    row);
        EXPECT_EQ(panel.line, columns[1]); // the box itself is not changed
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
        FakePanel panel;
        panel.selected = Direction::VectorToAngles;
        panel.Type(c.line);
        ExpectShown(panel, c.shown, c.line);
        EXPECT_EQ(panel.line, c.line); // the box itself is not changed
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
        FakePanel panel;
        panel.Type(c.line);
        ExpectShown(panel, c.shown, c.line);
    }
}

TEST(VectorPanel, ALongLineIsReadWhole) {
    FakePanel angles;
    angles.Type(std::string(78, ' ') + "12");
    EXPECT_EQ(angles.fields[VectorField::Theta], "12.0000");
    EXPECT_EQ(angles.line.size(), 80u);

    const std::string sqrtHalf = "0.707106781186547524400844362104849039";
    FakePanel components;
    components.selected = Direction::VectorToAngles;
    components.Type(sqrtHalf + " " + sqrtHalf + " -0.5");
    EXPECT_EQ(components.line.size(), 82u);
    ExpectShown(components, {"116.5651", "45.0000", "1.0000", "0.632456", "0.632456", "-0.447214"},
                "82");
}

TEST(VectorPanel, AHugeLineNumberInTab1OverflowsBeforeAnyFieldIsWritten) {
    FakePanel panel;
    panel.selected = Direction::VectorToAngles;
    panel.fields[VectorField::I] = "untouched";
    EXPECT_THROW(panel.Type("2e154 0 0"), common::FloatError);
    EXPECT_EQ(panel.fields[VectorField::I], "untouched");
}

TEST(VectorPanel, TransferBuildsTheLineFromTheFieldsAsTheyStand) {
    FakePanel angles;
    angles.fields[VectorField::Theta] = "45.0000";
    angles.fields[VectorField::Phi] = "90.0000";
    angles.btEditTransClick();
    EXPECT_EQ(angles.line, "45.0000 90.0000 ");
    EXPECT_EQ(angles.fields[VectorField::Theta], "45.0000");
    EXPECT_EQ(angles.fields[VectorField::K], "0.707107");

    FakePanel components;
    components.selected = Direction::VectorToAngles;
    components.Type("1 1 1");
    components.btEditTransClick();
    EXPECT_EQ(components.line, "0.577350 0.577350 0.577350");
    EXPECT_EQ(components.lineChanges, 1);
    components.btEditTransClick(); // the same text: nothing runs
    EXPECT_EQ(components.lineChanges, 1);
}

TEST(VectorPanel, TheNoteHasSevenLinesAndAFinalBreak) {
    FakePanel panel;
    panel.BitBtn1Click();
    ASSERT_EQ(panel.notices.size(), 1u);
    const std::string& note = panel.notices[0];
    EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 7);
    EXPECT_EQ(note.back(), '\n');
    EXPECT_NE(note.find("\n      Угол Phi (UG) -> это угол Theta=0°..+180°\n"), std::string::npos);
    EXPECT_NE(note.find("\n\nПроверка ввода:\n"), std::string::npos);
    EXPECT_NE(note.find("\n      koef=1/|{i,j,k}|\n"), std::string::npos);
}

} // namespace
