#pragma once

#include "cli/CommandLine.h"

namespace cli {

// cut: the cutting window's "Расчет" on its start-up texts with the typed
// ones over them. Prints every result field, and the window's messages on
// standard error. Returns the exit status: 1 when the chain rejected or
// replaced an input or stopped before its last result, 0 otherwise.
int RunCut(const CommandLine& commandLine);

} // namespace cli
