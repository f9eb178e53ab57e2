#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one scanner of decimal number text: sign, digits with at most one
// decimal separator, optional exponent. Each reader of numbers (the fields,
// the free-text line, the desk calculator) decides on the separators it takes
// and on what it does with the text around the number.
namespace common {

// A scanned number as views into the scanned text: nothing is copied until a
// reader asks for a text of its own.
struct DecimalNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    char separator = '\0';  // the one taken, '\0' when there is none
    long long exponent = 0; // saturated beyond what any digits could offset
    std::size_t end = 0;    // index just past the number
    // From the sign (a minus only) to the end: what from_chars reads as it
    // stands when the separator is a point.
    std::string_view text;

    // The digits with '.' for the separator, as from_chars reads them.
    std::string Mantissa() const;
    // "[-]mantissa e exponent".
    std::string Text() const;
    // Whether the magnitude is at least 1; decides the direction of a value
    // the converter finds out of range.
    bool IsHuge() const;
};

// White space as the scanner skips it before a number: the C locale's,
// whatever the program's locale.
bool IsSpace(char c);

// Scans the number that starts at `pos` after any white space. A separator is
// any character of `separators`; an 'e' or 'E' without digits after it is not
// part of the number. No hex, no "inf" or "nan" words. Empty when no number
// starts there.
std::optional<DecimalNumber> ScanDecimal(std::string_view text, std::size_t pos,
                                         std::string_view separators);

} // namespace common
