#pragma once

#include "common/Outcome.h"
#include "cutting/core/CutsView.h"

#include <optional>
#include <string>

namespace cutting {

// The milling cutting-conditions calculations. They keep no values of their
// own: every quantity is read from its field when a routine runs and written
// back as text, through the view they are handed.
//
// Each routine returns how it ended (common::Outcome): arithmetic beyond the
// double range ends the running routine and the calculate-all chain as a
// Fault; texts written before it stay.
class CutsCalculations {
public:
    explicit CutsCalculations(CutsView& view) : view_(view) {}

    // The start-up texts of the parameter panel; the window runs this once its
    // controls exist.
    void InitialiseFields();

    // Spindle speed -> cutting speed (group "Обороты , Скорость резания").
    common::Outcome CalcSpeed();
    // Feed rate -> feed per tooth (group "Подача").
    common::Outcome CalcFeedPerTooth();
    common::Outcome CalcRemovalRate();
    common::Outcome CalcChipThickness();
    common::Outcome CalcForce();
    common::Outcome CalcPower();
    // Everything from the parameter panel, stopping at the first step that gives up.
    common::Outcome CalcAll();

    // The link icons: carry a group's value back into the parameter panel as typed.
    void Image9Click();
    void Image10Click();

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

    // The routines' steps; an arithmetic fault escapes them as common::Error.
    common::Outcome SpeedSteps();
    common::Outcome FeedPerToothSteps();
    common::Outcome RemovalRateSteps();
    common::Outcome ChipThicknessSteps();
    common::Outcome ForceSteps();
    common::Outcome PowerSteps();
    common::Outcome AllSteps();

    CutsView& view_;
};

} // namespace cutting
