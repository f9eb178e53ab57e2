#pragma once

#include "common/Outcome.h"
#include "vector/PanelView.h"

#include <array>
#include <string>

namespace direction {

// The vector panel's behaviour: reads its inputs from the field texts,
// converts, and writes every result back as text, through the view it is
// handed: the window, or VectorTexts.
//
// A number beyond the double range ends a routine as a Fault (common::Outcome)
// with the fields written before it kept.
class VectorPanel {
public:
    explicit VectorPanel(PanelView& view) : view_(view) {}

    // "Расчет": converts in the direction of the selected tab and rewrites all
    // six fields.
    common::Outcome btCalcSfClick();

    // A change of the free-text line: reads up to three numbers from it into
    // the fields of the selected tab, then runs the calculation.
    common::Outcome dxEdChange();

    // Copies the field texts into the free-text line.
    void btEditTransClick();

    // Shows the note on how the CAD system names the two angles.
    void BitBtn1Click();

    static const std::string& AngleNamingNote();

private:
    // Reads three fields by the field rule, then shows their commas as points.
    std::array<double, 3> ReadFields(const std::array<VectorField, 3>& fields);
    void WriteField(VectorField field, double value);
    // The routines' steps; a fault escapes them as common::Error.
    void Calculate();
    void ReadLine();

    PanelView& view_;
};

} // namespace direction
