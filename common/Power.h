#pragma once

// x raised to y, the same to the last bit on every platform: C libraries'
// pow differ in the last place (MinGW-w64's from glibc's at large magnitudes),
// which shows in an 18-digit result. Worked out in double-double arithmetic
// from the basic operations alone, which IEEE 754 rounds alike everywhere, to
// about 90 bits, then rounded once: correctly rounded but for results within
// 2^-90 of halfway between two doubles.
//
// For a positive finite x and a result in the normal range; anything else
// (zero, negative or non-finite arguments, overflow, underflow) is left to
// std::pow, with its status flags.
namespace common {

double Power(double x, double y);

} // namespace common
