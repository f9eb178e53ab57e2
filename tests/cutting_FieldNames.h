/*
 * Gives test code the control name of each cutting::Field, so messages about a field use the name
 * of its control.
 */
#pragma once

#include "cutting/core/CutsCalculations.h"

namespace testing_cutting {

// The tests name each field after its control, as the user knows them.
inline const char* ControlName(cutting::Field field) {
    // A value that matches none of these cases, such as one cast from an integer outside the
    // listed enumerators, leaves the switch and gets the empty string below.
    switch (field) {
    case cutting::Field::BaseD:
        return "BaseD";
    case cutting::Field::BaseZ:
        return "BaseZ";
    case cutting::Field::BaseB:
        return "BaseB";
    case cutting::Field::BaseT:
        return "BaseT";
    case cutting::Field::BaseVc:
        return "BaseVc";
    case cutting::Field::Basefz:
        return "Basefz";
    case cutting::Field::ComboBoxStkpd:
        return "ComboBoxStkpd";
    case cutting::Field::EditStn:
        return "EditStn";
    case cutting::Field::EditStVc:
        return "EditStVc";
    case cutting::Field::EditStVf:
        return "EditStVf";
    case cutting::Field::EditStfz:
        return "EditStfz";
    case cutting::Field::EditStQ:
        return "EditStQ";
    case cutting::Field::EditSthm2:
        return "EditSthm2";
    case cutting::Field::EditStP:
        return "EditStP";
    case cutting::Field::EditStPn1:
        return "EditStPn1";
    case cutting::Field::EditStM:
        return "EditStM";
    case cutting::Field::EditStPn2:
        return "EditStPn2";
    case cutting::Field::EditStPn3:
        return "EditStPn3";
    }
    // Reached only by a field that has no case above, so an empty name cannot tell two such fields
    // apart.
    return "";
}

} // namespace testing_cutting
