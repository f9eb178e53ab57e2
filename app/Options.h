#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// The program's own options, --help and --version, answered before any window
// system is asked for; an unknown long option is refused with status 2. Qt's
// own options (single dash, such as -platform or -style) are left to Qt.
// Returns the exit status when the command line has been answered (2 also
// when the answer could not be written), nothing when the windows are to open.
std::optional<int> AnswerOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                 std::ostream& err);

} // namespace app
