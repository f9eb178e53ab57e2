#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number text of the desk calculator: the user's decimal separator, extended
// precision, and the general format at a given number of significant digits.
namespace calculator {

// The text without the blanks and control characters at its ends.
std::string_view TrimCalcText(std::string_view text);

// The general format of `value` at `precision` significant digits (2 to 18;
// other values are brought into that range): rounded half away from zero on
// the 18-digit decimal string, trailing zeros dropped, scientific notation
// beyond `precision` integer digits or below 0.0001. Zero of either sign is
// "0"; infinities and NaN are "INF", "-INF", "NAN".
std::string FormatCalcNumber(long double value, int precision, char decimalSeparator);

// Reads a whole text as a number: blanks and control characters around it
// (trimmed), an optional sign, digits with at most one separator, an optional exponent,
// nothing else. Empty when the text does not convert, also when the value
// lies beyond the extended range; values below it read as 0. An empty text
// does not convert.
std::optional<long double> ParseCalcNumber(std::string_view text, char decimalSeparator);

} // namespace calculator
