#include "cli/CommandLine.h"

#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"

#include <algorithm>
#include <string_view>

namespace cli {
namespace {

using cutting::Field;

constexpr std::string_view kForceSetOption = "--force-set";

CommandLine::Action CommandNamed(const std::string& name) {
    if (name == "angles")
        return CommandLine::Action::Angles;
    if (name == "vector")
        return CommandLine::Action::Vector;
    if (name == "cut")
        return CommandLine::Action::Cut;
    throw UsageError("unknown command '" + name + "'");
}

// The efficiency is a list without typing in the window: only its items.
void RequireEfficiencyItem(const std::string& value) {
    const auto& items = cutting::kEfficiencyItems;
    if (std::find(items.begin(), items.end(), value) != items.end())
        return;
    std::string message = "invalid value '" + value + "' for --eta; valid values are";
    for (const std::string_view item : items)
        (message += ' ') += item;
    throw UsageError(message);
}

// "--name=value" or "--name value". False when the option is not one of cut's.
bool ReadCutOption(const std::vector<std::string>& arguments, std::size_t& index,
                   CommandLine& commandLine) {
    const std::string& argument = arguments[index];
    const auto equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    // Each input of the parameter panel has its option; the results have none.
    const auto option =
        std::find_if(cutting::kFieldNames.begin(), cutting::kFieldNames.end(),
                     [&](const cutting::FieldNames& names) { return names.option == name; });
    if (option == cutting::kFieldNames.end() && name != kForceSetOption)
        return false;

    std::string value;
    if (equals != std::string::npos)
        value = argument.substr(equals + 1);
    else if (index + 1 < arguments.size())
        value = arguments[++index];
    else
        throw UsageError("option '" + std::string(name) + "' requires a value");

    if (option == cutting::kFieldNames.end()) {
        if (value != "1" && value != "2")
            throw UsageError("invalid value '" + value + "' for --force-set; valid values are 1 2");
        commandLine.forceSetIndex = value == "1" ? 0 : 1;
        return true;
    }
    if (option->field == Field::ComboBoxStkpd)
        RequireEfficiencyItem(value);
    commandLine.typed.emplace_back(option->field, value);
    return true;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    bool haveCommand = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash starts a negative number, not an option.
        if (!optionsEnded && argument.starts_with("--")) {
            if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "--version") {
                commandLine.action =
                    argument == "--help" ? CommandLine::Action::Help : CommandLine::Action::Version;
                return commandLine;
            } else if (argument == "--json") {
                commandLine.json = true;
            } else if (!haveCommand || commandLine.action != CommandLine::Action::Cut ||
                       !ReadCutOption(arguments, i, commandLine)) {
                throw UsageError("unrecognized option '" + argument + "'");
            }
        } else if (!haveCommand) {
            commandLine.action = CommandNamed(argument);
            haveCommand = true;
        } else if (commandLine.action == CommandLine::Action::Cut) {
            throw UsageError("cut takes options only, not '" + argument + "'");
        } else {
            commandLine.lines.push_back(argument);
        }
    }
    if (!haveCommand)
        throw UsageError("missing command");
    return commandLine;
}

const char* HelpText() {
    return R"(Usage: ostrelle-calc [--json] angles [LINE]...
  or:  ostrelle-calc [--json] vector [LINE]...
  or:  ostrelle-calc [--json] cut [OPTION]...
Convert directions and work out milling cutting conditions by the rules of
Ostrelle's windows, with the same numbers and texts.

  angles   read the components i, j, k from each LINE and print the angles
  vector   read the angles Theta, Phi and r from each LINE and print the vector
  cut      run the cutting window's calculate-all chain and print its results

With no LINE, angles and vector read standard input, one direction a line.
A line is read as the window's free-text line reads it: numbers separated by
blanks, ';', '(', ')' or '|', a comma as the decimal mark; missing values are
0, 0 and 1. Each line gives Theta, Phi, r, i, j, k separated by tabs. A line
with no number, or with one beyond the double range, is reported on standard
error and skipped; blank lines are skipped.

Options of cut; each takes the text typed into the window's field, and an
unset one keeps the window's start-up value (shown in brackets):
      --D=TEXT          cutter diameter, mm [30]
      --z=TEXT          number of teeth [3]
      --ap=TEXT         width of cut, mm [15]
      --ae=TEXT         depth of cut, mm [15]
      --Vc=TEXT         cutting speed, m/min [560.]
      --fz=TEXT         feed per tooth, mm/tooth [0.3]
      --eta=ITEM        machine efficiency: 0.70, 0.80, 0.85, 0.90, 0.95
                          or 0.99 [0.70]
      --force-set=1|2   coefficient set of the cutting force [1]
The window's warnings go to standard error.

      --json     print JSON: for angles and vector one object a line with the
                   keys theta, phi, r, i, j, k; for cut one object with the
                   keys n, Vc, vf, fz, Q, hm, P, Pn1, Pn2, M, Pn3 and the list
                   messages; every value is the field's text as a string
      --help     display this help and exit
      --version  output version information and exit

Exit status:
 0  if OK,
 1  if the cut chain stopped before its last result,
 2  if a line could not be read, the command line is wrong, or the output
    could not be written.

The manual page ostrelle-calc(1) says more.
)";
}

} // namespace cli
