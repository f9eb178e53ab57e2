#pragma once

#include "cutting/core/CutsView.h"

#include <optional>
#include <string>

namespace cutting {

// Status of a calculation routine: results written, or stopped without them.
inline constexpr int kDone = 0;
inline constexpr int kStopped = -1;

// The milling cutting-conditions calculations. They keep no values of their
// own: every quantity is read from its field when a routine runs and written
// back as text, so the window supplies only the field access below.
//
// Arithmetic beyond the double range throws common::FloatError, which ends the
// running routine and the calculate-all chain; texts written before it stay.
class CutsCalculations {
public:
    virtual ~CutsCalculations() = default;

    // Spindle speed -> cutting speed (group "Обороты , Скорость резания").
    int CalcSpeed();
    // Feed rate -> feed per tooth (group "Подача").
    int CalcFeedPerTooth();
    int CalcRemovalRate();
    int CalcChipThickness();
    int CalcForce();
    int CalcPower();
    // Everything from the parameter panel, stopping at the first step that gives up.
    void CalcAll();

    // The link icons: carry a group's value back into the parameter panel as typed.
    void Image9Click();
    void Image10Click();

protected:
    // The start-up texts of the parameter panel; the window runs this once its
    // controls exist.
    void InitialiseFields();

    virtual std::string FieldText(Field field) const = 0;
    virtual void SetFieldText(Field field, const std::string& text) = 0;
    virtual void FocusAndSelectAll(Field field) = 0;
    // Focus with the caret at the start of the text and nothing selected.
    virtual void FocusAtStart(Field field) = 0;
    // Selects an item of a combo box by its index in the item list.
    virtual void SelectItem(Field field, int index) = 0;
    // Item index of RadioGroupPower, -1 when no item is selected.
    virtual int ForceSetIndex() const = 0;
    // A notice that hides itself and never takes the focus.
    virtual void ShowNotice(const std::string& text) = 0;
    // The modal warning box: OK button only, no icon.
    virtual void ShowWarningBox(const std::string& caption, const std::string& text) = 0;

private:
    double ReadReal(Field field) const;
    // Rewrites a rejected field and puts the user there to correct it.
    void Reject(Field field, const std::string& text);
    void Warn(const std::string& text);
    void WarnTwice(const std::string& text); // balloon first, then the box
    // A failed real input counts as 0: rewritten with the decimals given,
    // focused and reported by balloon.
    double ReadOrZero(Field field, int decimals, const std::string& message);
    // A failed real input stops the routine: rewritten as 0 with the decimals
    // given, focused and reported by the warning box. Empty then.
    std::optional<double> ReadOrStop(Field field, int decimals, const std::string& message);
    // The tooth count of the parameter panel; a count below 1 stops the
    // routine: rewritten as 0, focused and reported by the warning box.
    std::optional<int> ReadTeethOrStop();
};

} // namespace cutting
