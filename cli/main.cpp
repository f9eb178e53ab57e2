// ostrelle-calc: the direction-vector and cutting-conditions rules of the
// windows for the shell. Links the Qt-free core only.
#include "cli/CommandLine.h"
#include "cli/CutCommand.h"
#include "cli/LineCommand.h"

#include <iostream>

namespace {

int Run(const cli::CommandLine& commandLine) {
    switch (commandLine.action) {
    case cli::CommandLine::Action::Help:
        std::cout << cli::HelpText();
        return 0;
    case cli::CommandLine::Action::Version:
        std::cout << cli::VersionText();
        return 0;
    case cli::CommandLine::Action::Angles:
        return cli::ConvertLines(1, commandLine.lines, commandLine.json);
    case cli::CommandLine::Action::Vector:
        return cli::ConvertLines(0, commandLine.lines, commandLine.json);
    case cli::CommandLine::Action::Cut:
        return cli::RunCut(commandLine);
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        const int status =
            Run(cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
        // A full disk must not pass for a complete answer.
        if (!std::cout.flush()) {
            std::cerr << "ostrelle-calc: write error\n";
            return 2;
        }
        return status;
    } catch (const cli::UsageError& error) {
        std::cerr << "ostrelle-calc: " << error.what()
                  << "\nTry 'ostrelle-calc --help' for more information.\n";
        return 2;
    }
}
