/*
 * Holds the help text, the manual page and the cutting window's description against the turning
 * and drilling field tables. For each method an OpenedPage gives the start-up text of every field.
 * The first test finds each input option's line in the help and its description line in the page,
 * and expects that text inside brackets or parentheses there. The second joins each method's
 * output keys into a comma list and looks for it in help and page text with line breaks and
 * doubled spaces flowed away. The third expects each printed unit somewhere in the window's
 * description.
 */
#include "cli/CommandLine.h"
#include "cutting/core/MethodCalculations.h"
#include "cutting/core/MethodTexts.h"
#include "tests/support/DocumentText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The help, the manual page and the cutting window's description name the
// turning and drilling fields by hand; each is held here against the tables
// that name them once.
namespace {

using cutting::Method;
using cutting::MethodField;

using testing_documents::FileText;
using testing_documents::LineWith;

// The start-up text of each field of a method's page.
struct OpenedPage {
    // Members are built in declaration order, so view exists before calculations is given it;
    // swapping the two fields would hand calculations a view not yet constructed.
    explicit OpenedPage(Method method) : view(method), calculations(method, view) {
        // The start-up texts are read from view only after this call, so the page must be
        // initialised here in the constructor.
        calculations.InitialiseFields();
    }
    cutting::MethodTexts view;
    cutting::MethodCalculations calculations;
};

// kc1 and mc start from the material group, the efficiency from its list.
bool ShowsItsStartUpValue(MethodField field) {
    // These three fields are still required to have an option line; only the value comparison is
    // skipped for them.
    return field != MethodField::Kc1 && field != MethodField::Mc &&
           field != MethodField::Efficiency;
}

// "[50]", or "[turn 200, drill 100]" with the value of each method.
bool ShowsValue(const std::string& line, const std::string& value, char open, char close) {
    // Four forms are tried: the open mark or a space before the value, and the close mark or a
    // comma after it. For value 200 and "[turn 200, drill 100]", " 200," matches; for 100, " 100]"
    // does.
    for (const std::string& before : {std::string(1, open), std::string(" ")})
        for (const std::string& after : {std::string(1, close), std::string(",")})
            if (line.find(std::string(before).append(value).append(after)) != std::string::npos)
                return true;
    return false;
}

// Joins the non-empty keys in table order with ", ", so fields without a key leave no gap.
std::string Keys(Method method) {
    std::string keys;
    for (const cutting::MethodFieldNames& names : cutting::FieldsOf(method))
        if (!names.key.empty())
            keys += (keys.empty() ? "" : ", ") + std::string(names.key);
    return keys;
}

TEST(MethodNamesAgainstTables, HelpAndManualPageListEachOptionWithItsStartUpValue) {
    const std::string help = cli::HelpText();
    const std::string page = FileText(OSTRELLE_CALC_MANUAL_PAGE);
    // The options of turn and drill come after those of cut.
    const std::string ownHelp = help.substr(help.find("Options of turn and drill"));
    const std::string ownPage = page.substr(page.find(".SS Turning and drilling"));
    for (const Method method : {Method::Turning, Method::Drilling}) {
        const OpenedPage opened(method);
        for (const cutting::MethodFieldNames& names : cutting::FieldsOf(method)) {
            if (!cutting::IsInput(names))
                continue;
            const std::string option(names.option);
            const std::string helpLine = LineWith(ownHelp, "      " + option + "=");
            ASSERT_FALSE(helpLine.empty()) << option;
            // substr(2) drops the option's leading "--"; the page writes each dash escaped as "\-"
            // after the .BI macro.
            const auto at = ownPage.find(".BI \\-\\-" + option.substr(2) + "=");
            ASSERT_NE(at, std::string::npos) << option;
            // The description is the line after the macro line: from just past its newline up to
            // the next one.
            const auto description = ownPage.find('\n', at) + 1;
            const std::string pageLine =
                ownPage.substr(description, ownPage.find('\n', description) - description);
            if (!ShowsItsStartUpValue(names.field))
                continue;
            const std::string startUp = opened.view.Text(names.field);
            EXPECT_TRUE(ShowsValue(helpLine, startUp, '[', ']')) << helpLine;
            EXPECT_TRUE(ShowsValue(pageLine, startUp, '(', ')')) << pageLine;
        }
    }
    // --material is checked by hand because it is not among the method fields; the page sets its
    // argument apart with a space.
    EXPECT_NE(ownHelp.find("      --material=N"), std::string::npos);
    EXPECT_NE(ownPage.find(".BI \\-\\-material= N"), std::string::npos);
}

TEST(MethodNamesAgainstTables, HelpAndManualPageListTheOutputKeys) {
    std::string help = cli::HelpText();
    std::string page = FileText(OSTRELLE_CALC_MANUAL_PAGE);
    for (std::string* text : {&help, &page}) {
        // Line ends become spaces and each pass removes one of two adjacent spaces until none
        // remain, so a list wrapped over lines reads single-spaced.
        std::replace(text->begin(), text->end(), '\n', ' ');
        for (auto at = text->find("  "); at != std::string::npos; at = text->find("  "))
            text->erase(at, 1);
    }
    // The character after each list pins its end, so a table with an extra key does not pass on a
    // prefix match.
    EXPECT_NE(help.find("turn prints " + Keys(Method::Turning) + ";"), std::string::npos);
    EXPECT_NE(help.find("drill prints " + Keys(Method::Drilling) + "."), std::string::npos);
    EXPECT_NE(page.find("keys " + Keys(Method::Turning) + " "), std::string::npos);
    EXPECT_NE(page.find("with " + Keys(Method::Drilling) + ","), std::string::npos);
}

// ostrelle-calc prints each result with the unit the window shows beside it.
TEST(MethodNamesAgainstTables, TheWindowShowsEachUnitOstrelleCalcPrints) {
    const std::string description = FileText(OSTRELLE_CUTS_UI);
    for (const Method method : {Method::Turning, Method::Drilling}) {
        for (const cutting::MethodFieldNames& names : cutting::FieldsOf(method)) {
            if (names.key.empty())
                continue;
            const std::string unit(names.unit);
            // A unit counts as shown as a whole string element or in parentheses inside a label.
            const bool shown =
                description.find("<string>" + unit + "</string>") != std::string::npos ||
                description.find("(" + unit + ")") != std::string::npos;
            EXPECT_TRUE(shown) << names.key << " " << unit;
        }
    }
}

} // namespace
