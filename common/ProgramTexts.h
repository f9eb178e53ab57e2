#pragma once

#include <string>
#include <string_view>

namespace common {

// What --version prints for PROGRAM, one of the project's programs.
std::string VersionText(std::string_view program);

// What PROGRAM writes to standard error for a command line it cannot run;
// PROBLEM says why.
std::string UsageErrorText(std::string_view program, std::string_view problem);

} // namespace common
