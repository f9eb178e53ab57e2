#include "calculator/engine/CalcNumberText.h"

#include "common/DecimalScanner.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace calculator {
namespace {

// What an extended value holds: 18 digits in the 80-bit long double of GCC on
// x86 (MinGW-w64 included), 15 where long double is double (MSVC). The
// rounding to fewer digits works on a decimal string this long, so ties are
// decided on the digits the user would see, not on the binary value.
constexpr int kDigitStringLength = std::numeric_limits<long double>::digits10;

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

struct DecimalDigits {
    std::string digits; // significant digits, the first not zero
    int exponent;       // the value is 0.d1d2... x 10^exponent
};

DecimalDigits ToDigitString(long double magnitude) {
    // d.ddddddddddddddddde+XXXX
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kDigitStringLength - 1);
    const std::string_view text(buffer.data(), result.ptr);
    DecimalDigits decimal;
    decimal.digits.assign(1, text[0]);
    decimal.digits.append(text.substr(2, kDigitStringLength - 1));
    std::size_t exponentStart = text.find('e') + 1;
    if (text[exponentStart] == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// Rounds to `count` digits, a 5 in the first dropped digit going away from
// zero, and drops trailing zeros.
void RoundDigits(DecimalDigits& decimal, std::size_t count) {
    std::string& digits = decimal.digits;
    if (digits.size() > count) {
        const bool roundUp = digits[count] >= '5';
        digits.resize(count);
        if (roundUp) {
            auto position = digits.rbegin();
            while (position != digits.rend() && *position == '9')
                *position++ = '0';
            if (position == digits.rend()) {
                digits.insert(digits.begin(), '1');
                ++decimal.exponent;
            } else {
                ++*position;
            }
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
}

// The value of a scanned number, rounded once to the nearest extended value,
// subnormal ones included; empty beyond the extended range. The C runtime's
// strtold reads every digit and the whole range (libstdc++'s from_chars
// gives up below the normal range, and for MinGW reads through double), but
// it takes the process locale's decimal mark, so it is given digits and an
// exponent only ("12.5e3" as "125e2").
std::optional<long double> ExtendedValue(const common::DecimalNumber& number) {
    std::string digits(number.negative ? "-" : "");
    (digits += number.integerDigits) += number.fractionDigits;
    const auto exponent = number.exponent - static_cast<long long>(number.fractionDigits.size());
    (digits += 'e') += std::to_string(exponent);
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || (errno == ERANGE && std::isinf(value)))
        return std::nullopt;
    return value; // below the range: the nearest subnormal, or zero
}

} // namespace

std::string_view TrimCalcText(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string FormatCalcNumber(long double value, int precision, char decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const int digitsShown = std::clamp(precision, 2, kDigitStringLength);
    DecimalDigits decimal = ToDigitString(std::fabs(value));
    RoundDigits(decimal, static_cast<std::size_t>(digitsShown));
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;

    std::string text = value < 0 ? "-" : "";
    if (exponent > digitsShown || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1)
            text += decimalSeparator + digits.substr(1);
        text += 'E';
        if (exponent - 1 < 0)
            text += '-';
        text += std::to_string(std::abs(exponent - 1));
    } else if (exponent > 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent);
        if (digits.size() <= integerDigits)
            text += digits + std::string(integerDigits - digits.size(), '0');
        else
            text +=
                digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
    } else {
        text += "0";
        text += decimalSeparator;
        text += std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    }
    return text;
}

std::optional<long double> ParseCalcNumber(std::string_view text, char decimalSeparator) {
    text = TrimCalcText(text);
    const auto number = common::ScanDecimal(text, 0, std::string_view(&decimalSeparator, 1));
    if (!number || number->end != text.size())
        return std::nullopt;
    return ExtendedValue(*number);
}

} // namespace calculator
