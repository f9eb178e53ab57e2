/*
 * Checks the built-in material group table against the tab-separated material file, row by row,
 * and checks the lookup by group number. FileRows reads the file at OSTRELLE_MATERIAL_GROUPS
 * independently of the code under test, dropping blank lines, '#' lines and the first remaining
 * line. The first test turns each group's eight fields back into text and compares them with the
 * cells of the matching row. The second test looks up the default group and group 27, checks their
 * kc1, mc and titles, and expects null for numbers the table lacks.
 */
#include "cutting/core/MaterialGroups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace cutting;

// Splits on every tab and keeps empty cells between adjacent tabs, but a trailing tab adds no
// empty last cell, because getline then reaches the end of the stream and stops the loop.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

// The rows of the material file, read here on their own: no comment, and not
// the line that names the columns.
std::vector<std::vector<std::string>> FileRows() {
    std::ifstream file(OSTRELLE_MATERIAL_GROUPS);
    std::vector<std::vector<std::string>> rows;
    // Starts true so that the first line that is neither blank nor a comment is dropped as the
    // column names.
    bool header = true;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        // std::exchange returns the old flag and clears it, so only the first kept line is skipped
        // and every later one becomes a row.
        if (!std::exchange(header, false))
            rows.push_back(SplitTabs(line));
    }
    return rows;
}

TEST(MaterialGroups, HoldEveryRowOfTheFileInItsOrder) {
    const auto rows = FileRows();
    // An empty result would make the row loop check nothing, so a missing or unreadable file fails
    // here with its path.
    ASSERT_FALSE(rows.empty()) << OSTRELLE_MATERIAL_GROUPS;
    ASSERT_EQ(MaterialGroups().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MaterialGroup& group = MaterialGroups()[i];
        // The fields are rebuilt as text in the file's column order, and number goes through
        // to_string, so the file's first column must be a plain integer to match.
        const std::vector<std::string> cells = {std::to_string(group.number),
                                                std::string(group.iso),
                                                std::string(group.material),
                                                std::string(group.condition),
                                                std::string(group.tensileStrength),
                                                std::string(group.hardness),
                                                std::string(group.kc1),
                                                std::string(group.mc)};
        // Counts data rows from 1, not file lines, since comment, blank and header lines were
        // dropped.
        EXPECT_EQ(cells, rows[i]) << "row " << i + 1;
    }
}

TEST(MaterialGroups, AreFoundByTheirNumber) {
    // The default group is the one whose title below starts with 2, with kc1 1500 and mc 0.22.
    const MaterialGroup* group = FindMaterialGroup(kDefaultMaterialGroup);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->kc1, "1500");
    EXPECT_EQ(group->mc, "0.22");
    EXPECT_EQ(MaterialGroupTitle(*group), "2 P Нелегированная сталь, C ≥ 0,25 % (отожжённая)");
    // ASSERT ends the test before the dereference below if group 27 is missing.
    ASSERT_NE(FindMaterialGroup(27), nullptr);
    EXPECT_EQ(MaterialGroupTitle(*FindMaterialGroup(27)), "27 N Латунь");
    // The file skips 29 and 30.
    for (int number : {0, 29, 30, 36, -2})
        EXPECT_EQ(FindMaterialGroup(number), nullptr) << number;
}

} // namespace
