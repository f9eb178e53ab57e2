#pragma once

#include "cutting/core/CutsCalculations.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace cutting {

// The items of the window's three lists, in the order they drop down: the
// cutter diameters D (mm), the tooth counts z and the machine efficiencies η.
inline constexpr std::array<std::string_view, 22> kDiameterItems = {
    "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12", "14",
    "16", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100"};
inline constexpr std::array<std::string_view, 9> kToothCountItems = {"2",  "3",  "4",  "6", "8",
                                                                     "10", "12", "14", "16"};
inline constexpr std::array<std::string_view, 6> kEfficiencyItems = {"0.70", "0.80", "0.85",
                                                                     "0.90", "0.95", "0.99"};

// The items of a list field (BaseD, BaseZ, ComboBoxStkpd); none for the others.
constexpr std::span<const std::string_view> ListItems(Field field) {
    switch (field) {
    case Field::BaseD:
        return kDiameterItems;
    case Field::BaseZ:
        return kToothCountItems;
    case Field::ComboBoxStkpd:
        return kEfficiencyItems;
    default:
        return {};
    }
}

// One item of a list field, by its index in the list.
inline std::string_view ListItem(Field field, int index) {
    const std::span<const std::string_view> items = ListItems(field);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw std::out_of_range("no such list item");
    return items[static_cast<std::size_t>(index)];
}

} // namespace cutting
