#include "common/DecimalScanner.h"

namespace common {
namespace {

// Exponents are not read beyond this; only the direction matters there.
constexpr long long kExponentLimit = 1'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Reads "e[sign]digits" at `pos` into `number`; leaves it alone when no
// exponent digits follow.
void ScanExponent(std::string_view text, std::size_t pos, DecimalNumber& number) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E'))
        return;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const std::size_t end = SkipDigits(text, pos);
    if (end == pos)
        return;
    long long exponent = 0;
    for (std::size_t i = pos; i < end && exponent < kExponentLimit; ++i)
        exponent = exponent * 10 + (text[i] - '0');
    number.exponent = negative ? -exponent : exponent;
    number.end = end;
}

} // namespace

std::string DecimalNumber::Text(long long shift) const {
    return (negative ? "-" : "") + mantissa + 'e' + std::to_string(exponent + shift);
}

bool DecimalNumber::IsHuge() const {
    long long order = 0; // the magnitude is 0.d1d2... x 10^(order + exponent)
    bool seenPoint = false;
    bool seenSignificant = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (seenSignificant) {
            if (!seenPoint)
                ++order;
        } else if (c != '0') {
            seenSignificant = true;
            if (!seenPoint)
                order = 1;
        } else if (seenPoint) {
            --order;
        }
    }
    return seenSignificant && order + exponent > 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<DecimalNumber> ScanDecimal(std::string_view text, std::size_t pos,
                                         std::string_view separators) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    DecimalNumber number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        number.negative = text[pos++] == '-';
    std::size_t end = SkipDigits(text, pos);
    std::size_t digitCount = end - pos;
    number.mantissa = text.substr(pos, end - pos);
    if (end < text.size() && separators.find(text[end]) != std::string_view::npos) {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digitCount += fractionEnd - end - 1;
        number.mantissa += '.';
        number.mantissa += text.substr(end + 1, fractionEnd - end - 1);
        end = fractionEnd;
    }
    if (digitCount == 0)
        return std::nullopt;
    number.end = end;
    ScanExponent(text, end, number);
    return number;
}

} // namespace common
