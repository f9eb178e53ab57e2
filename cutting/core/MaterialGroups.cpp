/*
 * Holds the material-group table compiled in from MaterialGroupsTable.inc, looks groups up by
 * number and formats them for lists.
 */
#include "cutting/core/MaterialGroups.h"

#include <algorithm>

namespace cutting {
namespace {

constexpr MaterialGroup kMaterialGroups[] = {
#include "MaterialGroupsTable.inc"
};

// Runs at compile time, so a table without the default group fails the build.
constexpr bool HasDefaultGroup() {
    return std::ranges::any_of(kMaterialGroups, [](const MaterialGroup& group) {
        return group.number == kDefaultMaterialGroup;
    });
}
static_assert(HasDefaultGroup(), "the material file keeps the default group");

} // namespace

std::span<const MaterialGroup> MaterialGroups() {
    return kMaterialGroups;
}

const MaterialGroup* FindMaterialGroup(int number) {
    // A linear search by number; with duplicate numbers the first in file order is returned.
    const auto found = std::ranges::find(kMaterialGroups, number, &MaterialGroup::number);
    return found == std::end(kMaterialGroups) ? nullptr : &*found;
}

std::string MaterialGroupTitle(const MaterialGroup& group) {
    std::string title = std::to_string(group.number);
    title.append(" ").append(group.iso).append(" ").append(group.material);
    // A condition of "-" adds nothing, so such a title ends at the material name.
    if (group.condition != "-")
        title.append(" (").append(group.condition).append(")");
    return title;
}

} // namespace cutting
