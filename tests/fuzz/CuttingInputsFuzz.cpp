#include "tests/fuzz/CuttingInputsFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "cutting/core/CutsCalculations.h"
#include "cutting/core/CuttingItems.h"

#include <array>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace fuzz {
namespace {

using cutting::Field;

constexpr Field kEditable[] = {Field::BaseD,    Field::BaseZ,    Field::BaseB,   Field::BaseT,
                               Field::BaseVc,   Field::Basefz,   Field::EditStn, Field::EditStVc,
                               Field::EditStVf, Field::EditStfz, Field::EditStP};
constexpr int kTypeSteps = static_cast<int>(std::size(kEditable));
constexpr int kEfficiencyStep = kTypeSteps;
constexpr int kForceSetStep = kTypeSteps + 1;
constexpr int kFirstRoutineStep = kTypeSteps + 2;

class Form : public cutting::CutsCalculations {
public:
    Form() {
        texts_.fill("0");
        InitialiseFields();
    }

    void Type(Field field, const std::string& text) { texts_[Index(field)] = text; }
    void PickEfficiency(int index) { SelectItem(Field::ComboBoxStkpd, index); }
    void ChooseForceSet(int index) { forceSet_ = index; }
    const std::string& Text(Field field) const { return texts_[Index(field)]; }

    // What the routine since the last call wrote, and whether it showed a
    // box with a caption of its own.
    std::set<Field> TakeWritten() { return std::exchange(written_, {}); }
    bool StrangeCaption() const { return strangeCaption_; }

protected:
    std::string FieldText(Field field) const override { return Text(field); }
    void SetFieldText(Field field, const std::string& text) override {
        texts_[Index(field)] = text;
        written_.insert(field);
    }
    void FocusAndSelectAll(Field) override {}
    void FocusAtStart(Field) override {}
    void SelectItem(Field field, int index) override {
        texts_[Index(field)] = std::string(cutting::ListItem(field, index));
    }
    int ForceSetIndex() const override { return forceSet_; }
    void ShowNotice(const std::string&) override {}
    void ShowWarningBox(const std::string& caption, const std::string&) override {
        strangeCaption_ |= caption.rfind("Предупреждение..", 0) != 0;
    }

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, cutting::kFieldCount> texts_;
    std::set<Field> written_;
    int forceSet_ = 0;
    bool strangeCaption_ = false;
};

// Runs routine `n` of the steps; its status, or kDone for a link icon.
int RunRoutine(Form& form, int n) {
    switch (n) {
    case 0:
        return form.CalcSpeed();
    case 1:
        return form.CalcFeedPerTooth();
    case 2:
        return form.CalcRemovalRate();
    case 3:
        return form.CalcChipThickness();
    case 4:
        return form.CalcForce();
    case 5:
        return form.CalcPower();
    case 6:
        form.CalcAll();
        return cutting::kDone;
    case 7:
        form.Image9Click();
        return cutting::kDone;
    default:
        form.Image10Click();
        return cutting::kDone;
    }
}

bool IsArithmeticFault(const common::Error& error) {
    const std::string_view text = error.what();
    return text == common::kOverflowText || text == common::kInvalidOpText ||
           text == common::kZeroDivideText;
}

// A routine writes finite numbers in no more than a field's characters; the
// link icons carry a text as it was typed.
std::optional<std::string> CheckRoutine(Form& form, int n) {
    int status = cutting::kDone;
    try {
        status = RunRoutine(form, n);
    } catch (const common::Error& error) {
        if (!IsArithmeticFault(error))
            return std::string("a routine failed with ") + error.what();
    }
    const std::set<Field> written = form.TakeWritten();
    if (status != cutting::kDone && status != cutting::kStopped)
        return "a routine returned " + std::to_string(status);
    if (form.StrangeCaption())
        return "a warning box with a caption of its own";
    if (n >= 7)
        return std::nullopt;
    for (const Field field : written) {
        const std::string& text = form.Text(field);
        if (text.size() > common::kMaxNumberText || !std::isfinite(common::ReadFloat(text)))
            return "a routine wrote \"" + text + '"';
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunCuttingInputsInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Form form;
    form.TakeWritten();
    while (!input.AtEnd()) {
        const int step = input.Byte() % (kFirstRoutineStep + 9);
        if (step < kTypeSteps) {
            form.Type(kEditable[step], input.Text());
        } else if (step == kEfficiencyStep) {
            form.PickEfficiency(input.Byte() % static_cast<int>(cutting::kEfficiencyItems.size()));
        } else if (step == kForceSetStep) {
            form.ChooseForceSet(input.Byte() % 3 - 1);
        } else if (auto broken = CheckRoutine(form, step - kFirstRoutineStep)) {
            return broken;
        }
    }
    return std::nullopt;
}

} // namespace fuzz
