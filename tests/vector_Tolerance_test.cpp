/*
 * Checks the tolerance comparisons, WrapAngle and CommaToPoint. A difference of exactly 1e-6
 * counts as equal or zero, but GreaterEqualTol treats exactly minus the tolerance as below.
 * WrapAngle must give the exact remainder with the sign of x, and throw FloatError for infinities
 * and NaN.
 */
#include "common/Errors.h"
#include "vector/Tolerance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using direction::EqualTol;
using direction::GreaterEqualTol;
using direction::WrapAngle;
using direction::ZeroTol;

TEST(Tolerance, ADifferenceOfExactlyTolCountsAsEqual) {
    // At 1e-6 apart the values are equal and at 2e-6 they are not, so the bound itself lies
    // inside.
    EXPECT_TRUE(EqualTol(0, 1e-6));
    EXPECT_FALSE(EqualTol(0, 2e-6));
    EXPECT_TRUE(ZeroTol(-1e-6));
    EXPECT_TRUE(ZeroTol(1e-6));
    EXPECT_FALSE(ZeroTol(1.5e-6));
    EXPECT_TRUE(GreaterEqualTol(-1e-7, 0));
    EXPECT_FALSE(GreaterEqualTol(-1e-6, 0)); // exactly minus the tolerance counts as below
    EXPECT_TRUE(GreaterEqualTol(5, 0));
}

TEST(WrapAngle, ReducesByWholePeriodsIntoMinusPeriodToPeriod) {
    struct Case {
        double x, period, expected;
    };
    const Case cases[] = {
        {200, 180, 20},
        {180, 180, 0},
        {-30, 180, -30},
        {-540, 180, -180},
        {720, 360, 0},
        {-400, 360, -40},
        {-360, 360, -360},
        {359.99, 360, 359.99},
        // Far beyond stepping: the exact remainder, quickly. 1e20 is 2^20 * 5^20
        // exactly, so it leaves 280 (x - 360 * floor(x / 360) would give 0).
        {1e20, 360, 280},
        {-1e20, 360, -280},
        {1e300, 360, 0}, // the double nearest 1e300 is a whole number of periods
        {-3.6e9, 360, -360},
        {3.6e9 + 90, 360, 90},
    };
    // EXPECT_DOUBLE_EQ allows only a few ulps, so huge inputs such as 1e20 must reduce essentially
    // exactly.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WrapAngle(c.x, c.period), c.expected) << c.x << " mod " << c.period;
}

TEST(WrapAngle, NonFiniteIsAnInvalidOperation) {
    for (double x :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        // The inner catch checks the message and rethrows, so EXPECT_THROW still sees a
        // FloatError.
        EXPECT_THROW(
            try { WrapAngle(x, 360); } catch (const common::FloatError& e) {
                EXPECT_STREQ(e.what(), "Invalid floating point operation");
                throw;
            },
            common::FloatError);
    }
}

TEST(CommaToPoint, ReplacesEveryCommaOnly) {
    // Only commas change; the exponent and letters pass through, and empty stays empty.
    EXPECT_EQ(direction::CommaToPoint("1,5e2,x"), "1.5e2.x");
    EXPECT_EQ(direction::CommaToPoint(""), "");
}

} // namespace
