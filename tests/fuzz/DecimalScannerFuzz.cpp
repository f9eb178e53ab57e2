/*
 * Takes byte 0 as options and the rest as one text. ScanNumber and ReadFloat are compared with
 * strtod, and ReadInt with strtol. The run then checks that ClipNumberText and both number
 * formatters stay within kMaxNumberText, and that what they write reads back as a finite number.
 * Each comparison returns at the first difference, so later checks run only when earlier ones
 * agree.
 */
#include "tests/fuzz/DecimalScannerFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "common/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace fuzz {
namespace {

using common::kPointMark;
using common::kPointOrCommaMark;

// What strtod reads there is ours to compare only when it is plain decimal
// text: its hex numbers and "inf"/"nan" words are no numbers to the fields.
bool IsPlainDecimal(std::string_view read) {
    // Any other character rules out the case, for example the "x" in "0x1p3" or the letters of
    // "inf".
    return std::all_of(read.begin(), read.end(), [](char c) {
        return std::strchr(" \t\n\v\f\r+-.eE", c) != nullptr || (c >= '0' && c <= '9');
    });
}

bool SameDouble(double a, double b) {
    // Plain == takes -0.0 and 0.0 as equal, so the sign bit is compared too, which keeps "-0"
    // apart from "0".
    return a == b && std::signbit(a) == std::signbit(b);
}

std::optional<std::string> CompareWithStrtod(const std::string& text, std::string_view marks) {
    // With a comma for a mark, strtod is given the text with points for commas.
    std::string classic = text;
    // With the point alone, commas are left in place and strtod stops at the first one, as the
    // scanner is expected to.
    if (marks == kPointOrCommaMark)
        std::replace(classic.begin(), classic.end(), ',', '.');
    char* end = nullptr;
    const double expected = std::strtod(classic.c_str(), &end);
    // This is the count of bytes strtod read from the start, compared below with the scanner's end
    // offset.
    const auto consumed = static_cast<std::size_t>(end - classic.c_str());
    // If strtod read a hex form or a word, the input is skipped rather than compared.
    if (!IsPlainDecimal(std::string_view(classic).substr(0, consumed)))
        return std::nullopt;

    const auto number = common::ScanNumber(text, 0, marks);
    // Both reading nothing counts as agreement.
    if (consumed == 0 && !number)
        return std::nullopt;
    if (consumed == 0 || !number)
        return "a number read where strtod reads none, or none where it reads one";
    if (number->end != consumed)
        return "the number ends at " + std::to_string(number->end) + ", strtod's at " +
               std::to_string(consumed);
    if (!SameDouble(number->value, expected))
        return "read " + std::to_string(number->value) + ", strtod " + std::to_string(expected);
    // ReadFloat over the same text and marks must also give strtod's value, sign of zero included.
    if (!SameDouble(common::ReadFloat(text, marks), expected))
        return "ReadFloat differs from strtod";
    return std::nullopt;
}

std::optional<std::string> CompareWithStrtol(const std::string& text) {
    const long expected = std::strtol(text.c_str(), nullptr, 10);
    // On overflow strtol gives LONG_MAX or LONG_MIN, and clamping to the int range gives what
    // ReadInt must return. For example, "9999999999" gives 2147483647 where long is 64 bits.
    const long clamped = std::clamp<long>(expected, INT_MIN, INT_MAX);
    const int read = common::ReadInt(text);
    if (read != clamped)
        return "ReadInt " + std::to_string(read) + ", strtol " + std::to_string(clamped);
    return std::nullopt;
}

// What the fields show of a value reads back as a finite number and fits.
std::optional<std::string> CheckWritten(double value, int decimals) {
    // Only finite values are passed to the formatters.
    if (!std::isfinite(value))
        return std::nullopt;
    for (const std::string& shown :
         {common::FormatFixed(value, decimals), common::FormatGeneral(value)}) {
        if (shown.size() > common::kMaxNumberText)
            return "\"" + shown + "\" is longer than a field holds";
        if (!std::isfinite(common::ReadFloat(shown)))
            return "\"" + shown + "\" reads back beyond the double range";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunDecimalScannerInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t options = input.Byte();
    const std::string_view marks = (options & 1) ? kPointOrCommaMark : kPointMark;
    // For example, options 5 allows the comma (bit 0), and (5 >> 1) & 7 = 2 picks 4 decimals.
    constexpr int kDecimals[] = {2, 3, 4, 5, 6, 8, 0, 1};
    const int decimals = kDecimals[(options >> 1) & 7];
    const std::string text = input.Rest();

    if (auto differs = CompareWithStrtod(text, marks))
        return differs;
    if (auto differs = CompareWithStrtol(text))
        return differs;
    // The clipper is given the raw text, whatever bytes it holds.
    if (common::ClipNumberText(text).size() > common::kMaxNumberText)
        return "a clipped text is longer than a field holds";
    return CheckWritten(common::ReadFloat(text, marks), decimals);
}

} // namespace fuzz
