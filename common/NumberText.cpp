#include "common/NumberText.h"

#include "common/DecimalScanner.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace common {

namespace {

// Rounded to the decimals shown, the largest doubles would read back beyond
// the double range (1.7976931348623157e308 as "1.7977e+308"): their digits are
// cut instead, so every text written reads back as the finite number it shows.
std::string ScientificTowardZero(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 17);
    const std::string_view all(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t exponent = all.find('e');
    const std::size_t point = all.find('.');
    const std::size_t kept = decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point;
    return std::string(all.substr(0, kept)) + std::string(all.substr(exponent));
}

} // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, std::size_t pos,
                                        std::string_view marks) {
    const auto number = ScanDecimal(text, pos, marks);
    if (!number)
        return std::nullopt;
    const std::string digits = number->Text();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const double magnitude = number->IsHuge() ? std::numeric_limits<double>::infinity() : 0.0;
        value = number->negative ? -magnitude : magnitude;
    }
    return ScannedNumber{value, number->end};
}

double ReadFloat(std::string_view text, std::string_view marks) {
    const auto number = ScanNumber(text, 0, marks);
    return number ? number->value : 0.0;
}

int ReadInt(std::string_view text) {
    // The integer digits of a decimal number: what atoi reads.
    const auto number = ScanDecimal(text, 0, kPointMark);
    if (!number)
        return 0;
    long long value = 0;
    const long long limit = number->negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (std::size_t i = 0; i < number->mantissa.size() && number->mantissa[i] != '.'; ++i) {
        value = value * 10 + (number->mantissa[i] - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(number->negative ? -value : value);
}

std::string_view ClipNumberText(std::string_view text) {
    return text.substr(0, kMaxNumberText);
}

std::string FormatFixed(double value, int decimals) {
    // Large enough for the fixed form of the largest double with any decimals we use.
    std::array<char, 400> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed, decimals);
    if (result.ec == std::errc{} &&
        static_cast<std::size_t>(result.ptr - buffer.data()) <= kMaxNumberText)
        return std::string(buffer.data(), result.ptr);
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                           std::chars_format::scientific, decimals);
    std::string text(buffer.data(), result.ptr);
    return std::isinf(ReadFloat(text)) ? ScientificTowardZero(value, decimals) : text;
}

std::string FormatGeneral(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    // Fifteen digits of the largest doubles round up beyond the double range.
    return std::isinf(ReadFloat(text)) ? ScientificTowardZero(value, 14) : text;
}

} // namespace common
