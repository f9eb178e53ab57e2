#pragma once

#include "vector/Sphere.h"

#include <array>
#include <string>

namespace direction {

enum class VectorField { Theta, Phi, R, I, J, K };

// The vector panel's behaviour: reads its inputs from the field texts,
// converts, and writes every result back as text. The window supplies the
// field access; tests supply a map of texts.
class VectorPanel {
public:
    virtual ~VectorPanel() = default;

    // "Расчет": converts in the direction of the selected tab and rewrites all
    // six fields.
    void btCalcSfClick();

    // A change of the free-text line: reads up to three numbers from it into
    // the fields of the selected tab, then runs the calculation.
    void dxEdChange();

    // Copies the field texts into the free-text line.
    void btEditTransClick();

    // Shows the note on how the CAD system names the two angles.
    void BitBtn1Click();

    static const std::string& AngleNamingNote();

protected:
    // The selected tab's conversion.
    virtual Direction SelectedDirection() const = 0;
    virtual std::string FieldText(VectorField field) const = 0;
    virtual void SetFieldText(VectorField field, const std::string& text) = 0;
    virtual std::string LineText() const = 0;
    // Setting a different text runs dxEdChange, as every change of the line does.
    virtual void SetLineText(const std::string& text) = 0;
    virtual void ShowNotice(const std::string& text) = 0;

private:
    // Reads three fields by the field rule, then shows their commas as points.
    std::array<double, 3> ReadFields(const std::array<VectorField, 3>& fields);
    void WriteField(VectorField field, double value);
};

} // namespace direction
