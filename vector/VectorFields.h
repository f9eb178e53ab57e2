#pragma once

#include "vector/PanelView.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace direction {

// How each field of the vector panel is named where it shows: its control in
// the main window and its key in ostrelle-calc's output.
struct VectorFieldNames {
    VectorField field;
    std::string_view control;
    std::string_view key;
};

// Every field once, in the order ostrelle-calc prints them.
inline constexpr std::array<VectorFieldNames, kVectorFieldCount> kVectorFieldNames = {{
    {VectorField::Theta, "dxtheta", "theta"},
    {VectorField::Phi, "dxf", "phi"},
    {VectorField::R, "dxR", "r"},
    {VectorField::I, "dxi", "i"},
    {VectorField::J, "dxj", "j"},
    {VectorField::K, "dxk", "k"},
}};

// Listed in the order of the enumeration, so a field's names are found by its value.
constexpr bool ListedInOrder() {
    for (std::size_t index = 0; index < kVectorFieldCount; ++index)
        if (kVectorFieldNames[index].field != static_cast<VectorField>(index))
            return false;
    return true;
}
static_assert(ListedInOrder(), "every field has its names, once, in order");

constexpr const VectorFieldNames& NamesOf(VectorField field) {
    return kVectorFieldNames[static_cast<std::size_t>(field)];
}

} // namespace direction
