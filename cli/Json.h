#pragma once

#include <string>
#include <string_view>

namespace cli {

// Appends the text as a JSON string: quoted, with quotes, backslashes and
// control characters escaped; other bytes (UTF-8) pass unchanged.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace cli
