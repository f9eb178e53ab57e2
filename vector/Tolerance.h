#pragma once

#include <string>
#include <string_view>

// Comparisons with the vector panel's absolute tolerance. Each is written as
// "true unless the opposite strict comparison holds", so a difference of
// exactly Tol still counts as equal.
namespace direction {

inline constexpr double Tol = 1e-6;

bool EqualTol(double a, double b);
bool GreaterEqualTol(double a, double b);
bool ZeroTol(double x);

// Reduces x into [-period, period) by whole periods: values below -period are
// lifted, values from period on are lowered, so -30 stays -30 and 180 with a
// period of 180 becomes 0. Throws the invalid-operation FloatError for a value
// that is not finite.
double WrapAngle(double x, double period);

// A copy of the text with every comma turned into a point.
std::string CommaToPoint(std::string_view text);

} // namespace direction
