/*
 * Byte 0 sets the panel's direction and the rest is one line. The line reader is checked alone
 * first; then the line is typed into the panel, and the fields are checked. Next the transfer
 * button runs and the fields are checked again. A step that does not finish ends the run, and
 * passes only when it failed on overflow or an invalid operation.
 */
#include "tests/fuzz/FreeTextLineFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/Outcome.h"
#include "vector/FreeTextLine.h"
#include "vector/VectorTexts.h"

#include <cmath>
#include <string_view>

namespace fuzz {
namespace {

using direction::VectorField;

// A routine that did not finish ended on arithmetic beyond the double range.
std::optional<std::string> CheckUnfinished(const common::Outcome& outcome) {
    const std::string& text = outcome.Text();
    // Unlike the cutting routines, a division by zero is not accepted here.
    if (outcome.IsFault() && (text == common::kOverflowText || text == common::kInvalidOpText))
        return std::nullopt;
    // This also reports outcomes that are not faults but still did not finish.
    return "the panel failed with " + text;
}

std::optional<std::string> CheckLineValues(std::string_view line) {
    direction::LineValues read{};
    try {
        // The reader may throw common::Error, and only the overflow text is accepted.
        read = direction::ReadLineValues(line);
    } catch (const common::Error& error) {
        if (std::string_view(error.what()) != common::kOverflowText)
            return std::string("the line reader failed with ") + error.what();
        return std::nullopt;
    }
    if (read.count < 0 || read.count > 3)
        return "read " + std::to_string(read.count) + " numbers";
    // Values not read keep their starting values. A line with one number must leave values[1] at 0
    // and values[2] at 1.
    constexpr double kUnread[] = {0, 0, 1};
    for (int n = 0; n < 3; ++n) {
        if (!std::isfinite(read.values[n]))
            return "a value read is not finite";
        if (n >= read.count && read.values[n] != kUnread[n])
            return "an unread value lost its starting value";
    }
    return std::nullopt;
}

// Every field shows a finite number in no more than a field's characters, and
// the direction shown is a unit vector.
std::optional<std::string> CheckFields(const direction::VectorTexts& panel) {
    double length = 0;
    for (const VectorField field : {VectorField::Theta, VectorField::Phi, VectorField::R,
                                    VectorField::I, VectorField::J, VectorField::K}) {
        const std::string& text = panel.Text(field);
        const double value = common::ReadFloat(text);
        if (text.size() > common::kMaxNumberText || !std::isfinite(value))
            return "a field shows \"" + text + '"';
        if (field >= VectorField::I)
            length += value * value;
    }
    if (std::abs(std::sqrt(length) - 1) > 1e-5)
        return "the direction shown has the length " + std::to_string(std::sqrt(length));
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunFreeTextLineInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // Bit 0 alone picks the direction, 0 or 1.
    direction::VectorTexts panel(static_cast<direction::Direction>(input.Byte() & 1));
    const std::string line = input.Rest();
    if (auto broken = CheckLineValues(line))
        return broken;
    // The fields are checked only after Type finished.
    if (const common::Outcome typed = panel.Type(line); !typed.IsDone())
        return CheckUnfinished(typed);
    if (auto broken = CheckFields(panel))
        return broken;
    // The transfer's outcome is read afterwards through LastLineOutcome.
    panel.Panel().btEditTransClick();
    if (!panel.LastLineOutcome().IsDone())
        return CheckUnfinished(panel.LastLineOutcome());
    return CheckFields(panel);
}

} // namespace fuzz
