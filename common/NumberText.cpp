#include "common/NumberText.h"

#include "common/DecimalScanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace common {

namespace {

// Rounded to the decimals shown, the largest doubles would read back beyond
// the double range (1.7976931348623157e308 as "1.7977e+308"): their digits are
// cut instead, so every text written reads back as the finite number it shows.
char* ScientificTowardZero(double value, int decimals, char* first) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 17);
    const std::string_view all(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t exponent = all.find('e');
    const std::size_t point = all.find('.');
    const std::size_t kept = decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point;
    char* end = std::copy_n(all.data(), kept, first);
    return std::copy(all.data() + exponent, all.data() + all.size(), end);
}

#if defined(__SIZEOF_INT128__)
constexpr std::uint64_t kPowersOfTen[] = {1,       10,        100,        1'000,      10'000,
                                          100'000, 1'000'000, 10'000'000, 100'000'000};
// Below this the digits of any of those decimals fit a 64-bit integer.
constexpr double kSmallFixedLimit = 1e9;

// |value| x 10^decimals rounded to the nearest integer, a tie to the even one,
// from the exact binary value: the digits to_chars and printf write.
std::uint64_t ScaledAndRounded(double magnitude, int decimals) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent != 0)
        significand |= std::uint64_t{1} << 52;
    // magnitude = significand / 2^shift; below the limit the shift is positive.
    const int shift = 1075 - std::max(biasedExponent, 1);
    if (shift > 100)
        return 0; // far below half a unit of the last decimal
    const unsigned __int128 scaled =
        static_cast<unsigned __int128>(significand) * kPowersOfTen[decimals];
    auto digits = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && digits % 2 == 1))
        ++digits;
    return digits;
}

char* WriteDigits(std::uint64_t value, int count, char* first) {
    for (char* digit = first + count; digit != first; value /= 10)
        *--digit = static_cast<char>('0' + value % 10);
    return first + count;
}

int DigitCount(std::uint64_t value) {
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// The fixed form of a value of moderate size written from its digits; the
// answer of almost every field costs no general conversion. Empty for the
// rest.
std::optional<char*> FormatSmallFixed(double value, int decimals, char* first) {
    if (!(std::fabs(value) < kSmallFixedLimit) || decimals < 0 ||
        decimals >= static_cast<int>(std::size(kPowersOfTen)))
        return std::nullopt;
    const std::uint64_t digits = ScaledAndRounded(std::fabs(value), decimals);
    const std::uint64_t unit = kPowersOfTen[decimals];
    if (std::signbit(value))
        *first++ = '-';
    const std::uint64_t whole = digits / unit;
    first = WriteDigits(whole, DigitCount(whole), first);
    if (decimals == 0)
        return first;
    *first++ = '.';
    return WriteDigits(digits % unit, decimals, first);
}
#else
std::optional<char*> FormatSmallFixed(double, int, char*) {
    return std::nullopt;
}
#endif

} // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, std::size_t pos,
                                        std::string_view marks) {
    const auto number = ScanDecimal(text, pos, marks);
    if (!number)
        return std::nullopt;
    double value = 0.0;
    // With a point or no separator the scanned text is already what
    // from_chars reads; only a comma needs a copy.
    const std::string copy = number->separator == ',' ? number->Text() : std::string();
    const std::string_view digits = copy.empty() ? number->text : copy;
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
    for (const char digit : number->integerDigits) {
        value = value * 10 + (digit - '0');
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

char* FormatFixed(double value, int decimals, char* first) {
    if (const auto end = FormatSmallFixed(value, decimals, first))
        return *end;
    // Large enough for the fixed form of the largest double with any decimals we use.
    std::array<char, 400> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed, decimals);
    if (result.ec != std::errc{} ||
        static_cast<std::size_t>(result.ptr - buffer.data()) > kMaxNumberText) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::scientific, decimals);
        if (std::isinf(ReadFloat(std::string_view(buffer.data(), result.ptr))))
            result.ptr = ScientificTowardZero(value, decimals, buffer.data());
    }
    return std::copy(buffer.data(), result.ptr, first);
}

std::string FormatFixed(double value, int decimals) {
    std::array<char, kMaxNumberText> text;
    return std::string(text.data(), FormatFixed(value, decimals, text.data()));
}

std::string FormatGeneral(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    // Fifteen digits of the largest doubles round up beyond the double range.
    if (!std::isinf(ReadFloat(text)))
        return text;
    std::array<char, kMaxNumberText> cut;
    return std::string(cut.data(), ScientificTowardZero(value, 14, cut.data()));
}

} // namespace common
