/*
 * Plays a fuzz input as a run of steps against one Form, whose view and calculations keep their
 * state from step to step. Each byte picks a step: a text typed into one of the eleven editable
 * fields, an efficiency item, a force set, or one of nine routines and link icons. Each routine
 * goes through CheckRoutine, which clears the recorded events, runs it, and then checks its
 * outcome, any warning box captions and the fields it wrote. The first broken invariant ends the
 * run.
 */
#include "tests/fuzz/CuttingInputsFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/Outcome.h"
#include "cutting/core/CutsCalculations.h"
#include "cutting/core/CutsTexts.h"
#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fuzz {
namespace {

using cutting::Field;

// The order of this table fixes the step numbers 0 to 10, so reordering it changes what every
// stored corpus input means.
constexpr Field kEditable[] = {Field::BaseD,    Field::BaseZ,    Field::BaseB,   Field::BaseT,
                               Field::BaseVc,   Field::Basefz,   Field::EditStn, Field::EditStVc,
                               Field::EditStVf, Field::EditStfz, Field::EditStP};
constexpr int kTypeSteps = static_cast<int>(std::size(kEditable));
// With eleven fields, the efficiency step is 11, the force set 12 and the routines 13 to 21, which
// together make the 22 that the step byte is taken modulo.
constexpr int kEfficiencyStep = kTypeSteps;
constexpr int kForceSetStep = kTypeSteps + 1;
constexpr int kFirstRoutineStep = kTypeSteps + 2;

// The calculations over the text view, as the window opens.
struct Form {
    // Each input starts from the fields as the window sets them on opening.
    Form() { calculations.InitialiseFields(); }

    cutting::CutsTexts view;
    // The view is declared first, so it is already built when calculations takes it.
    cutting::CutsCalculations calculations{view};
};

// Runs routine `n` of the steps; its outcome, Done for a link icon.
common::Outcome RunRoutine(cutting::CutsCalculations& calculations, int n) {
    // The caller passes n from 0 to 8, so the default case is Image10Click.
    switch (n) {
    case 0:
        return calculations.CalcSpeed();
    case 1:
        return calculations.CalcFeedPerTooth();
    case 2:
        return calculations.CalcRemovalRate();
    case 3:
        return calculations.CalcChipThickness();
    case 4:
        return calculations.CalcForce();
    case 5:
        return calculations.CalcPower();
    case 6:
        return calculations.CalcAll();
    case 7:
        // The link icons give no outcome of their own, so Done stands in for them and never counts
        // as a fault.
        calculations.Image9Click();
        return common::Outcome::Done();
    default:
        calculations.Image10Click();
        return common::Outcome::Done();
    }
}

// The only failures a routine may end with are overflow, an invalid operation and division by
// zero.
bool IsArithmeticFault(const std::string& text) {
    return text == common::kOverflowText || text == common::kInvalidOpText ||
           text == common::kZeroDivideText;
}

bool HasStrangeCaption(const cutting::CutsTexts& view) {
    return std::ranges::any_of(view.Events(), [](const cutting::CutsTexts::Event& event) {
        // A Box event counts as strange when its caption does not begin with the warning caption.
        return event.kind == cutting::CutsTexts::Event::Kind::Box &&
               !event.caption.starts_with("Предупреждение..");
    });
}

// A routine writes finite numbers in no more than a field's characters; the
// link icons carry a text as it was typed.
std::optional<std::string> CheckRoutine(Form& form, int n) {
    // The view is cleared first so that only the boxes this routine raises are looked at.
    form.view.ForgetEvents();
    const common::Outcome outcome = RunRoutine(form.calculations, n);
    if (outcome.IsFault() && !IsArithmeticFault(outcome.Text()))
        return "a routine failed with " + outcome.Text();
    if (HasStrangeCaption(form.view))
        return "a warning box with a caption of its own";
    // For the link icons (7 and 8) only the fault and caption checks apply.
    if (n >= 7)
        return std::nullopt;
    // Only fields this routine marked as written are checked, since typed texts may hold any
    // bytes.
    for (const cutting::FieldNames& names : cutting::kFieldNames) {
        const std::string& text = form.view.Text(names.field);
        if (form.view.Written(names.field) &&
            (text.size() > common::kMaxNumberText || !std::isfinite(common::ReadFloat(text))))
            return "a routine wrote \"" + text + '"';
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunCuttingInputsInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Form form;
    while (!input.AtEnd()) {
        const int step = input.Byte() % (kFirstRoutineStep + 9);
        if (step < kTypeSteps) {
            form.view.Type(kEditable[step], input.Text());
        } else if (step == kEfficiencyStep) {
            // The index is taken modulo the item count, so every byte picks an existing item.
            form.view.SelectItem(cutting::Field::ComboBoxStkpd,
                                 input.Byte() % static_cast<int>(cutting::kEfficiencyItems.size()));
        } else if (step == kForceSetStep) {
            // The byte modulo 3, minus 1, gives -1, 0 or 1. For example, byte 5 gives 5 % 3 = 2,
            // and then 1, which is the second set.
            form.view.SelectForceSet(input.Byte() % 3 - 1);
        } else if (auto broken = CheckRoutine(form, step - kFirstRoutineStep)) {
            return broken;
        }
    }
    return std::nullopt;
}

} // namespace fuzz
