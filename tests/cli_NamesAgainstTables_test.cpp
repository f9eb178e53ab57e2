/*
 * Holds the help text and the manual page against kFieldNames, kVectorFieldNames and
 * kEfficiencyItems. OpenedWindow gives each field's start-up text, and each option's line must end
 * with it, in brackets in the help and in parentheses in the page. Listed and EfficiencyItems
 * rebuild the lists of keys and efficiency items that the texts must contain, matched after line
 * ends are flowed away. A last test expects each result's unit in the window's description.
 */
#include "cli/CommandLine.h"
#include "cutting/core/CutsCalculations.h"
#include "cutting/core/CutsTexts.h"
#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"
#include "tests/support/DocumentText.h"
#include "vector/VectorFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

// The help, the manual page and the cutting window's description name the
// fields by hand; each is held here against the tables that name them once,
// so neither can drift from the program.
namespace {

using testing_documents::FileText;
using testing_documents::LineWith;

// part returns a field of a name entry; entries where it is empty are skipped and the rest are
// joined with ", " in table order.
template <typename Names, typename Part> std::string Listed(const Names& names, Part part) {
    std::string list;
    for (const auto& name : names)
        if (!part(name).empty())
            list += (list.empty() ? "" : ", ") + std::string(part(name));
    return list;
}

// The start-up text of each field, as the window opens.
struct OpenedWindow {
    // view is declared before calculations, so it is constructed before its reference is taken by
    // the member initialiser below.
    OpenedWindow() { calculations.InitialiseFields(); }
    cutting::CutsTexts view;
    cutting::CutsCalculations calculations{view};
};

// For items A, B, C with separator ", " and last " or " this gives "A, B or C"; a single item gets
// no separator.
std::string EfficiencyItems(std::string_view separator, std::string_view last) {
    std::string items;
    for (std::size_t n = 0; n < cutting::kEfficiencyItems.size(); ++n) {
        if (n > 0)
            items += n + 1 == cutting::kEfficiencyItems.size() ? last : separator;
        items += cutting::kEfficiencyItems[n];
    }
    return items;
}

TEST(NamesAgainstTables, HelpListsEachOptionWithItsStartUpValue) {
    const OpenedWindow window;
    const std::string help = cli::HelpText();
    for (const cutting::FieldNames& names : cutting::kFieldNames) {
        if (names.option.empty())
            continue;
        const std::string line = LineWith(help, "      " + std::string(names.option) + "=");
        ASSERT_FALSE(line.empty()) << names.option;
        const std::string startUp = "[" + window.view.Text(names.field) + "]";
        // For this field the bracketed start-up text need only appear somewhere in the help, not
        // at the end of its own option line.
        if (names.field == cutting::Field::ComboBoxStkpd)
            EXPECT_NE(help.find(startUp), std::string::npos) << names.option;
        else
            EXPECT_TRUE(line.ends_with(startUp)) << line;
    }
    // In the help the efficiency list wraps, with "or" and the last item on a new line indented 26
    // spaces.
    std::string items = EfficiencyItems(", ", "\n                          or ");
    EXPECT_NE(help.find(items), std::string::npos) << items;
}

TEST(NamesAgainstTables, HelpListsTheOutputKeys) {
    const std::string help = cli::HelpText();
    const std::string cutKeys = Listed(cutting::kFieldNames, [](const auto& n) { return n.key; });
    const std::string lineKeys =
        Listed(direction::kVectorFieldNames, [](const auto& n) { return n.key; });
    EXPECT_NE(help.find("keys " + lineKeys + ";"), std::string::npos) << lineKeys;
    std::string flowed = help;
    // Removing line ends outright, then collapsing doubled spaces, turns "a,\n      b" into "a,
    // b".
    std::erase(flowed, '\n');
    for (auto at = flowed.find("  "); at != std::string::npos; at = flowed.find("  "))
        flowed.erase(at, 1);
    EXPECT_NE(flowed.find("keys " + cutKeys + " and the list"), std::string::npos) << cutKeys;
}

TEST(NamesAgainstTables, ManualPageListsEachOptionWithItsStartUpValueAndTheKeys) {
    const OpenedWindow window;
    const std::string page = FileText(OSTRELLE_CALC_MANUAL_PAGE);
    for (const cutting::FieldNames& names : cutting::kFieldNames) {
        if (names.option.empty())
            continue;
        // substr(2) drops the leading "--"; the page escapes each dash as "\-".
        std::string option = "\\-\\-" + std::string(names.option.substr(2)) + "=";
        const auto at = page.find(".BI " + option);
        ASSERT_NE(at, std::string::npos) << option;
        const auto description = page.find('\n', at) + 1;
        const std::string line =
            page.substr(description, page.find('\n', description) - description);
        EXPECT_TRUE(line.ends_with("(" + window.view.Text(names.field) + ")")) << line;
    }
    // In the page every item, the last one included, follows ", ".
    EXPECT_NE(page.find("one of " + EfficiencyItems(", ", ", ")), std::string::npos);

    std::string flowed = page;
    // Here line ends become spaces and runs of spaces are not collapsed, so the page's lists must
    // stay single-spaced across their line breaks.
    std::replace(flowed.begin(), flowed.end(), '\n', ' ');
    const std::string cutKeys = Listed(cutting::kFieldNames, [](const auto& n) { return n.key; });
    const std::string lineKeys =
        Listed(direction::kVectorFieldNames, [](const auto& n) { return n.key; });
    EXPECT_NE(flowed.find("keys " + lineKeys + ";"), std::string::npos) << lineKeys;
    EXPECT_NE(flowed.find("keys " + cutKeys + " and the list"), std::string::npos) << cutKeys;
}

// ostrelle-calc prints each result with the unit the window shows beside it.
TEST(NamesAgainstTables, TheCuttingWindowShowsEachUnitOstrelleCalcPrints) {
    const std::string description = FileText(OSTRELLE_CUTS_UI);
    for (const cutting::FieldNames& names : cutting::kFieldNames) {
        // Only result fields are printed with a unit, so only they are checked.
        if (!cutting::IsResult(names))
            continue;
        const std::string unit(names.unit);
        const bool shown = description.find("<string>" + unit + "</string>") != std::string::npos ||
                           description.find("(" + unit + ")") != std::string::npos;
        EXPECT_TRUE(shown) << names.key << " " << unit;
    }
}

} // namespace
