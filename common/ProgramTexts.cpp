/*
 * Builds a program's version line from the OSTRELLE_VERSION macro, and its usage-error text, which
 * names the problem and points the user to --help.
 */
#include "common/ProgramTexts.h"

namespace common {

std::string VersionText(std::string_view program) {
    return std::string(program) + " (Ostrelle) " OSTRELLE_VERSION "\n";
}

std::string UsageErrorText(std::string_view program, std::string_view problem) {
    const std::string name(program);
    return name + ": " + std::string(problem) + "\nTry '" + name +
           " --help' for more information.\n";
}

} // namespace common
