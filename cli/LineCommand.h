#pragma once

#include "vector/Sphere.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// angles (VectorToAngles) and vector (AnglesToVector): each line, as typed into the window's
// free-text line, gives the six field texts on one line of standard output.
// The lines are the arguments or, when there are none, standard input, read
// and answered one at a time. Returns the exit status: 2 when a line was
// reported on standard error instead, 0 otherwise.
int ConvertLines(direction::Direction direction, const std::vector<std::string>& lines, bool json);

// The same over the lines of `in`. Answers wait in the output only while more
// input is ready, so a script can also talk to the program a line at a time.
int ConvertStream(direction::Direction direction, bool json, std::istream& in, std::ostream& out,
                  std::ostream& err);

} // namespace cli
