#pragma once

#include <span>
#include <string>
#include <string_view>

// The workpiece material groups after VDI 3323 with their ISO 513 letters, and
// the specific cutting force that tool catalogues publish for each: kc1, in
// N/mm², for a chip 1 mm thick and 1 mm² in section at a rake angle of 0, and
// its exponent mc. The table is made from material-groups.tsv when the program
// is built; the cells are its texts as they stand there.
namespace cutting {

struct MaterialGroup {
    int number;
    std::string_view iso;
    std::string_view material;
    std::string_view condition;       // "-" where the table gives none
    std::string_view tensileStrength; // Rm in N/mm², "-" where the table gives none
    std::string_view hardness;        // HB
    std::string_view kc1;             // as the kc1 field takes it
    std::string_view mc;
};

// Every group, in the order of the file.
std::span<const MaterialGroup> MaterialGroups();

// The group the turning and drilling calculations start with.
inline constexpr int kDefaultMaterialGroup = 2;

// The group of that number; nullptr when there is none.
const MaterialGroup* FindMaterialGroup(int number);

// How a group reads in a list: its number, its ISO letter and its name, the
// condition in parentheses where there is one.
std::string MaterialGroupTitle(const MaterialGroup& group);

} // namespace cutting
