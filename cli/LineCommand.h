#pragma once

#include <string>
#include <vector>

namespace cli {

// angles (tab 1) and vector (tab 0): each line, as typed into the window's
// free-text line, gives the six field texts on one line of standard output.
// The lines are the arguments or, when there are none, standard input, read
// and answered one at a time. Returns the exit status: 2 when a line was
// reported on standard error instead, 0 otherwise.
int ConvertLines(int tab, const std::vector<std::string>& lines, bool json);

} // namespace cli
