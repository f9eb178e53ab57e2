/*
 * Turns fuzz bytes into a command line and standard input for the calculator's command-line tool,
 * runs the parsed command with the standard streams captured, and returns a message naming the
 * first broken invariant, or nothing. RunCalcCommandInput takes up to seven arguments and uses the
 * remaining bytes as input. A usage error must carry a reason; angle and vector conversions go to
 * CheckConversion and the cut command goes to CheckCut. CapturedStreams swaps the buffers of cin,
 * cout and cerr for each run and restores them when it is destroyed.
 */
#include "tests/fuzz/CalcCommandFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "cli/CommandLine.h"
#include "cli/CutCommand.h"
#include "cli/LineCommand.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

// The standard streams read and write strings while this lives.
class CapturedStreams {
public:
    // Members are initialised in declaration order, so in_, out_ and err_ exist before the streams
    // point at them, and the old buffers are kept for the destructor.
    explicit CapturedStreams(const std::string& input)
        : in_(input), cin_(std::cin.rdbuf(&in_)), cout_(std::cout.rdbuf(&out_)),
          cerr_(std::cerr.rdbuf(&err_)) {}
    CapturedStreams(const CapturedStreams&) = delete;
    CapturedStreams& operator=(const CapturedStreams&) = delete;
    // Clearing matters because a run can leave eof or fail set on the streams, which would make
    // later reads and writes fail after the buffers are restored.
    ~CapturedStreams() {
        std::cin.rdbuf(cin_);
        std::cout.rdbuf(cout_);
        std::cerr.rdbuf(cerr_);
        std::cin.clear();
        std::cout.clear();
        std::cerr.clear();
    }

    std::string Out() const { return out_.str(); }
    std::string Err() const { return err_.str(); }

private:
    std::stringbuf in_, out_, err_;
    std::streambuf* cin_;
    std::streambuf* cout_;
    std::streambuf* cerr_;
};

// Splits on '\n' and adds no empty last line: "a\nb\n" gives a and b, "a\n\nb" keeps the empty
// middle line, and a '\r' stays part of its line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Standard input as its lines are read: a UTF-8 byte-order mark at its start
// is no part of the first line.
std::string_view WithoutByteOrderMark(std::string_view input) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (input.starts_with(mark))
        input.remove_prefix(mark.size());
    return input;
}

// Counts the six characters that std::isspace matches in the C locale, and an empty line is blank.
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

// A field text passes only if it is no longer than kMaxNumberText and reads as a finite number.
bool ShowsNumber(std::string_view text) {
    return text.size() <= common::kMaxNumberText && std::isfinite(common::ReadFloat(text));
}

// One answer line: six field texts separated by tabs, or a JSON object.
std::optional<std::string> CheckAnswer(std::string_view answer, bool json) {
    if (json) {
        if (!answer.starts_with("{\"theta\":\"") || !answer.ends_with("\"}"))
            return "a JSON answer \"" + std::string(answer) + '"';
        return std::nullopt;
    }
    std::size_t fields = 0;
    // The loop runs once past the last tab, so "a\tb" counts two fields, an empty answer counts
    // one, and an empty last field after a trailing tab is checked like any other.
    for (std::size_t start = 0; start <= answer.size(); ++fields) {
        const std::size_t end = std::min(answer.find('\t', start), answer.size());
        if (!ShowsNumber(answer.substr(start, end - start)))
            return "an answer \"" + std::string(answer) + '"';
        start = end + 1;
    }
    if (fields != 6)
        return "an answer of " + std::to_string(fields) + " fields";
    return std::nullopt;
}

// Every line that is not blank gets one answer or is reported, and the exit
// status says whether any was reported.
std::optional<std::string> CheckConversion(const cli::CommandLine& commandLine,
                                           const std::string& input) {
    // Any action other than Angles that reaches here is Vector, so it converts the other way.
    const auto conversion = commandLine.action == cli::CommandLine::Action::Angles
                                ? direction::Direction::VectorToAngles
                                : direction::Direction::AnglesToVector;
    CapturedStreams streams(input);
    const int status = cli::ConvertLines(conversion, commandLine.lines, commandLine.json);

    // Lines given as arguments take the place of standard input, which is split only when there
    // are none, after a leading mark is dropped.
    std::vector<std::string_view> given(commandLine.lines.begin(), commandLine.lines.end());
    if (given.empty())
        given = Lines(WithoutByteOrderMark(input));
    // Lines made only of spaces, tabs or CRs get no answer and are not counted as asked.
    const auto asked = std::count_if(given.begin(), given.end(), [](std::string_view line) {
        return !IsBlank(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    });
    const std::string out = streams.Out();
    const auto answers = Lines(out);
    const bool reported = !streams.Err().empty();
    // Status 2 must come with something on standard error and 0 with nothing, and any other
    // pairing is reported.
    if (status != (reported ? 2 : 0))
        return "exit status " + std::to_string(status) + (reported ? " with" : " without") +
               " a line reported";
    const auto answered = static_cast<std::ptrdiff_t>(answers.size());
    // There may never be more answers than lines, and fewer must come with a report; for example,
    // 3 lines with 2 answers and an empty cerr fails.
    if (answered > asked || (answered < asked) != reported)
        return std::to_string(answers.size()) + " answers to " + std::to_string(asked) + " lines";
    for (const std::string_view answer : answers)
        if (auto broken = CheckAnswer(answer, commandLine.json))
            return broken;
    return std::nullopt;
}

// Every result of the cutting window printed, each a number that fits a field.
std::optional<std::string> CheckCut(const cli::CommandLine& commandLine) {
    CapturedStreams streams("");
    const int status = cli::RunCut(commandLine);
    // Exit statuses 0 and 1 are both accepted, and anything else breaks the invariant.
    if (status != 0 && status != 1)
        return "cut exit status " + std::to_string(status);
    const std::string out = streams.Out();
    const auto lines = Lines(out);
    if (commandLine.json) {
        if (lines.size() != 1 || !lines[0].starts_with("{\"n\":"))
            return "cut JSON \"" + out + '"';
        return std::nullopt;
    }
    // Each of the eleven lines is read from after " = " up to the line's last space, and that text
    // must show a number.
    if (lines.size() != 11)
        return "cut printed " + std::to_string(lines.size()) + " results";
    for (const std::string_view line : lines) {
        const std::size_t value = line.find(" = ") + 3;
        if (!ShowsNumber(line.substr(value, line.rfind(' ') - value)))
            return "cut printed \"" + std::string(line) + '"';
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunCalcCommandInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // One byte picks 0 to 7 arguments, each taken as a piece of the input, and whatever remains
    // becomes standard input.
    std::vector<std::string> arguments(input.Byte() % 8);
    for (std::string& argument : arguments)
        argument = input.Piece();
    const std::string standardInput = input.Rest();

    cli::CommandLine commandLine;
    // A usage error is an accepted outcome as long as its message says why.
    try {
        commandLine = cli::ParseCommandLine(arguments);
    } catch (const cli::UsageError& error) {
        if (std::string_view(error.what()).empty())
            return "a usage error without a reason";
        return std::nullopt;
    }
    switch (commandLine.action) {
    case cli::CommandLine::Action::Angles:
    case cli::CommandLine::Action::Vector:
        return CheckConversion(commandLine, standardInput);
    case cli::CommandLine::Action::Cut:
        return CheckCut(commandLine);
    // Actions other than the conversions and the cut are not checked and pass.
    default:
        return std::nullopt;
    }
}

} // namespace fuzz
