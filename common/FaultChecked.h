#pragma once

#include "common/FloatFaults.h"

namespace common {

// Evaluates one formula and turns an arithmetic fault, or a result beyond the
// double range (an input that read as infinity), into a FloatError.
template <typename Formula, typename... Values>
double FaultChecked(Formula formula, Values... values) {
    const FloatFaultScope faults;
    // GCC keeps no order between arithmetic and the calls that read the flags:
    // without volatile, MinGW-w64's GCC divides after the flags are read.
    const volatile double value = formula(values...);
    faults.Check();
    RequireFinite(value);
    return value;
}

} // namespace common
