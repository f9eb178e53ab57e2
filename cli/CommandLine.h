#pragma once

#include "cutting/core/CutsCalculations.h"
#include "cutting/core/MethodFields.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// A command line that cannot be run; the text says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    enum class Action { Help, Version, Angles, Vector, Cut, Turn, Drill };
    Action action = Action::Help;
    bool json = false;
    // angles, vector: the lines given as arguments; none means standard input.
    std::vector<std::string> lines;
    // cut: the texts typed into the parameter panel, in the order given.
    std::vector<std::pair<cutting::Field, std::string>> typed;
    int forceSetIndex = 0;
    // turn, drill: the texts typed into the method's parameter panel, in the
    // order given, and the material group chosen from its list.
    std::vector<std::pair<cutting::MethodField, std::string>> methodTyped;
    std::optional<int> materialGroup;
};

// Throws UsageError for an unknown command or option, or a value out of its list.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

const char* HelpText();

} // namespace cli
