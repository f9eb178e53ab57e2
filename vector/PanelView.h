#pragma once

#include "common/FieldView.h"
#include "vector/Sphere.h"

#include <string>

namespace direction {

// The six number fields of the vector panel.
enum class VectorField { Theta, Phi, R, I, J, K };
inline constexpr std::size_t kVectorFieldCount = static_cast<std::size_t>(VectorField::K) + 1;

// What the vector panel's behaviour needs of its window, which hands itself to
// it: the field texts and the notice balloon (FieldView), the selected tab's
// conversion and the free-text line. VectorTexts is the same over plain texts.
class PanelView : public common::FieldView<VectorField> {
public:
    // The selected tab's conversion.
    virtual Direction SelectedDirection() const = 0;
    virtual std::string LineText() const = 0;
    // Setting a different text runs dxEdChange, as every change of the line does.
    virtual void SetLineText(const std::string& text) = 0;
};

} // namespace direction
