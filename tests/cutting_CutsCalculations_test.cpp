/*
 * Drives the cutting calculations through a text view and checks every text and logged call that a
 * routine leaves behind. Cuts builds a CutsTexts view and a CutsCalculations bound to it. Each
 * test types texts by control name, runs one routine, and compares the whole text map and the
 * view's log with expectations built from kStart using With. The table rows (Case, CommaCase,
 * FaultCase) carry their routine as a std::function, so one parameterised test body serves every
 * routine's table. The figures in the rows fit the relations worked out beside each table.
 */
#include "cutting/core/CutsCalculations.h"

#include "common/Errors.h"
#include "common/Outcome.h"
#include "cutting/core/CutsTexts.h"
#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace common {

// Lets gtest print an Outcome in failure messages instead of raw bytes; it is found through the
// common namespace. The kind name is read by the integer value of How(), in the order Done,
// Stopped, Fault.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    static const char* const kinds[] = {"Done", "Stopped", "Fault"};
    *out << kinds[static_cast<int>(outcome.How())] << ' ' << outcome.Text();
}

} // namespace common

namespace {

using Texts = std::map<std::string, std::string>; // control name -> text
using Calls = std::vector<std::string>;

// Routines return an Outcome, and the tables compare against these two with ==, so a row only
// names its status when it is not kDone.
const common::Outcome kDone = common::Outcome::Done();
const common::Outcome kStopped = common::Outcome::Stopped();

// The calculations over the text view. The tests name each field after its
// control, as the user knows them; the view's log is what the user would see
// happen: focus moves, balloons and boxes, in order.
struct Cuts {
    // InitialiseFields writes the start texts that StartTextsOfTheParameterPanel expects to equal
    // kStart, with an empty log.
    Cuts() { calculations.InitialiseFields(); }

    // Types each text given into the field of its control.
    void Type(const Texts& texts) {
        // A map walks its keys in sorted order, so the controls are typed in name order rather
        // than in the order a row lists them. A control name missing from kFieldNames matches
        // nothing and is dropped silently, so a misspelt name in a row types nothing.
        for (const auto& [control, text] : texts)
            for (const cutting::FieldNames& names : cutting::kFieldNames)
                if (names.control == control)
                    view.Type(names.field, text);
    }
    // Snapshots by value, so later typing or routines do not change an expectation already taken.
    Texts TextsNow() const { return view.TextsByControl(); }
    Calls CallsNow() const { return view.Log(); }

    // view must stay declared above calculations: members are constructed in declaration order,
    // and calculations is built from view.
    cutting::CutsTexts view;
    cutting::CutsCalculations calculations{view};
};

// These build log entries in the exact form the view records them, so a row's calls compare as
// plain strings.
std::string Select(const char* field) {
    return std::string("select ") + field;
}
std::string Balloon(const std::string& text) {
    return "balloon: " + text;
}
std::string Box(const std::string& text) {
    // Every box the routines show carries this same title before the slash, except the force
    // step's warning, which the rows spell out in full.
    return "box: Предупреждение... / " + text;
}

// The texts InitialiseFields writes; every expectation starts from this map and lays the typed and
// written texts over it.
const Texts kStart = {
    {"BaseD", "30"},    {"BaseZ", "3"},     {"BaseB", "15"},           {"BaseT", "15"},
    {"BaseVc", "560."}, {"Basefz", "0.3"},  {"ComboBoxStkpd", "0.70"}, {"EditStn", "0"},
    {"EditStVc", "0"},  {"EditStVf", "0"},  {"EditStfz", "0"},         {"EditStQ", "0"},
    {"EditSthm2", "0"}, {"EditStP", "0"},   {"EditStPn1", "0"},        {"EditStM", "0"},
    {"EditStPn2", "0"}, {"EditStPn3", "0"},
};

// Takes texts by value so the caller's map stays intact. Later changes replace earlier texts for
// the same name, and new names are added.
Texts With(Texts texts, const Texts& changes) {
    for (const auto& [name, text] : changes)
        texts[name] = text;
    return texts;
}

// The fields "Расчет" fills from the start texts, in the order it writes them.
const Texts kChainSpeedAndFeed = {{"EditStn", "5941.785"},
                                  {"EditStVc", "560.000"},
                                  {"EditStVf", "5347.61"},
                                  {"EditStfz", "0.30000"}};
// Worked chain from kStart: n = 1000·560/(π·30) = 5941.785; vf = 0.3·3·5941.785 = 5347.61; Q =
// 15·15·5347.61/1000 = 1203.21225; hm2 = 0.3·√(15/30) = 0.21213203.
const Texts kChainResults = With(kChainSpeedAndFeed, {{"EditStQ", "1203.21225"},
                                                      {"EditSthm2", "0.21213203"},
                                                      {"EditStP", "800.30"},
                                                      {"EditStPn1", "22.92692"},
                                                      {"EditStPn2", "7.32301"},
                                                      {"EditStM", "12.00450"},
                                                      {"EditStPn3", "7.46947"}});

using Routine = std::function<common::Outcome(Cuts&)>;

// A routine run on the start texts with some fields typed over: the whole
// resulting set of texts and every call are checked, so untouched fields are too.
struct Case {
    const char* name;
    Texts typed;
    // Only fields the routine rewrote belong here. Fields typed but left alone are already in
    // typed and must not be repeated.
    Texts changed; // what the routine wrote, on top of the typed texts
    Calls calls;
    common::Outcome status = kDone;
    // Passed to SelectForceSet before the routine runs. 0 and 1 pick the two coefficient sets, and
    // -1 stands for no item selected.
    int forceSet = 0;
    Routine routine = {}; // set for the whole table by ForRoutine
};

// Makes gtest show the row's name rather than dumping the struct when a row fails.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Fills in the one routine for a whole table, so the rows themselves never repeat it.
std::vector<Case> ForRoutine(std::vector<Case> cases, const Routine& routine) {
    for (Case& c : cases)
        c.routine = routine;
    return cases;
}

class RoutineRow : public ::testing::TestWithParam<Case> {};

// Order matters: texts are typed first, then the force set is chosen, then the routine runs. The
// expected texts are kStart, overlaid with typed, overlaid with changed.
TEST_P(RoutineRow, LeavesTheTextsAndCallsOfItsRow) {
    const Case& c = GetParam();
    Cuts form;
    form.Type(c.typed);
    form.view.SelectForceSet(c.forceSet);
    EXPECT_EQ(c.routine(form), c.status);
    EXPECT_EQ(form.TextsNow(), With(With(kStart, c.typed), c.changed));
    EXPECT_EQ(form.CallsNow(), c.calls);
}

TEST(CutsCalculations, StartTextsOfTheParameterPanel) {
    Cuts form;
    EXPECT_EQ(form.TextsNow(), kStart);
    EXPECT_TRUE(form.CallsNow().empty());
}

std::vector<Case> CalcAllRows() {
    const std::string badDepth = "Ошибка задания 'Глубина реза' - ae";
    // The four tooth-count refusals share this log: focus on BaseZ, then the box.
    const Calls rejectTeeth = {Select("BaseZ"), Box("Ошибка задания 'Числа зубьев' - z")};
    return ForRoutine(
        {
            {"initial values: every group filled, only the chip thickness moves the caret",
             {},
             kChainResults,
             {"caret EditSthm2"}},
            {"second coefficient set",
             {},
             With(kChainResults, {{"EditStP", "334.57"},
                                  {"EditStPn1", "9.58473"},
                                  {"EditStPn2", "3.06142"},
                                  {"EditStM", "5.01855"},
                                  {"EditStPn3", "3.12265"}}),
             {"caret EditSthm2"},
             kDone,
             1},
            {"empty diameter stops before writing anything else",
             {{"BaseD", ""}},
             {{"BaseD", "0.000"}},
             {Select("BaseD"), Box("Ошибка задания 'диаметра инструмента' - D")},
             kStopped},
            {"zero teeth", {{"BaseZ", "0"}}, {}, rejectTeeth, kStopped},
            {"negative teeth", {{"BaseZ", "-3"}}, {{"BaseZ", "0"}}, rejectTeeth, kStopped},
            {"letters for teeth", {{"BaseZ", "abc"}}, {{"BaseZ", "0"}}, rejectTeeth, kStopped},
            // A tooth count is a whole number in the int range, or it is refused.
            {"4.5 teeth", {{"BaseZ", "4.5"}}, {{"BaseZ", "0"}}, rejectTeeth, kStopped},
            {"2.5 teeth", {{"BaseZ", "2.5"}}, {{"BaseZ", "0"}}, rejectTeeth, kStopped},
            {"teeth beyond the int range",
             {{"BaseZ", "100000000000"}},
             {{"BaseZ", "0"}},
             rejectTeeth,
             kStopped},
            {"4.0 teeth count as 4 and stay as typed",
             {{"BaseZ", "4.0"}},
             With(kChainResults,
                  {{"EditStVf", "7130.14"}, {"EditStQ", "1604.28150"}, {"EditStPn1", "30.56920"}}),
             {"caret EditSthm2"}},
            {"negative cutting speed",
             {{"BaseVc", "-560"}},
             {{"BaseVc", "0.000"}},
             {Select("BaseVc"), Box("Ошибка задания 'Скорости резания' - vc")},
             kStopped},
            {"a decimal comma in the feed per tooth reads as a point",
             {{"Basefz", "0,3"}},
             kChainResults,
             {"caret EditSthm2"}},
            {"trailing letters after the feed per tooth are ignored and kept",
             {{"Basefz", "0.3abc"}},
             kChainResults,
             {"caret EditSthm2"}},
            {"empty depth of cut stops at the chip thickness; force and power untouched",
             {{"BaseT", ""}},
             With(kChainSpeedAndFeed, {{"BaseT", "0.000"}, {"EditStQ", "0.00000"}}),
             {Select("BaseT"), Balloon("Ошибка задания глубины реза...<=0"), Select("BaseT"),
              Box(badDepth)},
             kStopped},
            {"the force step rejects a feed per tooth of 0.0001 and ends the chain",
             {{"Basefz", "0.0001"}},
             With(kChainSpeedAndFeed, {{"EditStVf", "1.78"},
                                       {"EditStfz", "0.00010"},
                                       {"EditStQ", "0.40050"},
                                       {"EditSthm2", "0.00007071"}}),
             {"caret EditSthm2", Balloon("Ошибка вычисления-> Sz=fz=0."),
              "box: Предупреждение..(Расчет Pz). / Ошибка вычисления-> Sz=fz=0."},
             kStopped},
            {"a spindle speed too small for a double stops after the feed rate",
             {{"BaseD", "1e300"}, {"BaseVc", "1e-300"}},
             {{"EditStn", "0.000"}, {"EditStVc", "0.000"}, {"EditStVf", "0.00"}},
             {Box("Расчет подачи на зуб \n n=0. \n Расчет прерван.")},
             kStopped},
        },
        [](Cuts& form) { return form.calculations.CalcAll(); });
}

// kByName turns each row's name into its test name, so the rows need distinct names.
INSTANTIATE_TEST_SUITE_P(CalcAll, RoutineRow, ::testing::ValuesIn(CalcAllRows()),
                         testing_rows::kByName);

// Rows fit vc = π·D·n/1000. D 30 and n 1000 give 94.248, D 100 and n 10000 give 3141.593, and n
// 1500.5 gives 141.419. A bad spindle speed goes on with 0, but a zero diameter stops and leaves
// EditStVc as typed.
std::vector<Case> CalcSpeedRows() {
    const std::string badSpeed = "Ошибка задания оборотов шпинделя...<=0";
    const std::string badDiameter = "Ошибка задания 'диаметра инструмента' - D";
    return ForRoutine(
        {
            {"D 30, n 1000", {{"EditStn", "1000"}}, {{"EditStVc", "94.248"}}, {Select("EditStVc")}},
            {"D 100, n 10000",
             {{"BaseD", "100"}, {"EditStn", "10000"}},
             {{"EditStVc", "3141.593"}},
             {Select("EditStVc")}},
            {"a unit after the diameter is ignored and kept",
             {{"BaseD", "30 мм"}, {"EditStn", "1000"}},
             {{"EditStVc", "94.248"}},
             {Select("EditStVc")}},
            {"a decimal comma in the spindle speed reads as a point",
             {{"EditStn", "1500,5"}},
             {{"EditStVc", "141.419"}},
             {Select("EditStVc")}},
            {"empty spindle speed goes on with 0",
             {{"EditStn", ""}},
             {{"EditStn", "0.000"}, {"EditStVc", "0.000"}},
             {Select("EditStn"), Balloon(badSpeed), Select("EditStVc")}},
            {"negative spindle speed",
             {{"EditStn", "-5"}},
             {{"EditStn", "0.000"}, {"EditStVc", "0.000"}},
             {Select("EditStn"), Balloon(badSpeed), Select("EditStVc")}},
            {"zero diameter: two decimals, balloon and box, result kept",
             {{"BaseD", "0"}, {"EditStVc", "12.345"}},
             {{"BaseD", "0.00"}},
             {Select("BaseD"), Balloon(badDiameter), Box(badDiameter)},
             kStopped},
        },
        [](Cuts& form) { return form.calculations.CalcSpeed(); });
}

INSTANTIATE_TEST_SUITE_P(CalcSpeed, RoutineRow, ::testing::ValuesIn(CalcSpeedRows()),
                         testing_rows::kByName);

// Rows fit fz = vf/(z·n). 1000/(3·1000) = 0.33333 and 500/(4·2500) = 0.05000. An empty feed rate
// or feed per tooth only moves the focus, while a bad z or n stops with a box.
std::vector<Case> CalcFeedPerToothRows() {
    const Texts typical = {{"EditStVf", "1000"}, {"EditStn", "1000"}};
    return ForRoutine(
        {
            {"vf 1000, z 3, n 1000", typical, {{"EditStfz", "0.33333"}}, {Select("EditStfz")}},
            {"vf 500, z 4, n 2500",
             {{"EditStVf", "500"}, {"BaseZ", "4"}, {"EditStn", "2500"}},
             {{"EditStfz", "0.05000"}},
             {Select("EditStfz")}},
            {"empty feed rate counts as 0 without a message",
             {{"EditStVf", ""}, {"EditStn", "1000"}},
             {{"EditStVf", "0.000"}, {"EditStfz", "0.00000"}},
             {Select("EditStVf"), Select("EditStfz")}},
            {"the panel's feed per tooth is checked but not used",
             With(typical, {{"Basefz", ""}}),
             {{"Basefz", "0.00000"}, {"EditStfz", "0.33333"}},
             {Select("Basefz"), Select("EditStfz")}},
            {"empty tooth count stops with a box",
             With(typical, {{"BaseZ", ""}}),
             {{"BaseZ", "0"}},
             {Select("BaseZ"), Box("Ошибка задания 'Числа зубьев' - z")},
             kStopped},
            {"empty spindle speed stops with a box and leaves the focus there",
             {{"EditStVf", "1000"}, {"EditStn", ""}},
             {{"EditStn", "0.000"}},
             {Select("EditStn"), Box("Расчет подачи на зуб \n n=0. \n Расчет прерван.")},
             kStopped},
        },
        [](Cuts& form) { return form.calculations.CalcFeedPerTooth(); });
}

INSTANTIATE_TEST_SUITE_P(CalcFeedPerTooth, RoutineRow, ::testing::ValuesIn(CalcFeedPerToothRows()),
                         testing_rows::kByName);

// Rows fit Q = ap·ae·vf/1000. 10·5·1000/1000 = 50 and 12.5·5·1000/1000 = 62.5. A width of 1e100
// gives 5e100, too long for five fixed decimals, so it is written in scientific notation. Each
// empty input is zeroed with its own balloon and focus, in the order width, depth, feed rate.
std::vector<Case> CalcRemovalRateRows() {
    const Texts typical = {{"BaseB", "10"}, {"BaseT", "5"}, {"EditStVf", "1000"}};
    return ForRoutine(
        {
            {"ap 10, ae 5, vf 1000", typical, {{"EditStQ", "50.00000"}}, {}},
            {"a decimal comma in the width reads as a point",
             With(typical, {{"BaseB", "12,5"}}),
             {{"EditStQ", "62.50000"}},
             {}},
            {"empty width counts as 0",
             With(typical, {{"BaseB", ""}}),
             {{"BaseB", "0.000"}, {"EditStQ", "0.00000"}},
             {Select("BaseB"), Balloon("Ошибка задания ширины реза...<=0")}},
            {"all three empty: the last message and focus win",
             {{"BaseB", ""}, {"BaseT", ""}, {"EditStVf", ""}},
             {{"BaseB", "0.000"},
              {"BaseT", "0.000"},
              {"EditStVf", "0.000"},
              {"EditStQ", "0.00000"}},
             {Select("BaseB"), Balloon("Ошибка задания ширины реза...<=0"), Select("BaseT"),
              Balloon("Ошибка задания глубины реза...<=0"), Select("EditStVf"),
              Balloon("Ошибка задания подачи реза...<=0")}},
            {"a result too long for fixed notation is written in scientific notation",
             With(typical, {{"BaseB", "1e100"}}),
             {{"EditStQ", "5.00000e+100"}},
             {}},
        },
        [](Cuts& form) { return form.calculations.CalcRemovalRate(); });
}

INSTANTIATE_TEST_SUITE_P(CalcRemovalRate, RoutineRow, ::testing::ValuesIn(CalcRemovalRateRows()),
                         testing_rows::kByName);

// Rows fit hm2 = fz·√(ae/D). 0.3·√(15/30) = 0.21213203, 0.1·√(1/10) = 0.03162278, and 0.1·√(40/10)
// = 0.2, with ae larger than D accepted.
std::vector<Case> CalcChipThicknessRows() {
    return ForRoutine(
        {
            {"D 30, ae 15, fz 0.3",
             {{"EditStfz", "0.3"}},
             {{"EditSthm2", "0.21213203"}},
             {"caret EditSthm2"}},
            {"D 10, ae 1, fz 0.1",
             {{"BaseD", "10"}, {"BaseT", "1"}, {"EditStfz", "0.1"}},
             {{"EditSthm2", "0.03162278"}},
             {"caret EditSthm2"}},
            {"no upper limit on the depth of cut",
             {{"BaseD", "10"}, {"BaseT", "40"}, {"EditStfz", "0.1"}},
             {{"EditSthm2", "0.20000000"}},
             {"caret EditSthm2"}},
            {"empty feed per tooth goes on with 0 after the box",
             {{"EditStfz", ""}},
             {{"EditStfz", "0.00000"}, {"EditSthm2", "0.00000000"}},
             {Select("EditStfz"), Box("Ошибка задания 'Подача на зуб' - fz"), "caret EditSthm2"}},
            {"zero depth stops, result kept",
             {{"BaseT", "0"}, {"EditStfz", "0.3"}, {"EditSthm2", "1.5"}},
             {{"BaseT", "0.000"}},
             {Select("BaseT"), Box("Ошибка задания 'Глубина реза' - ae")},
             kStopped},
            {"zero diameter stops",
             {{"BaseD", "0"}},
             {{"BaseD", "0.000"}},
             {Select("BaseD"), Box("Ошибка задания 'диаметра инструмента' - D")},
             kStopped},
        },
        [](Cuts& form) { return form.calculations.CalcChipThickness(); });
}

INSTANTIATE_TEST_SUITE_P(CalcChipThickness, RoutineRow,
                         ::testing::ValuesIn(CalcChipThicknessRows()), testing_rows::kByName);

// Force rows on one example. The second set gives 96.07 against 92.08 for the first, and -1 gives
// the same as set 1. An fz of 0.0001 is refused while 0.00011 passes, so the limit lies between
// them. A bad D or ae is replaced and the force still computed, but a bad fz or n stops.
std::vector<Case> CalcForceRows() {
    const Texts example = {{"BaseD", "20"}, {"BaseT", "2"}, {"Basefz", "0.1"}, {"EditStn", "1000"}};
    const std::string badFeed = "Ошибка задания 'Подача на зуб' - fz....";
    const std::string tooSmall = "Ошибка вычисления-> Sz=fz=0.";
    const Calls rejectFeed = {Select("Basefz"), Balloon(badFeed), Box(badFeed)};
    return ForRoutine(
        {
            {"item 1", example, {{"EditStP", "92.08"}}, {}},
            {"item 2", example, {{"EditStP", "96.07"}}, {}, kDone, 1},
            {"no item selected takes the second set",
             example,
             {{"EditStP", "96.07"}},
             {},
             kDone,
             -1},
            {"empty diameter and zero depth are corrected and the force computed",
             With(example, {{"BaseD", ""}, {"BaseT", "0"}}),
             {{"BaseD", "30.000"}, {"BaseT", "7.500"}, {"EditStP", "301.57"}},
             {Select("BaseD"),
              Balloon("Ошибка задания 'диаметра инструмента' - D -> исправлено...."),
              Box("Ошибка задания 'диаметра инструмента' - D -> исправлено...."), Select("BaseT"),
              Balloon("Ошибка задания 'Глубина реза' - ae -> исправлено...."),
              Box("Ошибка задания 'Глубина реза' - ae -> исправлено....")}},
            {"fz 0.0001 is too small; the force is kept",
             With(example, {{"Basefz", "0.0001"}, {"EditStP", "55.5"}}),
             {},
             {Balloon(tooSmall), "box: Предупреждение..(Расчет Pz). / " + tooSmall},
             kStopped},
            {"fz 0.00011 is accepted",
             With(example, {{"Basefz", "0.00011"}}),
             {{"EditStP", "2.23"}},
             {}},
            {"zero fz: field kept as typed",
             With(example, {{"Basefz", "0"}}),
             {},
             rejectFeed,
             kStopped},
            {"negative fz", With(example, {{"Basefz", "-1"}}), {}, rejectFeed, kStopped},
            {"fz with a decimal comma",
             With(example, {{"Basefz", "0,1"}}),
             {{"EditStP", "92.08"}},
             {}},
            {"empty spindle speed",
             With(example, {{"EditStn", ""}}),
             {{"EditStn", "0.000"}},
             {Select("EditStn"), Balloon("Ошибка задания n<=0 (Расчет Pz)...."),
              Box("Ошибка задания n<=0 (Расчет Pz)....")},
             kStopped},
        },
        [](Cuts& form) { return form.calculations.CalcForce(); });
}

INSTANTIATE_TEST_SUITE_P(CalcForce, RoutineRow, ::testing::ValuesIn(CalcForceRows()),
                         testing_rows::kByName);

// Rows fit M = P·D/2000 = 500·20/2000 = 5, Pn3 = 2π·M·n/60000 = 0.52360 and Pn2 = P·vc/61200 =
// 0.81699. Pn1 scales as one over the efficiency: 0.0625·0.80 = 0.05051·0.99 = 0.05. A bad input
// zeroes only the results that use it, and the rest are still written.
std::vector<Case> CalcPowerRows() {
    const Texts example = {{"BaseD", "20"},    {"BaseB", "10"},          {"BaseT", "2"},
                           {"BaseVc", "100"},  {"EditStn", "1000"},      {"EditStVf", "300"},
                           {"EditStP", "500"}, {"ComboBoxStkpd", "0.80"}};
    const Texts results = {{"EditStPn1", "0.06250"},
                           {"EditStPn2", "0.81699"},
                           {"EditStM", "5.00000"},
                           {"EditStPn3", "0.52360"}};
    return ForRoutine(
        {
            {"the example", example, results, {}},
            {"another efficiency changes way 1 only",
             With(example, {{"ComboBoxStkpd", "0.99"}}),
             With(results, {{"EditStPn1", "0.05051"}}),
             {}},
            {"right after start",
             {},
             {{"EditStn", "0.000"},
              {"EditStVf", "0.00000"},
              {"EditStP", "0.00000"},
              {"EditStPn1", "0.00000"},
              {"EditStPn2", "0.00000"},
              {"EditStM", "0.00000"},
              {"EditStPn3", "0.00000"}},
             {Select("EditStn"), Balloon("Число оборотов шпинделя - n<=0.    "), Select("EditStVf"),
              Balloon("Подача резания - vf<=0.    "), Select("EditStP"),
              Balloon("Сила резания - P <=0.    ")}},
            {"zero diameter: torque and way 3 only",
             With(example, {{"BaseD", "0"}}),
             With(results, {{"BaseD", "0.000"}, {"EditStM", "0.00000"}, {"EditStPn3", "0.00000"}}),
             {Select("BaseD"), Balloon("Ошибка задания 'диаметра инструмента' - D")}},
            {"zero cutting speed: way 2 only",
             With(example, {{"BaseVc", "0"}}),
             With(results, {{"BaseVc", "0.00000"}, {"EditStPn2", "0.00000"}}),
             {Select("BaseVc"), Balloon("Ошибка задания 'Скорость реза' - Vc<=0.    ")}},
            {"zero spindle speed: way 3 only",
             With(example, {{"EditStn", "0"}}),
             With(results, {{"EditStn", "0.000"}, {"EditStPn3", "0.00000"}}),
             {Select("EditStn"), Balloon("Число оборотов шпинделя - n<=0.    ")}},
            {"empty width and depth",
             With(example, {{"BaseB", ""}, {"BaseT", "-2"}}),
             With(results, {{"BaseB", "0.00000"}, {"BaseT", "0.00000"}, {"EditStPn1", "0.00000"}}),
             {Select("BaseB"), Balloon("Ошибка задания 'Ширины реза' - ap     "), Select("BaseT"),
              Balloon("Ошибка задания 'Глубина реза' - ae<=0.   ")}},
        },
        [](Cuts& form) { return form.calculations.CalcPower(); });
}

INSTANTIATE_TEST_SUITE_P(CalcPower, RoutineRow, ::testing::ValuesIn(CalcPowerRows()),
                         testing_rows::kByName);

// Shared routines for the comma and fault tables, which set the routine per row instead of through
// ForRoutine.
const Routine kAll = [](Cuts& form) { return form.calculations.CalcAll(); };
const Routine kSpeed = [](Cuts& form) { return form.calculations.CalcSpeed(); };
const Routine kFeed = [](Cuts& form) { return form.calculations.CalcFeedPerTooth(); };
const Routine kRemoval = [](Cuts& form) { return form.calculations.CalcRemovalRate(); };
const Routine kChip = [](Cuts& form) { return form.calculations.CalcChipThickness(); };
const Routine kForce = [](Cuts& form) { return form.calculations.CalcForce(); };
const Routine kPower = [](Cuts& form) { return form.calculations.CalcPower(); };
// The same inputs as CalcPower's example, so comma rows for power start from a state that computes
// every way.
const Texts kPowerInputs = {{"BaseD", "20"},    {"BaseB", "10"},          {"BaseT", "2"},
                            {"BaseVc", "100"},  {"EditStn", "1000"},      {"EditStVf", "300"},
                            {"EditStP", "500"}, {"ComboBoxStkpd", "0.80"}};

struct CommaCase {
    const char* name;
    const char* field;
    // comma is the text typed with a decimal comma; point is the text expected to read as the same
    // number.
    const char* comma;
    const char* point;
    Routine routine;
    Texts other;   // inputs typed besides
    // Spot checks only, since the full comparison is against the point form, not fixed texts.
    Texts results; // some of what both forms write
};

void PrintTo(const CommaCase& c, std::ostream* out) {
    *out << c.name;
}

// Reading stops where the number stops. " 12,5 мм" reads as 12.5, and "1,2,3" reads as 1.2, giving
// Q = 1.2·5·1000/1000 = 6. An exponent after the comma is still read, so "1,5e2" equals 150.
const CommaCase kCommaCases[] = {
    {"DiameterForSpeed",
     "BaseD",
     "12,5",
     "12.5",
     kSpeed,
     {{"EditStn", "1000"}},
     {{"EditStVc", "39.270"}}},
    {"DiameterForAll", "BaseD", "25,5", "25.5", kAll, {}, {{"EditStn", "6990.335"}}},
    {"DiameterWithUnitForChip",
     "BaseD",
     " 12,5 мм",
     "12.5",
     kChip,
     {{"EditStfz", "0.3"}},
     {{"EditSthm2", "0.32863353"}}},
    {"WidthForRemoval",
     "BaseB",
     "12,5",
     "12.5",
     kRemoval,
     {{"BaseT", "5"}, {"EditStVf", "1000"}},
     {{"EditStQ", "62.50000"}}},
    {"WidthWithTwoCommasForRemoval",
     "BaseB",
     "1,2,3",
     "1.2",
     kRemoval,
     {{"BaseT", "5"}, {"EditStVf", "1000"}},
     {{"EditStQ", "6.00000"}}},
    {"DepthForForce",
     "BaseT",
     "2,5",
     "2.5",
     kForce,
     {{"BaseD", "20"}, {"Basefz", "0.1"}, {"EditStn", "1000"}},
     {}},
    {"CuttingSpeedForAll", "BaseVc", "100,5", "100.5", kAll, {}, {{"EditStVc", "100.500"}}},
    {"CuttingSpeedWithExponentForPower", "BaseVc", "1,5e2", "150", kPower, kPowerInputs, {}},
    {"FeedPerToothForAll", "Basefz", "0,05", "0.05", kAll, {}, {{"EditStfz", "0.05000"}}},
    {"EfficiencyForPower",
     "ComboBoxStkpd",
     "0,99",
     "0.99",
     kPower,
     kPowerInputs,
     {{"EditStPn1", "0.05051"}}},
    {"SpindleSpeedForSpeed", "EditStn", "1500,5", "1500.5", kSpeed, {}, {{"EditStVc", "141.419"}}},
    {"FeedRateForFeed",
     "EditStVf",
     "1000,5",
     "1000.5",
     kFeed,
     {{"EditStn", "1000"}},
     {{"EditStfz", "0.33350"}}},
    {"FeedPerToothForChip", "EditStfz", "0,3", "0.3", kChip, {}, {{"EditSthm2", "0.21213203"}}},
    {"ForceForPower", "EditStP", "350,5", "350.5", kPower, kPowerInputs, {{"EditStM", "3.50500"}}},
};

class DecimalComma : public ::testing::TestWithParam<CommaCase> {};

// Every real input reads a decimal comma as a point: the comma form gives the
// same texts and calls as the point form, and stays as typed.
TEST_P(DecimalComma, ReadsAsAPointInEveryRealInput) {
    // Two forms run side by side: they must return the same outcome, log the same calls, and write
    // the same texts except for the field under test, which keeps its comma text.
    const CommaCase& c = GetParam();
    // Labels every failure in this body with the field and its comma text.
    SCOPED_TRACE(std::string(c.field) + " '" + c.comma + "'");
    Cuts withComma;
    withComma.Type(With(c.other, {{c.field, c.comma}}));
    Cuts withPoint;
    withPoint.Type(With(c.other, {{c.field, c.point}}));
    EXPECT_EQ(c.routine(withComma), c.routine(withPoint));
    EXPECT_EQ(withComma.TextsNow(), With(withPoint.TextsNow(), {{c.field, c.comma}}));
    EXPECT_EQ(withComma.CallsNow(), withPoint.CallsNow());
    for (const auto& [name, text] : c.results)
        EXPECT_EQ(withComma.TextsNow().at(name), text) << name;
}

INSTANTIATE_TEST_SUITE_P(CutsCalculations, DecimalComma, ::testing::ValuesIn(kCommaCases),
                         testing_rows::kByName);

// A whole number of teeth reads as such, whatever its form; any other count
// is refused with the message for a bad z rather than cut to a whole number
// or to the int range.
TEST(CutsCalculations, TheToothCountIsAWholeNumberInRange) {
    // Each accepted form reads as 4 teeth, so fz = 1000/(4·1000) = 0.25000, and BaseZ keeps its
    // text as typed.
    for (const char* teeth : {"4", "4.0", "4,0", "+4", " 4 зуба", "4e0"}) {
        Cuts form;
        form.Type({{"BaseZ", teeth}, {"EditStVf", "1000"}, {"EditStn", "1000"}});
        EXPECT_EQ(form.calculations.CalcFeedPerTooth(), kDone);
        EXPECT_EQ(form.TextsNow().at("EditStfz"), "0.25000") << teeth;
        EXPECT_EQ(form.TextsNow().at("BaseZ"), teeth);
    }
    // Fractions, negative fractions, values past the int range ("2147483648" is one past the int
    // maximum) and values past the double range ("1e400") are all refused. BaseZ becomes "0",
    // nothing else is written, and the log holds only the focus and the box.
    for (const char* teeth :
         {"4,5", "4.5", "2.5", "0.5", "100000000000", "2147483648", "1e400", "-0.5"}) {
        Cuts form;
        form.Type({{"BaseZ", teeth}, {"EditStVf", "1000"}, {"EditStn", "1000"}});
        EXPECT_EQ(form.calculations.CalcFeedPerTooth(), kStopped) << teeth;
        EXPECT_EQ(form.TextsNow(),
                  With(kStart, {{"BaseZ", "0"}, {"EditStVf", "1000"}, {"EditStn", "1000"}}))
            << teeth;
        EXPECT_EQ(form.CallsNow(),
                  (Calls{Select("BaseZ"), Box("Ошибка задания 'Числа зубьев' - z")}))
            << teeth;
    }
    // 2147483647, the int maximum itself, is still accepted.
    Cuts form;
    form.Type({{"BaseZ", "2147483647"}, {"EditStVf", "1000"}, {"EditStn", "1"}});
    EXPECT_EQ(form.calculations.CalcFeedPerTooth(), kDone);
}

// The group buttons and link icons, used on what "Расчет" wrote, give its figures back.
TEST(CutsCalculations, AfterCalcAllTheGroupsReproduceItsFigures) {
    // After CalcAll, CalcSpeed turns n 5941.785 and D 30 back into 560.000, and CalcFeedPerTooth
    // gives 0.30000. Image9Click and Image10Click then copy these into BaseVc and Basefz, and a
    // second CalcAll writes the original chain again.
    Cuts form;
    EXPECT_EQ(form.calculations.CalcAll(), kDone);
    EXPECT_EQ(form.calculations.CalcSpeed(), kDone);
    EXPECT_EQ(form.TextsNow().at("EditStVc"), "560.000");
    EXPECT_EQ(form.calculations.CalcFeedPerTooth(), kDone);
    EXPECT_EQ(form.TextsNow().at("EditStfz"), "0.30000");
    form.calculations.Image9Click();
    form.calculations.Image10Click();
    EXPECT_EQ(form.TextsNow().at("BaseVc"), "560.000");
    EXPECT_EQ(form.TextsNow().at("Basefz"), "0.30000");
    EXPECT_EQ(form.calculations.CalcAll(), kDone);
    EXPECT_EQ(form.TextsNow(),
              With(kStart, With(kChainResults, {{"BaseVc", "560.000"}, {"Basefz", "0.30000"}})));
}

// The copies are textual: even "abc" is carried over unparsed, and no message is shown.
TEST(CutsCalculations, LinkIconsCopyTheTextAsItStands) {
    Cuts form;
    form.Type({{"EditStVc", "abc"}, {"EditStfz", "0.30000"}});
    form.calculations.Image9Click();
    form.calculations.Image10Click();
    EXPECT_EQ(form.TextsNow(), With(kStart, {{"EditStVc", "abc"},
                                             {"BaseVc", "abc"},
                                             {"EditStfz", "0.30000"},
                                             {"Basefz", "0.30000"}}));
    EXPECT_TRUE(form.CallsNow().empty());
}

struct FaultCase {
    const char* name;
    Texts typed;
    // Run directly by the fault test; error is the text the Fault outcome must carry.
    Routine run;
    const char* error;
    // Texts the routine wrote before the failing operation; they stay in the view.
    Texts written;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// The removal-rate row keeps the speeds and feeds already written; the power row keeps Pn1 and Pn2
// written before the torque overflows.
const FaultCase kFaultCases[] = {
    {"cutting speed typed as 1e400, beyond the double range",
     {{"BaseVc", "1e400"}},
     kAll,
     common::kOverflowText,
     {}},
    {"a diameter too small to divide by", {{"BaseD", "1e-320"}}, kAll, common::kOverflowText, {}},
    {"the chain keeps its speeds when the removal rate overflows",
     {{"BaseB", "1e300"}, {"BaseT", "1e300"}},
     kAll,
     common::kOverflowText,
     kChainSpeedAndFeed},
    {"power: ways 1 and 2 written before the torque overflows",
     {{"BaseD", "1e200"}, {"EditStn", "1000"}, {"EditStVf", "1"}, {"EditStP", "1e200"}},
     kPower,
     common::kOverflowText,
     {{"EditStPn1", "5.35714e+194"}, {"EditStPn2", "9.15033e+197"}}},
    {"spindle speed and diameter of 1e200",
     {{"BaseD", "1e200"}, {"EditStn", "1e200"}},
     kSpeed,
     common::kOverflowText,
     {}},
};

class ArithmeticBeyondTheDoubleRange : public ::testing::TestWithParam<FaultCase> {};

// Beyond the double range a routine ends at the failing operation with the
// framework's text; what it wrote before stays.
TEST_P(ArithmeticBeyondTheDoubleRange, EndsTheRoutine) {
    const FaultCase& c = GetParam();
    Cuts form;
    form.Type(c.typed);
    EXPECT_EQ(c.run(form), common::Outcome::Fault(c.error));
    EXPECT_EQ(form.TextsNow(), With(With(kStart, c.typed), c.written));
}

INSTANTIATE_TEST_SUITE_P(CutsCalculations, ArithmeticBeyondTheDoubleRange,
                         ::testing::ValuesIn(kFaultCases), testing_rows::kByName);

} // namespace
