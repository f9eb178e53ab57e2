#include "common/Power.h"

#include <cmath>
#include <numbers>

namespace common {
namespace {

// An unevaluated sum hi + lo with |lo| at most half an ulp of hi.
struct Wide {
    double hi;
    double lo;
};

Wide TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// For |a| >= |b|.
Wide QuickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// Dekker's split into two halves of 26 bits, for the exact product below.
Wide Split(double a) {
    const double c = 134217729.0 * a; // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

Wide TwoProduct(double a, double b) {
    const double p = a * b;
    const Wide x = Split(a);
    const Wide y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Wide Add(Wide a, Wide b) {
    Wide s = TwoSum(a.hi, b.hi);
    const Wide t = TwoSum(a.lo, b.lo);
    s = QuickTwoSum(s.hi, s.lo + t.hi);
    return QuickTwoSum(s.hi, s.lo + t.lo);
}

Wide Multiply(Wide a, Wide b) {
    const Wide p = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Wide Divide(Wide a, Wide b) {
    const double q1 = a.hi / b.hi;
    Wide r = Add(a, Multiply(b, {-q1, 0}));
    const double q2 = r.hi / b.hi;
    r = Add(r, Multiply(b, {-q2, 0}));
    const double q3 = r.hi / b.hi;
    return Add(QuickTwoSum(q1, q2), {q3, 0});
}

constexpr Wide kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// ln x for a positive finite x: x = m·2^e with m near 1, and
// ln m = 2·atanh(s) = 2·(s + s³/3 + s⁵/5 + ...) with s = (m - 1)/(m + 1),
// |s| < 0.172, so 23 terms reach far below 2^-106.
Wide Log(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < std::numbers::sqrt2 / 2) {
        m *= 2;
        --e;
    }
    const Wide s = Divide({m - 1, 0}, TwoSum(m, 1)); // m - 1 is exact
    const Wide s2 = Multiply(s, s);
    constexpr int kTerms = 23;
    Wide sum = Divide({1, 0}, {2 * kTerms + 1, 0});
    for (int k = kTerms - 1; k >= 0; --k)
        sum = Add(Divide({1, 0}, {2.0 * k + 1, 0}), Multiply(sum, s2));
    const Wide lnM = Multiply(Multiply(s, sum), {2, 0});
    return Add(Multiply(kLn2, {static_cast<double>(e), 0}), lnM);
}

// e^t = 2^k·e^r with r = t - k·ln 2; e^r as (e^(r/1024))^1024, whose
// e^(r/1024) - 1 a Taylor series of 10 terms gives far below 2^-106.
// Kept as e^r - 1 while squaring, so the small part is not lost.
double Exp(Wide t) {
    const double k = std::nearbyint(t.hi / kLn2.hi);
    const Wide r = Add(t, Multiply(kLn2, {-k, 0}));
    const Wide small{std::ldexp(r.hi, -10), std::ldexp(r.lo, -10)};
    Wide series{1, 0};
    for (int n = 11; n >= 2; --n)
        series = Add({1, 0}, Divide(Multiply(series, small), {static_cast<double>(n), 0}));
    Wide minusOne = Multiply(series, small);
    for (int n = 0; n < 10; ++n)
        minusOne = Add(Multiply(minusOne, {2, 0}), Multiply(minusOne, minusOne));
    return std::ldexp(Add({1, 0}, minusOne).hi, static_cast<int>(k));
}

} // namespace

double Power(double x, double y) {
    if (!(x > 0) || !std::isfinite(x) || !std::isfinite(y))
        return std::pow(x, y);
    const Wide t = Multiply({y, 0}, Log(x));
    // e^700 and e^-700 are well inside the normal range; a y too large to
    // split leaves t not a number.
    if (!(std::abs(t.hi) < 700))
        return std::pow(x, y);
    return Exp(t);
}

} // namespace common
