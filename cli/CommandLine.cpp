/*
 * Turns the argument vector into a CommandLine record. The first bare argument picks the action,
 * and each later "--" option is passed to the cut reader or the turn/drill reader according to
 * that action. Other bare arguments are kept as lines for angles and vector. The option readers
 * take the shared index by reference and advance it when a value is the next argument, so the main
 * loop's increment steps past the consumed value. Every rejected argument throws UsageError with a
 * message for the user, and for list-bound values the message also names each valid value.
 */
#include "cli/CommandLine.h"

#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"
#include "cutting/core/MaterialGroups.h"

#include <algorithm>
#include <string_view>

namespace cli {
namespace {

using cutting::Field;

constexpr std::string_view kForceSetOption = "--force-set";
constexpr std::string_view kMaterialOption = "--material";

// Matching is exact and case-sensitive; any other word throws, so a misspelled command is reported
// before any of its options are read.
CommandLine::Action CommandNamed(const std::string& name) {
    if (name == "angles")
        return CommandLine::Action::Angles;
    if (name == "vector")
        return CommandLine::Action::Vector;
    if (name == "cut")
        return CommandLine::Action::Cut;
    if (name == "turn")
        return CommandLine::Action::Turn;
    if (name == "drill")
        return CommandLine::Action::Drill;
    throw UsageError("unknown command '" + name + "'");
}

// The efficiency is a list without typing in the window: only its items.
void RequireEfficiencyItem(const std::string& value) {
    // The comparison is exact text, so a value must match an item character for character; no
    // numeric reading is done here.
    const auto& items = cutting::kEfficiencyItems;
    if (std::find(items.begin(), items.end(), value) != items.end())
        return;
    // Each item is appended after a single space, giving a message like "... valid values are A B
    // C".
    std::string message = "invalid value '" + value + "' for --eta; valid values are";
    for (const std::string_view item : items)
        (message += ' ') += item;
    throw UsageError(message);
}

// The option's name, before any '='.
std::string_view OptionName(const std::string& argument) {
    // Without an '=', find returns npos and substr takes the whole argument, so "--json" and
    // "--D=30" give "--json" and "--D". The view points into the argument, which must outlive it.
    return std::string_view(argument).substr(0, argument.find('='));
}

// The value of "--name=value" or "--name value".
std::string OptionValue(const std::vector<std::string>& arguments, std::size_t& index) {
    const std::string& argument = arguments[index];
    // Only the first '=' splits the argument, so "--D=" yields an empty value and "--D=a=b" yields
    // "a=b".
    if (const auto equals = argument.find('='); equals != std::string::npos)
        return argument.substr(equals + 1);
    // The next argument is consumed whatever it looks like, so "--D --z=3" makes "--z=3" the value
    // of --D.
    if (index + 1 < arguments.size())
        return arguments[++index];
    throw UsageError("option '" + std::string(OptionName(argument)) + "' requires a value");
}

// A group of the material list, by its number.
int MaterialGroupNumber(const std::string& value) {
    // One to three ASCII digits only: signs, blanks and points are rejected, and the length cap
    // keeps std::stoi from overflowing. "007" passes as 7 if group 7 exists.
    const bool digits =
        !value.empty() && value.size() < 4 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && cutting::FindMaterialGroup(std::stoi(value)))
        return std::stoi(value);
    std::string message = "invalid value '" + value + "' for --material; valid values are";
    // The message lists every group number that MaterialGroups yields, in its order.
    for (const cutting::MaterialGroup& group : cutting::MaterialGroups())
        (message += ' ') += std::to_string(group.number);
    throw UsageError(message);
}

// An option of turn or drill. False when the option is not one of the method's.
bool ReadMethodOption(cutting::Method method, const std::vector<std::string>& arguments,
                      std::size_t& index, CommandLine& commandLine) {
    const std::string_view name = OptionName(arguments[index]);
    // --material is checked before the method's own fields, so both turn and drill accept it.
    if (name == kMaterialOption) {
        commandLine.materialGroup = MaterialGroupNumber(OptionValue(arguments, index));
        return true;
    }
    const auto fields = cutting::FieldsOf(method);
    const auto option = std::find_if(fields.begin(), fields.end(), [&](const auto& names) {
        // Only fields that IsInput accepts can be set, and the match is on the option name exactly
        // as written before any '='.
        return cutting::IsInput(names) && names.option == name;
    });
    if (option == fields.end())
        return false;
    // The value is read only after the option is known, so an unknown option never swallows the
    // argument after it.
    const std::string value = OptionValue(arguments, index);
    // Only the efficiency field is checked against a list; every other value is stored as typed,
    // unchecked here.
    if (option->field == cutting::MethodField::Efficiency)
        RequireEfficiencyItem(value);
    // Entries keep the order given, and a repeated option adds a second entry rather than
    // replacing the first.
    commandLine.methodTyped.emplace_back(option->field, value);
    return true;
}

// "--name=value" or "--name value". False when the option is not one of cut's.
bool ReadCutOption(const std::vector<std::string>& arguments, std::size_t& index,
                   CommandLine& commandLine) {
    const std::string_view name = OptionName(arguments[index]);
    // Each input of the parameter panel has its option; the results have none.
    const auto option =
        std::find_if(cutting::kFieldNames.begin(), cutting::kFieldNames.end(),
                     [&](const cutting::FieldNames& names) { return names.option == name; });
    // --force-set has no entry in the field table, so it is recognised here by name alone.
    if (option == cutting::kFieldNames.end() && name != kForceSetOption)
        return false;

    const std::string value = OptionValue(arguments, index);

    if (option == cutting::kFieldNames.end()) {
        // Only the exact texts "1" and "2" pass; they become the zero-based set index 0 or 1.
        if (value != "1" && value != "2")
            throw UsageError("invalid value '" + value + "' for --force-set; valid values are 1 2");
        commandLine.forceSetIndex = value == "1" ? 0 : 1;
        return true;
    }
    // The ComboBoxStkpd field takes its value from the efficiency list, so it is checked like
    // --eta of turn and drill.
    if (option->field == Field::ComboBoxStkpd)
        RequireEfficiencyItem(value);
    // Kept in the order given; repeats are all stored.
    commandLine.typed.emplace_back(option->field, value);
    return true;
}

// These commands read only options; a bare argument after them is an error, while angles and
// vector keep bare arguments as lines.
bool TakesOptionsOnly(CommandLine::Action action) {
    return action == CommandLine::Action::Cut || action == CommandLine::Action::Turn ||
           action == CommandLine::Action::Drill;
}

// The default case covers Cut; the function is called only for the three option-taking actions.
std::string CommandName(CommandLine::Action action) {
    switch (action) {
    case CommandLine::Action::Turn:
        return "turn";
    case CommandLine::Action::Drill:
        return "drill";
    default:
        return "cut";
    }
}

// An option of the command given. False when the command has no such option.
bool ReadOption(const std::vector<std::string>& arguments, std::size_t& index,
                CommandLine& commandLine) {
    // Help, Version, Angles and Vector take no options here, so returning false makes the caller
    // report the option as unrecognized.
    switch (commandLine.action) {
    case CommandLine::Action::Cut:
        return ReadCutOption(arguments, index, commandLine);
    case CommandLine::Action::Turn:
        return ReadMethodOption(cutting::Method::Turning, arguments, index, commandLine);
    case CommandLine::Action::Drill:
        return ReadMethodOption(cutting::Method::Drilling, arguments, index, commandLine);
    default:
        return false;
    }
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    bool haveCommand = false;
    bool optionsEnded = false;
    // The index is passed by reference into ReadOption, which may move it past a consumed value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash starts a negative number, not an option.
        if (!optionsEnded && argument.starts_with("--")) {
            // After "--", every argument is taken as bare, even one that starts with "--".
            if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "--version") {
                commandLine.action =
                    argument == "--help" ? CommandLine::Action::Help : CommandLine::Action::Version;
                return commandLine;
            } else if (argument == "--json") {
                commandLine.json = true;
            } else if (!haveCommand || !ReadOption(arguments, i, commandLine)) {
                throw UsageError("unrecognized option '" + argument + "'");
            }
        } else if (!haveCommand) {
            commandLine.action = CommandNamed(argument);
            haveCommand = true;
        } else if (TakesOptionsOnly(commandLine.action)) {
            throw UsageError(CommandName(commandLine.action) + " takes options only, not '" +
                             argument + "'");
        } else {
            // Only angles and vector get here; their lines keep the order given.
            commandLine.lines.push_back(argument);
        }
    }
    // An empty argument list, or one holding only --json or "--", ends here.
    if (!haveCommand)
        throw UsageError("missing command");
    return commandLine;
}

const char* HelpText() {
    // The returned pointer refers to a string literal and stays valid for the whole run; defaults
    // are given in brackets.
    return R"(Usage: ostrelle-calc [--json] angles [LINE]...
  or:  ostrelle-calc [--json] vector [LINE]...
  or:  ostrelle-calc [--json] cut [OPTION]...
  or:  ostrelle-calc [--json] turn [OPTION]...
  or:  ostrelle-calc [--json] drill [OPTION]...
Convert directions and work out milling, turning and drilling cutting
conditions by the rules of Ostrelle's windows, with the same numbers and texts.

  angles   read the components i, j, k from each LINE and print the angles
  vector   read the angles Theta, Phi and r from each LINE and print the vector
  cut      run the cutting window's calculate-all chain and print its results
  turn     the same for the turning page
  drill    the same for the drilling page

With no LINE, angles and vector read standard input, one direction a line.
A line is read as the window's free-text line reads it: numbers separated by
blanks, ';', '(', ')' or '|', a comma as the decimal mark unless a blank
follows it or the number before it has a point ("0.5, 0.5, 0.707" is three
numbers); missing values are 0, 0 and 1. Each line gives Theta, Phi, r, i,
j, k separated by tabs. A line with no number, or with one beyond the double
range, is reported on standard error and skipped; blank lines are skipped.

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

Options of turn and drill, taken the same way:
      --Dm=TEXT         turn: workpiece diameter, mm [50]
      --Dc=TEXT         drill: drill diameter, mm [10]
      --Vc=TEXT         cutting speed, m/min [turn 200, drill 100]
      --fn=TEXT         feed per revolution, mm/rev [turn 0.2, drill 0.15]
      --ap=TEXT         turn: depth of cut, mm [2]
      --kr=TEXT         entering angle, degrees [turn 95, drill 59]; for
                          drill half the point angle
      --gamma=TEXT      rake angle, degrees [0]
      --material=N      material group N of the list (VDI 3323): fills kc1
                          and mc [2]
      --kc1=TEXT        specific cutting force kc1, N/mm², over the group's
      --mc=TEXT         its exponent mc, over the group's
      --eta=ITEM        machine efficiency, as for cut [0.70]
      --lm=TEXT         turn: length of cut, mm [100]
      --l=TEXT          drill: depth of the hole, mm [30]
turn prints n, vf, Q, hex, kc, Fc, Pc, P, Mc, Tc; drill prints n, vf, Q, hm,
kc, Pc, P, Mc, Ff, Tc.

      --json     print JSON: for angles and vector one object a line with the
                   keys theta, phi, r, i, j, k; for cut one object with the
                   keys n, Vc, vf, fz, Q, hm, P, Pn1, Pn2, M, Pn3 and the list
                   messages, for turn and drill the same with their keys;
                   every value is the field's text as a string
      --help     display this help and exit
      --version  output version information and exit

Exit status:
 0  if OK,
 1  if cut, turn or drill rejected or replaced an input, or its chain
    stopped before its last result,
 2  if a line could not be read, the command line is wrong, or the output
    could not be written.

The manual page ostrelle-calc(1) says more.
)";
}

} // namespace cli
