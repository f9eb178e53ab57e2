/*
 * Plays a fuzz input into a Page that pairs the cutting calculations with their text view. Each
 * step either types text into one field or, through CheckRoutine, runs one of ten numbered
 * routines and checks what it left behind. RunRoutine maps numbers 0 to 6 onto calculation members
 * through a table of member pointers, and 7 to 9 onto the two copies and a material choice. One
 * Page lives for the whole input, so every step sees the texts and state left by the steps before
 * it.
 */
#include "tests/fuzz/MethodInputsFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "cutting/core/MaterialGroups.h"
#include "cutting/core/MethodCalculations.h"
#include "cutting/core/MethodTexts.h"

#include <cmath>

namespace fuzz {
namespace {

using cutting::MethodCalculations;

// The page's calculations over the text view, as the window opens.
struct Page {
    // The view is declared before calculations and members are built in declaration order, so the
    // view already exists when calculations is given it. InitialiseFields then runs once, as when
    // the window opens.
    explicit Page(cutting::Method method) : view(method), calculations(method, view) {
        calculations.InitialiseFields();
    }

    cutting::MethodTexts view;
    MethodCalculations calculations;
};

constexpr int kRoutineSteps = 10;

common::Outcome RunRoutine(Page& page, int n, FuzzInput& input) {
    using Routine = common::Outcome (MethodCalculations::*)();
    constexpr Routine kRoutines[] = {
        &MethodCalculations::CalcSpeed,       &MethodCalculations::CalcFeed,
        &MethodCalculations::CalcRemovalRate, &MethodCalculations::CalcChipThickness,
        &MethodCalculations::CalcForce,       &MethodCalculations::CalcPower,
        &MethodCalculations::CalcAll,
    };
    // The table has seven entries, so 0 to 6 call through it; 7 and 8 are the copies, and any
    // other number (only 9 can arrive) chooses a material group with one more input byte, wrapped
    // by the group count.
    if (n < static_cast<int>(std::size(kRoutines)))
        return (page.calculations.*kRoutines[n])();
    if (n == 7)
        page.calculations.CopyCuttingSpeed();
    else if (n == 8)
        page.calculations.CopyFeed();
    else
        page.calculations.ChooseMaterial(
            cutting::MaterialGroups()[input.Byte() % cutting::MaterialGroups().size()]);
    return common::Outcome::Done();
}

bool IsArithmeticFault(const std::string& text) {
    return text == common::kOverflowText || text == common::kInvalidOpText ||
           text == common::kZeroDivideText;
}

// A routine writes finite numbers in no more than a field's characters, and
// never stops without saying why.
std::optional<std::string> CheckRoutine(Page& page, int n, FuzzInput& input) {
    page.view.ForgetEvents();
    const common::Outcome outcome = RunRoutine(page, n, input);
    // Overflow, invalid operation and division by zero are accepted outcomes of typed numbers; any
    // other fault text breaks the invariant.
    if (outcome.IsFault() && !IsArithmeticFault(outcome.Text()))
        return "a routine failed with " + outcome.Text();
    if (outcome == common::Outcome::Stopped() && page.view.Messages().empty())
        return "a routine stopped without a message";
    // Only routines 0 to 6 have their fields checked for length and finiteness.
    if (n >= 7)
        return std::nullopt;
    for (const cutting::MethodFieldNames& names : cutting::FieldsOf(page.calculations.Of())) {
        const std::string& text = page.view.Text(names.field);
        // Typed text can be any string, so only fields the view marks as written are held to the
        // length limit and to reading as a finite number.
        if (page.view.Written(names.field) &&
            (text.size() > common::kMaxNumberText || !std::isfinite(common::ReadFloat(text))))
            return "a routine wrote \"" + text + '"';
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunMethodInputsInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Page page(input.Byte() % 2 == 0 ? cutting::Method::Turning : cutting::Method::Drilling);
    const auto fields = cutting::FieldsOf(page.calculations.Of());
    const int fieldSteps = static_cast<int>(fields.size());
    while (!input.AtEnd()) {
        // Example with 8 fields: a byte of 20 gives 20 % 18 = 2, text into the third field; a byte
        // of 13 gives 13 - 8 = 5, which runs CalcPower.
        const int step = input.Byte() % (fieldSteps + kRoutineSteps);
        if (step < fieldSteps)
            page.view.Type(fields[static_cast<std::size_t>(step)].field, input.Text());
        else if (auto broken = CheckRoutine(page, step - fieldSteps, input))
            return broken;
    }
    return std::nullopt;
}

} // namespace fuzz
