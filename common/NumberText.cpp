#include "common/NumberText.h"

#include "common/DecimalScanner.h"

#include <array>
#include <charconv>
#include <climits>
#include <limits>

namespace common {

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
    if (result.ec != std::errc{} ||
        static_cast<std::size_t>(result.ptr - buffer.data()) > kMaxNumberText) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::scientific, decimals);
    }
    return std::string(buffer.data(), result.ptr);
}

std::string FormatGeneral(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

} // namespace common
