#pragma once

#include <stdexcept>
#include <string>

namespace common {

// Base of every error a handler may let escape; the application object shows
// its text in the standard error box.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}

    // The whole text: a number text quoted in it may hold a NUL, where what()
    // would end it.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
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
