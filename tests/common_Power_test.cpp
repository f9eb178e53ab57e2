#include "common/Power.h"

#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PowerCase {
    const char* name;
    double x, y, power;
};

const PowerCase kPowerCases[] = {
    {"ForceExponentHuge", 3.72751e+18, 0.846, 0x1.247ba0a8b35f6p+52},
    {"ForceExponentHugeSecondSet", 3.72751e+18, 0.506, 0x1.29792b8882ae8p+31},
    {"NearTheTop", 1e300, 0.168, 0x1.57bd90a24158p+167},
    {"NearTheBottom", 2.5e-300, 0.118, 0x1.7957d338437cbp-118},
    {"BelowOne", 0.3, 0.546, 0x1.095332ecffeaep-1},
    {"Ordinary", 30, 0.168, 0x1.c54fa30e9970fp+0},
    {"OrdinaryFraction", 5941.785, 0.118, 0x1.64e35ff0221fcp+1},
    {"GlibcRoundsOtherWay", 603.1315641896133, 0.506, 0x1.9853ce0a76af7p+4},
    {"GlibcRoundsOtherWayHuge", 8.8223925424633887e+267, 0.123, 0x1.658051cbc6797p+109},
    {"GlibcRoundsOtherWayNearTwo", 473.96052702740144, 0.112, 0x1.fe6a233e59a9cp+0},
    {"ExactRoot", 4, 0.5, 2},
    {"ExactPower", 2, 10, 1024},
    {"ExactNegativePower", 10, -2, 0.01},
    {"OfOne", 1, 0.846, 1},
};

class PowerRow : public ::testing::TestWithParam<PowerCase> {};

// The correctly rounded powers (worked out to 300 bits), here and under Wine
// alike: the force exponents at ordinary and extreme magnitudes, cases
// glibc's pow rounds the other way, and exact results.
TEST_P(PowerRow, IsCorrectlyRoundedOnEveryPlatform) {
    const PowerCase& c = GetParam();
    EXPECT_EQ(common::Power(c.x, c.y), c.power) << c.x << " ^ " << c.y;
}

INSTANTIATE_TEST_SUITE_P(Power, PowerRow, ::testing::ValuesIn(kPowerCases), testing_rows::kByName);

// Outside the range it works in, the platform's pow answers, with its flags.
TEST(Power, LeavesTheEdgesToThePlatform) {
    EXPECT_EQ(common::Power(0, 0.5), 0);
    EXPECT_TRUE(std::isnan(common::Power(-8, 0.5)));
    EXPECT_EQ(common::Power(1e308, 10), std::numeric_limits<double>::infinity());
    EXPECT_EQ(common::Power(1e-308, 10), 0);
    EXPECT_EQ(common::Power(std::numeric_limits<double>::infinity(), 0.5),
              std::numeric_limits<double>::infinity());
}

} // namespace
