#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Number text as the fields hold it: a point is the decimal separator whatever
// the user's locale, and no text is longer than kMaxNumberText characters.
namespace common {

inline constexpr std::size_t kMaxNumberText = 79;

struct ScannedNumber {
    double value;
    std::size_t end; // index just past the number
};

// The decimal marks a reader takes: the point alone, or a point and a comma alike.
inline constexpr std::string_view kPointMark = ".";
inline constexpr std::string_view kPointOrCommaMark = ".,";

// Reads the decimal number that starts at `pos` after any white space:
// optional sign, digits with at most one of the `marks`, optional exponent. No
// hex, no "inf" or "nan" words. Magnitudes beyond the double range read as
// infinity, those below it as zero. Empty when no number starts there.
std::optional<ScannedNumber> ScanNumber(std::string_view text, std::size_t pos = 0,
                                        std::string_view marks = kPointMark);

// The longest decimal prefix as a double, 0 when there is none (atof).
double ReadFloat(std::string_view text, std::string_view marks = kPointMark);

// The leading decimal integer, 0 when there is none, saturated to the int
// range (atoi).
int ReadInt(std::string_view text);

// The first kMaxNumberText characters of a typed text.
std::string_view ClipNumberText(std::string_view text);

// Fixed-point with exactly `decimals` digits after a point ("%.Nf"). A value
// whose fixed form would exceed kMaxNumberText characters is written in
// scientific notation with the same number of decimals instead of being cut.
std::string FormatFixed(double value, int decimals);
// The same into a caller's buffer of at least kMaxNumberText characters;
// returns the end of the text.
char* FormatFixed(double value, int decimals, char* first);

// The general format with up to 15 significant digits ("%.15g"); as in
// FormatFixed, the largest doubles are cut so that they read back finite.
std::string FormatGeneral(double value);

} // namespace common
