#include "common/DecimalScanner.h"

namespace common {
namespace {

// Exponents are not accumulated beyond this. No text in memory has digits
// enough to offset it back into any floating-point range, so beyond it only
// the direction matters; and the digit offsets and shifts added to it stay far
// inside a long long.
constexpr long long kExponentLimit = 100'000'000'000'000'000;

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

namespace {

// Appended piece by piece: a concatenation of temporaries here draws a false
// -Wrestrict alarm from GCC 12 in optimised builds.
void AppendMantissa(const DecimalNumber& number, std::string& text) {
    text += number.integerDigits;
    if (number.separator != '\0')
        (text += '.') += number.fractionDigits;
}

} // namespace

std::string DecimalNumber::Mantissa() const {
    std::string mantissa;
    AppendMantissa(*this, mantissa);
    return mantissa;
}

std::string DecimalNumber::Text() const {
    std::string text(negative ? "-" : "");
    AppendMantissa(*this, text);
    (text += 'e') += std::to_string(exponent);
    return text;
}

bool DecimalNumber::IsHuge() const {
    // The magnitude is 0.d1d2... x 10^(order + exponent), d1 the first
    // significant digit.
    const std::size_t leadingZeros = integerDigits.find_first_not_of('0');
    long long order = 0;
    if (leadingZeros != std::string_view::npos) {
        order = static_cast<long long>(integerDigits.size() - leadingZeros);
    } else {
        const std::size_t first = fractionDigits.find_first_not_of('0');
        if (first == std::string_view::npos)
            return false; // zero
        order = -static_cast<long long>(first);
    }
    return order + exponent > 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<DecimalNumber> ScanDecimal(std::string_view text, std::size_t pos,
                                         std::string_view separators) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    DecimalNumber number;
    std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        start += number.negative ? 0 : 1;
        ++pos;
    }
    std::size_t end = SkipDigits(text, pos);
    number.integerDigits = text.substr(pos, end - pos);
    if (end < text.size() && separators.find(text[end]) != std::string_view::npos) {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        number.separator = text[end];
        number.fractionDigits = text.substr(end + 1, fractionEnd - end - 1);
        end = fractionEnd;
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return std::nullopt;
    number.end = end;
    ScanExponent(text, end, number);
    number.text = text.substr(start, number.end - start);
    return number;
}

} // namespace common
