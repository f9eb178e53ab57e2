#pragma once

#include "common/FieldView.h"

#include <cstddef>
#include <string>

namespace cutting {

// The controls of the cutting-conditions window that the calculations read or
// write; the window reaches each through its own control, named for it in
// CuttingFields.h.
enum class Field {
    BaseD,
    BaseZ,
    BaseB,
    BaseT,
    BaseVc,
    Basefz,
    ComboBoxStkpd,
    EditStn,
    EditStVc,
    EditStVf,
    EditStfz,
    EditStQ,
    EditSthm2,
    EditStP,
    EditStPn1,
    EditStM,
    EditStPn2,
    EditStPn3,
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::EditStPn3) + 1;

// What the cutting calculations need of their window, which hands itself to
// them: the field texts and the notice balloon (FieldView), and the rest
// below. CutsTexts is the same over plain texts.
class CutsView : public common::FieldView<Field> {
public:
    // Focus with the whole text selected.
    virtual void FocusAndSelectAll(Field field) = 0;
    // Focus with the caret at the start of the text and nothing selected.
    virtual void FocusAtStart(Field field) = 0;
    // Selects an item of a combo box by its index in the item list.
    virtual void SelectItem(Field field, int index) = 0;
    // Item index of RadioGroupPower, -1 when no item is selected.
    virtual int ForceSetIndex() const = 0;
    // The modal warning box: OK button only, no icon.
    virtual void ShowWarningBox(const std::string& caption, const std::string& text) = 0;
};

} // namespace cutting
