#pragma once

#include "cli/CommandLine.h"

namespace cli {

// turn, drill: the page's "Расчет" on its start-up texts, the material group
// chosen and the typed texts over them. Prints every result the command
// lists, and the page's messages on standard error. Returns the exit status:
// 1 when the chain stopped (an input rejected, a zero divisor, a number beyond
// the double range), 0 when it ran through.
int RunMethod(cutting::Method method, const CommandLine& commandLine);

} // namespace cli
