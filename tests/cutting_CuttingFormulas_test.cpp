#include "cutting/core/CuttingFormulas.h"

#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace cutting;

struct Case {
    const char* name; // the formula and its inputs
    double actual;
    double expected;
};

const Case kCases[] = {
    {"n from Vc 560, D 30", SpindleSpeed(560, 30), 5941.7846434533449},
    {"n from Vc 100, D 10", SpindleSpeed(100, 10), 3183.0989161357205},
    {"Vc from D 30, n 1000", CuttingSpeed(30, 1000), 94.247778},
    {"Vc from D 100, n 10000", CuttingSpeed(100, 10000), 3141.5926},
    {"Vc with n 0", CuttingSpeed(30, 0), 0.0},
    {"vf from fz 0.3, z 3, n 1000", FeedRate(0.3, 3, 1000), 900.0},
    {"vf from fz 0.1, z 4, n 2500", FeedRate(0.1, 4, 2500), 1000.0},
    {"fz from vf 1000, z 3, n 1000", FeedPerTooth(1000, 3, 1000), 0.33333333333333333},
    {"fz from vf 500, z 4, n 2500", FeedPerTooth(500, 4, 2500), 0.05},
    {"fz from the rounded chain texts", FeedPerTooth(5347.61, 3, 5941.785), 0.30000019634952572},
    {"Q from ap 10, ae 5, vf 1000", RemovalRate(10, 5, 1000), 50.0},
    {"Q from ap 15, ae 15, vf 5347.61", RemovalRate(15, 15, 5347.61), 1203.21225},
    {"hm from D 30, ae 15, fz 0.3", MeanChipThickness(30, 15, 0.3), 0.21213203435596426},
    {"hm from D 10, ae 1, fz 0.1", MeanChipThickness(10, 1, 0.1), 0.031622776601683793},
    {"hm with ae four times D", MeanChipThickness(10, 40, 0.1), 0.2},
    {"hm with fz 0", MeanChipThickness(30, 15, 0), 0.0},
    {"P set 1: ae 2, fz 0.1, D 20, n 1000", CuttingForce(kForceSet1, 2, 0.1, 20, 1000),
     92.083013324476183},
    {"P set 2: ae 2, fz 0.1, D 20, n 1000", CuttingForce(kForceSet2, 2, 0.1, 20, 1000),
     96.071790685392808},
    {"P set 1: ae 15, fz 0.3, D 30, n 5941.785", CuttingForce(kForceSet1, 15, 0.3, 30, 5941.785),
     800.29608071792605},
    {"P set 2: ae 15, fz 0.3, D 30, n 5941.785", CuttingForce(kForceSet2, 15, 0.3, 30, 5941.785),
     334.57009901166943},
    {"N1 from ap 10, ae 2, vf 300, P 500, η 0.80", PowerByRemoval(10, 2, 300, 500, 0.80), 0.0625},
    {"N1 with η 0.99", PowerByRemoval(10, 2, 300, 500, 0.99), 0.050505050505050505},
    {"N2 from P 500, Vc 100", PowerBySpeed(500, 100), 0.81699346405228758},
    {"N2 with Vc 0", PowerBySpeed(500, 0), 0.0},
    // N x mm -> N·m: the torque of 500 N at a radius of 10 mm is 5 N·m.
    {"M from P 500, D 20", Torque(500, 20), 5.0},
    {"N3 from M 50, n 1000", PowerByTorque(50, 1000), 5.2359876666666667},
    {"N3 with n 0", PowerByTorque(50, 0), 0.0},
    {"N3 from M 5, n 1000", PowerByTorque(5, 1000), 0.52359876666666667},
};

class CuttingFormula : public ::testing::TestWithParam<Case> {};

// Expected values worked out apart from the code, in decimal arithmetic to
// many digits, with the window's π 3.1415926 and 2π 6.2831852: the full
// constants would differ from the second decimal of a thousand-rev/min speed,
// far beyond the tolerance.
TEST_P(CuttingFormula, GivesTheValueWorkedOutByHand) {
    const Case& c = GetParam();
    EXPECT_NEAR(c.actual, c.expected, 1e-14 * std::abs(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(CuttingFormulas, CuttingFormula, ::testing::ValuesIn(kCases),
                         testing_rows::kByName);

} // namespace
