#pragma once

#include "cutting/core/CutsCalculations.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace cutting {

// How each field is named where it shows: its control in the window, its
// option of ostrelle-calc cut (an input of the parameter panel), its key in
// ostrelle-calc's output and the window's unit label beside it (a result).
// Empty where the field has no such name.
struct FieldNames {
    Field field;
    std::string_view control;
    std::string_view option;
    std::string_view key;
    std::string_view unit;
};

// Every field once: the parameter panel's inputs, then the results in the
// order ostrelle-calc prints them.
inline constexpr std::array<FieldNames, kFieldCount> kFieldNames = {{
    {Field::BaseD, "BaseD", "--D", "", ""},
    {Field::BaseZ, "BaseZ", "--z", "", ""},
    {Field::BaseB, "BaseB", "--ap", "", ""},
    {Field::BaseT, "BaseT", "--ae", "", ""},
    {Field::BaseVc, "BaseVc", "--Vc", "", ""},
    {Field::Basefz, "Basefz", "--fz", "", ""},
    {Field::ComboBoxStkpd, "ComboBoxStkpd", "--eta", "", ""},
    {Field::EditStn, "EditStn", "", "n", "об/мин"},
    {Field::EditStVc, "EditStVc", "", "Vc", "м/мин"},
    {Field::EditStVf, "EditStVf", "", "vf", "мм/мин"},
    {Field::EditStfz, "EditStfz", "", "fz", "мм/зуб"},
    {Field::EditStQ, "EditStQ", "", "Q", "(см*см*см)/мин"},
    {Field::EditSthm2, "EditSthm2", "", "hm", "мм"},
    {Field::EditStP, "EditStP", "", "P", "H"},
    {Field::EditStPn1, "EditStPn1", "", "Pn1", "кВт"},
    {Field::EditStPn2, "EditStPn2", "", "Pn2", "кВт"},
    {Field::EditStM, "EditStM", "", "M", "Hm"},
    {Field::EditStPn3, "EditStPn3", "", "Pn3", "кВт"},
}};

// A field left out would have no control in the window; one listed twice
// would be printed twice.
constexpr bool EachFieldListedOnce() {
    for (std::size_t index = 0; index < kFieldCount; ++index) {
        std::size_t listings = 0;
        for (const FieldNames& names : kFieldNames)
            listings += names.field == static_cast<Field>(index) ? 1 : 0;
        if (listings != 1)
            return false;
    }
    return true;
}
static_assert(EachFieldListedOnce(), "every field has its names, once");

// A result of the calculations, which ostrelle-calc prints under its key; the
// others are the parameter panel's inputs.
constexpr bool IsResult(const FieldNames& names) {
    return !names.key.empty();
}

constexpr const FieldNames& NamesOf(Field field) {
    for (const FieldNames& names : kFieldNames)
        if (names.field == field)
            return names;
    throw std::out_of_range("no such field");
}

} // namespace cutting
