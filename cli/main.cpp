// ostrelle-calc: the direction-vector and cutting-conditions rules of the
// windows for the shell. Links the Qt-free core only.
#include "cli/CommandLine.h"
#include "cli/CutCommand.h"
#include "cli/LineCommand.h"
#include "cli/MethodCommand.h"
#include "common/ProgramTexts.h"
#ifdef _WIN32
#include "cli/WindowsConsole.h"
#endif

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "ostrelle-calc";

int Run(const cli::CommandLine& commandLine) {
    switch (commandLine.action) {
    case cli::CommandLine::Action::Help:
        std::cout << cli::HelpText();
        return 0;
    case cli::CommandLine::Action::Version:
        std::cout << common::VersionText(kProgram);
        return 0;
    case cli::CommandLine::Action::Angles:
        return cli::ConvertLines(direction::Direction::VectorToAngles, commandLine.lines,
                                 commandLine.json);
    case cli::CommandLine::Action::Vector:
        return cli::ConvertLines(direction::Direction::AnglesToVector, commandLine.lines,
                                 commandLine.json);
    case cli::CommandLine::Action::Cut:
        return cli::RunCut(commandLine);
    case cli::CommandLine::Action::Turn:
        return cli::RunMethod(cutting::Method::Turning, commandLine);
    case cli::CommandLine::Action::Drill:
        return cli::RunMethod(cutting::Method::Drilling, commandLine);
    }
    return 2;
}

int RunProgram(const std::vector<std::string>& arguments) {
    try {
        const int status = Run(cli::ParseCommandLine(arguments));
        // A full disk must not pass for a complete answer.
        if (!std::cout.flush()) {
            std::cerr << kProgram << ": write error\n";
            return 2;
        }
        return status;
    } catch (const cli::UsageError& error) {
        std::cerr << common::UsageErrorText(kProgram, error.what());
        return 2;
    }
}

void UnsyncStreams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

} // namespace

#ifdef _WIN32
// The arguments as typed, in UTF-16: the char* ones went through the ANSI code
// page, which turns what it lacks into look-alikes or '?'.
extern "C" int wmain(int argc, wchar_t** argv) {
    UnsyncStreams();
    cli::UseWindowsStreams();
    return RunProgram(cli::Utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    UnsyncStreams();
    return RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
