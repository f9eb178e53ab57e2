/*
 * Answers the program's own long options before Qt sees the command line. A lambda tests each
 * option name against whole arguments, help or version text goes to `out` and must flush, and any
 * other argument beginning with two dashes is refused on `err`. An empty result tells the caller
 * to open the windows.
 */
#include "app/Options.h"

#include "common/ProgramTexts.h"

#include <algorithm>

namespace app {
namespace {

constexpr const char* kProgram = "ostrelle";

constexpr const char* kHelpText =
    R"(Usage: ostrelle [QT-OPTION]...
Open the calculator of the CNC manufacturing technologist: the direction
vector and its spherical angles, a desk calculator, and the milling cutting
conditions. The windows are in Russian.

Qt's own options, such as -platform NAME, -style NAME or -reverse, go to Qt.

      --help     display this help and exit
      --version  output version information and exit

ostrelle-calc gives the same conversions to the shell. The manual page
ostrelle(1) says more.
)";

} // namespace

std::optional<int> AnswerOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                 std::ostream& err) {
    const auto has = [&](const char* option) {
        // Only a whole argument matches, so "--help=x" is not help and is refused below as
        // unknown.
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    // Help wins over everything else on the line, as in ostrelle-calc.
    if (has("--help") || has("--version")) {
        // The ternary tests help first, so "--version --help" prints the help text.
        out << (has("--help") ? std::string(kHelpText) : common::VersionText(kProgram));
        // A full disk must not pass for an answer given.
        if (!out.flush()) {
            err << kProgram << ": write error\n";
            return 2;
        }
        return 0;
    }
    // Single-dash arguments such as -platform pass through to Qt. A bare "--" also starts with two
    // dashes and is refused. Only the first such argument is named.
    const auto unknown = std::find_if(arguments.begin(), arguments.end(), [](const auto& argument) {
        return argument.starts_with("--");
    });
    if (unknown != arguments.end()) {
        err << common::UsageErrorText(kProgram, "unrecognized option '" + *unknown + "'");
        return 2;
    }
    return std::nullopt;
}

} // namespace app
