#include "cli/LineAnswer.h"
#include "cli/LineCommand.h"
#include "common/Errors.h"
#include "vector/FreeTextLine.h"
#include "vector/VectorTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// ostrelle-calc answers a line without the vector panel's fields. Here its
// answers are held to the panel's own, line by line and as a whole stream,
// over lines drawn at random from what a script or a CAD listing may hold.
namespace {

using direction::Direction;
using direction::VectorField;

constexpr std::array<VectorField, 6> kFields = {VectorField::Theta, VectorField::Phi,
                                                VectorField::R,     VectorField::I,
                                                VectorField::J,     VectorField::K};

// The panel itself, as the window runs it.
class Panel {
public:
    explicit Panel(Direction direction) : texts_(direction) {}

    // The six texts shown, or why the line gives no direction.
    std::optional<std::string> Type(std::string_view line, std::array<std::string, 6>& shown) {
        try {
            if (direction::ReadLineValues(line).count == 0)
                return "no number";
        } catch (const common::Error& error) {
            return error.what();
        }
        if (const common::Outcome outcome = texts_.Type(line); !outcome.IsDone())
            return outcome.Text();
        shown = texts_.Texts();
        return std::nullopt;
    }

private:
    direction::VectorTexts texts_;
};

// Lines of numbers in every form the free-text line takes, with the
// separators, decimal commas, signs, rounding ties, extremes and junk around.
class Corpus {
public:
    explicit Corpus(unsigned seed) : random_(seed) {}

    std::string Line() {
        std::string line;
        const int pieces = Pick(0, 5);
        for (int n = 0; n < pieces; ++n) {
            if (n > 0 || Chance(0.2))
                line += Separator();
            line += Chance(0.9) ? Number() : Junk();
        }
        if (Chance(0.05))
            line += std::string(static_cast<std::size_t>(Pick(60, 3000)), Chance(0.5) ? ' ' : ';');
        if (Chance(0.1))
            line += Junk();
        return line;
    }

    std::string Number() {
        std::string text;
        if (Chance(0.3))
            text += Chance(0.8) ? '-' : '+';
        switch (Pick(0, 7)) {
        case 0: // a direction component as programs write it
            text += Fixed(Real(0, 1), Pick(0, 9));
            break;
        case 1: // an angle
            text += Fixed(Real(0, 720), Pick(0, 6));
            break;
        case 2: // halfway between two texts of four or six decimals
            text += Fixed(Pick(0, 400000) * 1e-4 + 0.00005, 5);
            break;
        case 3:
            text += Fixed(Pick(0, 1000000) * 1e-6 + 0.0000005, 7);
            break;
        case 4: // exact binary ties of four and six decimals: odd / 32, odd / 128
            text += Fixed((2 * Pick(0, 20000) + 1) / static_cast<double>(1 << Pick(1, 7)), 7);
            break;
        case 5: // extremes: beyond the range, near the overflow of a length
            text += Any({"1e308", "1.7976931348623157e308", "1e309", "1e400", "1.34e154",
                         "1.35e154", "1e150", "2e-320", "1e-400", "0", "0.0", "1e99999999999"});
            break;
        case 6: // long digit runs
            text += std::string(static_cast<std::size_t>(Pick(1, 120)), Any({"0", "9", "3"})[0]);
            text += '.';
            text += std::string(static_cast<std::size_t>(Pick(0, 120)), '7');
            break;
        default:
            text += Any({"0", ".5", "5.", "1", "180", "360", "90", "179.99995", "359.99995", "1e-7",
                         "1E-3", "0.0000005", "-0", "12,5", "1,5e2"});
            break;
        }
        if (Chance(0.2)) // the decimal comma
            for (char& c : text)
                if (c == '.')
                    c = ',';
        if (Chance(0.1))
            text += Any({"e", "E+", "e-5", "e300", "e-300", "E2"});
        return text;
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    std::string Any(std::initializer_list<const char*> texts) {
        return *(texts.begin() + Pick(0, static_cast<int>(texts.size()) - 1));
    }
    std::string Fixed(double value, int decimals) {
        std::array<char, 64> buffer;
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
        return std::string(buffer.data(), end.ptr);
    }
    std::string Separator() {
        return Any({" ", "  ", "\t", ";", "; ", "(", ")", "|", " | ", ",", ")(", "\v"});
    }
    std::string Junk() {
        switch (Pick(0, 3)) {
        case 0:
            return Any({"x", "abc", "inf", "nan", "0x1F", "e5", "-", "+", ".", "мм", "\x01\x7f"});
        case 1:
            return std::string(1, static_cast<char>(Pick(1, 255)));
        default:
            return std::string(static_cast<std::size_t>(Pick(1, 200)), 'z');
        }
    }

    std::mt19937 random_;
};

constexpr int kLinesPerTab = 60000;

TEST(LineAnswer, ShowsWhatThePanelShowsForEveryLine) {
    for (const Direction conversion : {Direction::AnglesToVector, Direction::VectorToAngles}) {
        Corpus corpus(2100 + static_cast<unsigned>(conversion));
        Panel panel(conversion);
        cli::LineAnswer answer(conversion);
        for (int n = 0; n < kLinesPerTab; ++n) {
            const std::string line = corpus.Line();
            std::array<std::string, 6> shown;
            const auto reason = panel.Type(line, shown);
            ASSERT_EQ(answer.Type(line), !reason)
                << "direction " << static_cast<int>(conversion) << ": \"" << line << '"';
            if (reason) {
                ASSERT_EQ(answer.Reason(), *reason)
                    << "direction " << static_cast<int>(conversion) << ": \"" << line << '"';
                continue;
            }
            for (std::size_t f = 0; f < kFields.size(); ++f)
                ASSERT_EQ(answer.Text(kFields[f]), shown[f])
                    << "direction " << static_cast<int>(conversion) << ", field " << f << ": \""
                    << line << '"';
        }
    }
}

// The stream as the program wrote it when every line went through the panel:
// line by line, a carriage return before the line end dropped, blank lines
// skipped, a failed line on the error stream with its number.
int PanelStream(Direction conversion, const std::string& input, std::string& out,
                std::string& err) {
    std::istringstream in(input);
    Panel panel(conversion);
    int status = 0;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string_view typed(line);
        if (!typed.empty() && typed.back() == '\r')
            typed.remove_suffix(1);
        if (typed.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos)
            continue;
        std::array<std::string, 6> shown;
        if (const auto reason = panel.Type(typed, shown)) {
            err += "ostrelle-calc: line " + std::to_string(number) + ": " + *reason + " in \"";
            (err += typed) += "\"\n";
            status = 2;
            continue;
        }
        for (std::size_t f = 0; f < shown.size(); ++f)
            (out += shown[f]) += f + 1 < shown.size() ? '\t' : '\n';
    }
    return status;
}

TEST(LineAnswer, AStreamGivesWhatThePanelGaveLineByLine) {
    for (const Direction conversion : {Direction::AnglesToVector, Direction::VectorToAngles}) {
        Corpus corpus(2200 + static_cast<unsigned>(conversion));
        std::string input;
        for (int n = 0; n < kLinesPerTab / 4; ++n) {
            input += corpus.Line();
            input += n % 7 == 0 ? "\r\n" : n % 11 == 0 ? "\n \t\n" : "\n";
        }
        // A line longer than what is read at once, and a last line without its end.
        input += "1 1 1" + std::string(200000, ' ') + "2\n";
        input += corpus.Number();

        std::string expectedOut, expectedErr;
        const int expectedStatus = PanelStream(conversion, input, expectedOut, expectedErr);
        std::istringstream in(input);
        std::ostringstream out, err;
        EXPECT_EQ(cli::ConvertStream(conversion, false, in, out, err), expectedStatus);
        EXPECT_TRUE(out.str() == expectedOut)
            << "standard output differs, direction " << static_cast<int>(conversion);
        EXPECT_EQ(err.str(), expectedErr);
    }
}

} // namespace
