#pragma once

#include <stdexcept>
#include <string>

namespace common {

// Base of every error a handler may let escape; the application object shows
// its text in the standard error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An arithmetic fault (overflow, division by zero, invalid operation).
class FloatError : public Error {
public:
    using Error::Error;
};

// A text that does not read as a number where one is required.
class ConvertError : public Error {
public:
    using Error::Error;
};

inline constexpr const char* kOverflowText = "Floating point overflow";
inline constexpr const char* kZeroDivideText = "Floating point division by zero";
inline constexpr const char* kInvalidOpText = "Invalid floating point operation";

} // namespace common
