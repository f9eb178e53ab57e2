#pragma once

#include <string>

namespace testing_rows {

// Names the test of a table row (INSTANTIATE_TEST_SUITE_P's last argument) by
// the row's own name field: letters, digits and underscores, unique in its
// table; GoogleTest refuses a program whose names are not.
inline constexpr auto kByName = [](const auto& info) { return std::string(info.param.name); };

} // namespace testing_rows
