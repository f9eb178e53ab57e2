/*
 * Pins direction::DegToRad to one exact double bit pattern rather than a tolerance.
 */
#include "vector/Sphere.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Sphere, DegreeFactorIsTheHistoricalOne) {
    double factor = direction::DegToRad;
    unsigned long long bits;
    std::memcpy(&bits, &factor, sizeof bits);
    EXPECT_EQ(bits, 0x3F91DF469D353918ull);
}

} // namespace
