#include "common/NumberText.h"

#include <array>
#include <charconv>
#include <climits>
#include <limits>

namespace common {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Whether a decimal mantissa (digits with an optional point) times 10^exponent
// lies above 1 in magnitude, for values the converter reports out of range.
bool IsHugeMagnitude(std::string_view mantissa, long long exponent) {
    long long order = 0; // decimal exponent of the first significant digit, plus one
    bool seenPoint = false;
    bool seenSignificant = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant && c == '0') {
            if (seenPoint)
                --order;
        } else if (!seenSignificant) {
            seenSignificant = true;
            if (!seenPoint)
                ++order;
        } else if (!seenPoint) {
            ++order;
        }
    }
    return order + exponent > 0;
}

} // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t mantissaStart = pos;
    std::size_t end = SkipDigits(text, pos);
    std::size_t digitCount = end - mantissaStart;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digitCount += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digitCount == 0)
        return std::nullopt;
    const std::size_t mantissaEnd = end;

    long long exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t expPos = end + 1;
        bool expNegative = false;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
            expNegative = text[expPos] == '-';
            ++expPos;
        }
        const std::size_t expEnd = SkipDigits(text, expPos);
        if (expEnd > expPos) {
            for (std::size_t i = expPos; i < expEnd && exponent < 100000; ++i)
                exponent = exponent * 10 + (text[i] - '0');
            if (expNegative)
                exponent = -exponent;
            end = expEnd;
        }
    }

    double magnitude = 0.0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + mantissaStart, text.data() + end, magnitude);
    if (ec == std::errc::result_out_of_range) {
        const auto mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        magnitude =
            IsHugeMagnitude(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return ScannedNumber{negative ? -magnitude : magnitude, end};
}

double ReadFloat(std::string_view text) {
    const auto number = ScanNumber(text);
    return number ? number->value : 0.0;
}

int ReadInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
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
