/*
 * Checks the turning and drilling calculations through a Page that pairs a MethodTexts store with
 * a MethodCalculations object that reads and writes it. Each test builds a page, types texts over
 * the start-up values, runs CalcAll or one group, and then compares the field texts, the logged
 * selections and balloons, and the returned Outcome. The cases cover the worked results, inputs
 * that stop the chain, zero divisors, overflow faults, the speed and feed conversions, groups that
 * read only their own inputs, and the choice of a material.
 */
#include "cutting/core/MaterialGroups.h"
#include "cutting/core/MethodCalculations.h"
#include "cutting/core/MethodTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace cutting;
using common::Outcome;
using F = MethodField;

// A method's page after start-up, with the user's texts typed over it.
struct Page {
    // texts is declared before calculations, so it is built first and can be handed to it.
    // InitialiseFields sets the start-up values before the typed texts replace them. ForgetEvents
    // then drops what the setup logged, so Log and Messages hold only the test's own events.
    explicit Page(Method method, const std::map<MethodField, std::string>& typed = {})
        : texts(method), calculations(method, texts) {
        calculations.InitialiseFields();
        for (const auto& [field, text] : typed)
            texts.Type(field, text);
        texts.ForgetEvents();
    }
    // The results by ostrelle-calc's keys.
    std::map<std::string, std::string> Results() const {
        std::map<std::string, std::string> results;
        // Fields without a key are left out, so the map holds just the keyed results of the
        // method's fields.
        for (const MethodFieldNames& names : FieldsOf(calculations.Of()))
            if (!names.key.empty())
                results[std::string(names.key)] = texts.Text(names.field);
        return results;
    }
    MethodTexts texts;
    MethodCalculations calculations;
};

// The results of the worked cases (mpmath, see the formula tests), in the
// fields' formats.
TEST(MethodCalculations, CalcAllWritesTheFormulasDigits) {
    // typed holds the texts entered over the start-up page, and results holds the expected texts
    // of every keyed field after CalcAll.
    const struct {
        const char* title;
        Method method;
        std::map<MethodField, std::string> typed;
        std::map<std::string, std::string> results;
    } cases[] = {
        {"turning at start-up, P group 2",
         Method::Turning,
         {},
         {{"n", "1273.240"},
          {"vf", "254.65"},
          {"Q", "80.00000"},
          {"hex", "0.19924"},
          {"kc", "2139.09"},
          {"Fc", "855.64"},
          {"Pc", "2.85212"},
          {"P", "4.07446"},
          {"Mc", "21.39089"},
          {"Tc", "0.39270"}}},
        {"turning, M group 14, rake −6° typed with a comma",
         Method::Turning,
         {{F::Kc1, "2150"}, {F::Mc, "0,20"}, {F::RakeAngle, "-6"}},
         {{"n", "1273.240"},
          {"vf", "254.65"},
          {"Q", "80.00000"},
          {"hex", "0.19924"},
          {"kc", "3146.80"},
          {"Fc", "1258.72"},
          {"Pc", "4.19574"},
          {"P", "5.99391"},
          {"Mc", "31.46802"},
          {"Tc", "0.39270"}}},
        {"drilling at start-up, P group 2",
         Method::Drilling,
         {},
         {{"n", "3183.099"},
          {"vf", "477.46"},
          {"Q", "37.50000"},
          {"hm", "0.06429"},
          {"kc", "2743.49"},
          {"Pc", "1.71468"},
          {"P", "2.44954"},
          {"Mc", "5.14404"},
          {"Ff", "881.86"},
          {"Tc", "0.06283"}}},
        {"drilling, own kc1 1800 and mc 0.27, rake 5°, η 0.80",
         Method::Drilling,
         {{F::Kc1, "1800"}, {F::Mc, "0.27"}, {F::RakeAngle, "5"}, {F::Efficiency, "0.80"}},
         {{"n", "3183.099"},
          {"vf", "477.46"},
          {"Q", "37.50000"},
          {"hm", "0.06429"},
          {"kc", "3587.58"},
          {"Pc", "2.24224"},
          {"P", "2.80280"},
          {"Mc", "6.72672"},
          {"Ff", "1153.18"},
          {"Tc", "0.06283"}}},
    };
    // Each case gets a fresh page, so typed texts and logged events never carry over, and an empty
    // Messages list shows that nothing was reported.
    for (const auto& c : cases) {
        Page page(c.method, c.typed);
        EXPECT_EQ(page.calculations.CalcAll(), Outcome::Done()) << c.title;
        EXPECT_EQ(page.Results(), c.results) << c.title;
        EXPECT_EQ(page.texts.Messages(), std::vector<std::string>{}) << c.title;
    }
}

// At start-up n is 1000·200/(3.1415926·50) = 1273.240, and converting it back gives the typed
// speed 200.000 and feed 0.20000.
TEST(MethodCalculations, CalcAllWritesTheSpeedAndFeedBackFromTheSpindleSpeed) {
    Page page(Method::Turning);
    ASSERT_EQ(page.calculations.CalcAll(), Outcome::Done());
    EXPECT_EQ(page.texts.Text(F::SpeedResult), "200.000");
    EXPECT_EQ(page.texts.Text(F::FeedResult), "0.20000");
}

// Each bad input stops the chain with its message in the balloon and the
// focus on it; where a positive number was needed it is rewritten as 0, a
// value out of its range keeps its text. Nothing after it is written.
TEST(MethodCalculations, CalcAllStopsAtARejectedInput) {
    // shown is the text left in the field after the stop, control is the control that gets the
    // focus, and message is the balloon's text.
    const struct {
        Method method;
        MethodField field;
        const char* typed;
        const char* shown;
        const char* control;
        const char* message;
    } cases[] = {
        {Method::Turning, F::Diameter, "", "0.000", "BaseTurnDm",
         "Ошибка задания 'Диаметра заготовки' - Dm"},
        {Method::Turning, F::CuttingSpeed, "abc", "0.000", "BaseTurnVc",
         "Ошибка задания 'Скорости резания' - Vc"},
        {Method::Turning, F::FeedPerRevolution, "-0.2", "0.00000", "BaseTurnfn",
         "Ошибка задания 'Подачи на оборот' - fn"},
        {Method::Turning, F::Depth, "0", "0.000", "BaseTurnap",
         "Ошибка задания 'Глубины резания' - ap"},
        {Method::Turning, F::EnteringAngle, "0", "0.000", "BaseTurnkr",
         "Ошибка задания 'Угла в плане' - κr (0 < κr < 180)"},
        {Method::Turning, F::EnteringAngle, "180", "180", "BaseTurnkr",
         "Ошибка задания 'Угла в плане' - κr (0 < κr < 180)"},
        {Method::Turning, F::RakeAngle, "", "", "BaseTurngamma",
         "Ошибка задания 'Переднего угла' - γ0 (γ0 < 100)"},
        {Method::Turning, F::RakeAngle, "100", "100", "BaseTurngamma",
         "Ошибка задания 'Переднего угла' - γ0 (γ0 < 100)"},
        {Method::Turning, F::Kc1, "0", "0.000", "BaseTurnkc1",
         "Ошибка задания 'Удельной силы резания' - kc1"},
        {Method::Turning, F::Mc, "", "0.00000", "BaseTurnmc", "Ошибка задания 'Показателя' - mc"},
        {Method::Turning, F::Efficiency, "0", "0.00", "ComboBoxTurnKpd",
         "Ошибка задания 'КПД станка' - η"},
        {Method::Turning, F::Length, "-100", "0.000", "BaseTurnlm",
         "Ошибка задания 'Длины резания' - lm"},
        {Method::Drilling, F::Diameter, "0,0", "0.000", "BaseDrillDc",
         "Ошибка задания 'Диаметра сверла' - Dc"},
        {Method::Drilling, F::EnteringAngle, "200", "200", "BaseDrillkr",
         "Ошибка задания 'Половины угла при вершине' - κr (0 < κr < 180)"},
        {Method::Drilling, F::Length, "", "0.000", "BaseDrilll",
         "Ошибка задания 'Глубины сверления' - l"},
    };
    // Only one field is typed bad while the others keep valid start-up values, so the stop comes
    // from that field. For example, κr '0' is rewritten as 0.000 while κr '180' keeps its text,
    // and an empty rake angle stays empty because the rake may be negative and is not a
    // positive-number input.
    for (const auto& c : cases) {
        Page page(c.method, {{c.field, c.typed}});
        const std::string title = std::string(c.control) + " '" + c.typed + "'";
        EXPECT_EQ(page.calculations.CalcAll(), Outcome::Stopped()) << title;
        EXPECT_EQ(page.texts.Text(c.field), c.shown) << title;
        EXPECT_EQ(page.texts.Log(),
                  (std::vector<std::string>{std::string("select ") + c.control,
                                            std::string("balloon: ") + c.message}))
            << title;
        // Time is the last result in the turning and drilling chains, so it staying unwritten
        // shows that nothing after the stop was written.
        EXPECT_FALSE(page.texts.Written(F::Time)) << title;
    }
}

// A quantity a formula divides by that comes out as zero stops the chain with
// a message, never an infinity in a field.
TEST(MethodCalculations, CalcAllStopsAtAZeroDivisor) {
    // The chip thickness falls below the double range.
    Page thin(Method::Turning, {{F::FeedPerRevolution, "1e-320"}, {F::EnteringAngle, "1e-10"}});
    // sin of 1e-10° is about 1.7e-12, and 1e-320 times that underflows to 0, so hex comes out as 0
    // and the chain stops before kc.
    EXPECT_EQ(thin.calculations.CalcAll(), Outcome::Stopped());
    EXPECT_EQ(thin.texts.Messages(),
              std::vector<std::string>{"Ошибка вычисления -> hex=0. Расчет прерван."});
    // kc is computed from hex, so the specific force must stay unwritten.
    EXPECT_FALSE(thin.texts.Written(F::SpecificForce));

    // So does the feed rate that the time of the cut divides by.
    Page slow(
        Method::Drilling,
        {{F::CuttingSpeed, "1e-300"}, {F::Diameter, "1e10"}, {F::FeedPerRevolution, "1e-300"}});
    // n = 1000·1e-300/(3.1415926·1e10) ≈ 3.2e-308, and multiplying by fn 1e-300 underflows vf to 0
    // before the time divides by it.
    EXPECT_EQ(slow.calculations.CalcAll(), Outcome::Stopped());
    EXPECT_EQ(slow.texts.Messages(),
              std::vector<std::string>{"Ошибка вычисления -> vf=0. Расчет прерван."});
    EXPECT_FALSE(slow.texts.Written(F::Time));
}

// As in milling, a number beyond the double range ends the routine with the
// error box's text.
TEST(MethodCalculations, ANumberBeyondTheDoubleRangeIsAFault) {
    // 1e400 is already out of range when it is read. In the drilling case, n =
    // 1000·1e300/(π·1e-300) ≈ 3.2e602 overflows when computed.
    Page page(Method::Turning, {{F::CuttingSpeed, "1e400"}});
    EXPECT_EQ(page.calculations.CalcAll(), Outcome::Fault("Floating point overflow"));
    Page huge(Method::Drilling, {{F::CuttingSpeed, "1e300"}, {F::Diameter, "1e-300"}});
    EXPECT_EQ(huge.calculations.CalcAll(), Outcome::Fault("Floating point overflow"));
}

TEST(MethodCalculations, GroupsConvertTheSpeedAndTheFeedTypedInThem) {
    Page page(Method::Turning, {{F::SpindleSpeed, "1000"}, {F::FeedRate, "300"}});
    EXPECT_EQ(page.calculations.CalcSpeed(), Outcome::Done());
    EXPECT_EQ(page.texts.Text(F::SpeedResult), "157.080"); // 50·3.1415926·1000/1000
    // Retyping n before CalcFeed shows that the feed group reads n afresh: 300/1500 = 0.2.
    page.texts.Type(F::SpindleSpeed, "1500");
    EXPECT_EQ(page.calculations.CalcFeed(), Outcome::Done());
    EXPECT_EQ(page.texts.Text(F::FeedResult), "0.20000");
    // Each group selects its own result control, and these two selections are the only events
    // since the page was built.
    EXPECT_EQ(page.texts.Log(),
              (std::vector<std::string>{"select EditTurnVc", "select EditTurnfn"}));

    // The link icons carry the texts back as they stand.
    page.calculations.CopyCuttingSpeed();
    page.calculations.CopyFeed();
    EXPECT_EQ(page.texts.Text(F::CuttingSpeed), "157.080");
    EXPECT_EQ(page.texts.Text(F::FeedPerRevolution), "0.20000");

    // The empty spindle speed is rewritten as 0.000 and stops the speed group with its own
    // message.
    Page empty(Method::Drilling, {{F::SpindleSpeed, ""}});
    EXPECT_EQ(empty.calculations.CalcSpeed(), Outcome::Stopped());
    EXPECT_EQ(empty.texts.Text(F::SpindleSpeed), "0.000");
    EXPECT_EQ(empty.texts.Messages(),
              std::vector<std::string>{"Ошибка задания оборотов шпинделя - n"});
}

// Each group reads only the inputs it needs: a bad length of cut stops the
// power group alone.
TEST(MethodCalculations, GroupsReadOnlyTheirOwnInputs) {
    Page page(Method::Turning, {{F::Length, ""}});
    // The removal rate, chip thickness and force groups finish without a length of cut, while the
    // power group reads it and stops.
    EXPECT_EQ(page.calculations.CalcRemovalRate(), Outcome::Done());
    EXPECT_EQ(page.calculations.CalcChipThickness(), Outcome::Done());
    EXPECT_EQ(page.calculations.CalcForce(), Outcome::Done());
    EXPECT_EQ(page.calculations.CalcPower(), Outcome::Stopped());
    // 855.64 is the start-up Fc that CalcForce wrote before the power group stopped.
    EXPECT_EQ(page.texts.Text(F::Force), "855.64");
    EXPECT_EQ(page.texts.Messages(),
              std::vector<std::string>{"Ошибка задания 'Длины резания' - lm"});
}

TEST(MethodCalculations, AMaterialFillsKc1AndMc) {
    Page page(Method::Drilling);
    // A drilling page starts on the default group, with kc1 1500 and mc 0.22.
    EXPECT_EQ(page.texts.Text(F::Kc1), "1500");
    EXPECT_EQ(page.texts.Text(F::Mc), "0.22");
    // Group 33 carries kc1 3300 and mc 0.24, which ChooseMaterial writes over the two texts.
    page.calculations.ChooseMaterial(*FindMaterialGroup(33));
    EXPECT_EQ(page.texts.Text(F::Kc1), "3300");
    EXPECT_EQ(page.texts.Text(F::Mc), "0.24");
}

} // namespace
