#include "vector/Tolerance.h"

#include "common/FloatFaults.h"

#include <algorithm>
#include <cmath>

namespace direction {
namespace {

// Beyond this many periods the stepping loops would take noticeable time; the
// exact remainder gives the same result there.
constexpr double kMaxSteppedPeriods = 1e4;

double ReduceByRemainder(double x, double period) {
    const double remainder = std::fmod(x, period); // exact, carries the sign of x
    if (x < 0)
        return remainder == 0 ? -period : remainder;
    return remainder;
}

} // namespace

bool EqualTol(double a, double b) {
    return !(std::fabs(a - b) > Tol);
}

bool GreaterEqualTol(double a, double b) {
    return !(b - Tol >= a);
}

bool ZeroTol(double x) {
    return !(std::fabs(x) > Tol);
}

double WrapAngle(double x, double period) {
    common::RequireFinite(x);
    if (std::fabs(x) > kMaxSteppedPeriods * period)
        return ReduceByRemainder(x, period);
    while (-period > x)
        x += period;
    while (x >= period)
        x -= period;
    return x;
}

std::string CommaToPoint(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

} // namespace direction
