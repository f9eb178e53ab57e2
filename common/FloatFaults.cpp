#include "common/FloatFaults.h"

#include "common/Errors.h"

#include <cfenv>
#include <cmath>

namespace common {

FloatFaultScope::FloatFaultScope() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void FloatFaultScope::Check() const {
    // One computation rarely raises more than one flag; when it does, the
    // overflow came first (an infinity then turns into an invalid operation).
    if (std::fetestexcept(FE_OVERFLOW))
        throw FloatError(kOverflowText);
    if (std::fetestexcept(FE_DIVBYZERO))
        throw FloatError(kZeroDivideText);
    if (std::fetestexcept(FE_INVALID))
        throw FloatError(kInvalidOpText);
}

void RequireFinite(double value) {
    if (!std::isfinite(value))
        throw FloatError(kInvalidOpText);
}

double RequireReadable(double value) {
    if (std::isinf(value))
        throw FloatError(kOverflowText);
    return value;
}

} // namespace common
