/*
 * Checks the turning and drilling formulas against worked values by chaining them in Turn and
 * Drill, where each result feeds the later formulas, from spindle speed through feed rate, chip
 * thickness and specific force to power, torque and time of cut. Every worked case compares all
 * ten results within a relative 1e-14. Separate tests check that FeedPerRevolution undoes the feed
 * rate and that SineOfDegrees stays within about two units of the last place and is exact at
 * multiples of 90°.
 */
#include "cutting/core/CuttingFormulas.h"
#include "cutting/core/TurningDrillingFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace cutting;

// Expected values worked out apart from the code with mpmath at 40 digits
// (a short script: n = 1000·Vc/(π·D) and the drilling torque with the
// window's π 3.1415926, sin κr with the full π), from the same binary inputs.
// Materials: P group 2 (1500, 0.22), M group 14 (2150, 0.20), K group 15
// (1150, 0.20), N group 21 (700, 0.25), S group 33 (3300, 0.24), and a
// user's own kc1 1800 with mc 0.27.

struct TurningInputs {
    // The cases brace-initialise these fields in declaration order, so each case's input list must
    // give them in exactly this order.
    double dm, vc, fn, ap, kr, gamma, kc1, mc, eta, lm;
};
struct TurningResults {
    // out.mc takes TurningTorque below, while the inputs' mc goes to SpecificCuttingForce.
    double n, vf, q, hex, kc, fc, pc, p, mc, tc;
};

// Later formulas take earlier results: n feeds vf, vf feeds tc, kc feeds fc and pc, pc feeds p,
// and fc feeds mc, so a wrong early value shows up again further down.
TurningResults Turn(const TurningInputs& in) {
    TurningResults out{};
    out.n = SpindleSpeed(in.vc, in.dm);
    out.vf = FeedRatePerRevolution(in.fn, out.n);
    // Q and hex are computed from the inputs directly and do not depend on n.
    out.q = TurningRemovalRate(in.vc, in.ap, in.fn);
    out.hex = TurningChipThickness(in.fn, in.kr);
    out.kc = SpecificCuttingForce(in.kc1, in.mc, out.hex, in.gamma);
    out.fc = TurningCuttingForce(out.kc, in.ap, in.fn);
    out.pc = TurningPower(in.vc, in.ap, in.fn, out.kc);
    out.p = MotorPower(out.pc, in.eta);
    out.mc = TurningTorque(out.fc, in.dm);
    out.tc = CuttingTime(in.lm, out.vf);
    return out;
}

// The tolerance scales with the expected value, so an expected 0 demands exact equality.
void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-14 * std::abs(expected)) << what;
}

TEST(TurningFormulas, GiveTheWorkedCases) {
    // For the defaults, n = 1000·200/(3.1415926·50) = 1273.2396, vf = 0.2·n = 254.648, Q =
    // 200·2·0.2 = 80, hex = 0.2·sin 95° = 0.19924 and tc = 100/254.648 = 0.39270.
    const struct {
        const char* title;
        TurningInputs in;
        TurningResults out;
    } cases[] = {
        {"the defaults, P group 2",
         {50, 200, 0.2, 2, 95, 0, 1500, 0.22, 0.70, 100},
         {1273.2395664542881849, 254.64791329085765112, 80.000000000000004441,
          0.19923893961834911752, 2139.0893736743594772, 855.63574946974383838,
          2.8521191648991461279, 4.0744559498559232984, 21.39089373674359596,
          0.3926990749999999782}},
        {"M group 14, rake 6°, κr 90°",
         {80, 150, 0.25, 3, 90, 6, 2150, 0.20, 0.80, 60},
         {596.83104677544758668, 149.20776169386189667, 112.5, 0.25, 2666.7254876720193392,
          2000.0441157540145044, 5.0001102893850362611, 6.2501378617312949794,
          80.001764630160580177, 0.4021238528}},
        {"K group 15, rake −6°, κr 75°",
         {120, 250, 0.3, 4, 75, -6, 1150, 0.20, 0.85, 200},
         {663.14560752827509631, 198.94368225848252153, 299.9999999999999889, 0.2897777478867204753,
          1561.6751477289883077, 1874.0101772747858999, 7.8083757386449412496,
          9.1863243984058134748, 112.44061063648715399, 1.0053096320000000372}},
        {"a user's own kc1 1800 and mc 0.27, rake 12°, κr 45°",
         {40, 180, 0.15, 1.5, 45, 12, 1800, 0.27, 0.90, 50},
         {1432.394512261074208, 214.85917683916112325, 40.499999999999998501,
          0.10606601717798212473, 2903.0170512401234608, 653.17883652902775452,
          1.9595365095870832635, 2.1772627884300924613, 13.06357673058055509,
          0.23271056296296297157}},
    };
    for (const auto& c : cases) {
        const TurningResults r = Turn(c.in);
        const std::string t = c.title;
        ExpectClose(r.n, c.out.n, t + ": n");
        ExpectClose(r.vf, c.out.vf, t + ": vf");
        ExpectClose(r.q, c.out.q, t + ": Q");
        ExpectClose(r.hex, c.out.hex, t + ": hex");
        ExpectClose(r.kc, c.out.kc, t + ": kc");
        ExpectClose(r.fc, c.out.fc, t + ": Fc");
        ExpectClose(r.pc, c.out.pc, t + ": Pc");
        ExpectClose(r.p, c.out.p, t + ": P");
        ExpectClose(r.mc, c.out.mc, t + ": Mc");
        ExpectClose(r.tc, c.out.tc, t + ": Tc");
    }
}

struct DrillingInputs {
    double dc, vc, fn, kr, gamma, kc1, mc, eta, l;
};
struct DrillingResults {
    double n, vf, q, hm, kc, pc, p, mc, ff, tc;
};

// The torque here comes from pc and n rather than from a force and the diameter as in turning, and
// the feed force reuses kc together with the angle.
DrillingResults Drill(const DrillingInputs& in) {
    DrillingResults out{};
    out.n = SpindleSpeed(in.vc, in.dc);
    out.vf = FeedRatePerRevolution(in.fn, out.n);
    out.q = DrillingRemovalRate(in.vc, in.dc, in.fn);
    out.hm = DrillingChipThickness(in.fn, in.kr);
    out.kc = SpecificCuttingForce(in.kc1, in.mc, out.hm, in.gamma);
    out.pc = DrillingPower(in.fn, in.vc, in.dc, out.kc);
    out.p = MotorPower(out.pc, in.eta);
    out.mc = DrillingTorque(out.pc, out.n);
    out.ff = DrillingFeedForce(out.kc, in.dc, in.fn, in.kr);
    out.tc = CuttingTime(in.l, out.vf);
    return out;
}

TEST(DrillingFormulas, GiveTheWorkedCases) {
    // For the defaults, n = 1000·100/(3.1415926·10) = 3183.099, vf = 0.15·n = 477.46, Q =
    // 100·10·0.15/4 = 37.5 and tc = 30/477.46 = 0.06283.
    const struct {
        const char* title;
        DrillingInputs in;
        DrillingResults out;
    } cases[] = {
        {"the defaults, P group 2",
         {10, 100, 0.15, 59, 0, 1500, 0.22, 0.70, 30},
         {3183.0989161357204623, 477.46483742035805167, 37.499999999999998612,
          0.064287547552658419181, 2743.4898018641013352, 1.7146811261650632711,
          2.4495444659500905426, 5.1440433784951898132, 881.86115548785919568,
          0.062831852000000002325}},
        {"N group 21, rake 10°, κr 70°",
         {8, 300, 0.2, 70, 10, 700, 0.25, 0.85, 24},
         {11936.620935508951734, 2387.3241871017904792, 120.00000000000000666,
          0.093969262078590843622, 1137.8737937372032973, 2.275747587474406721,
          2.6773501029110668005, 1.8205980699795253768, 427.70064294420670872,
          0.010053096319999999442}},
        {"S group 33, rake −5°, κr 65°",
         {12, 30, 0.1, 65, -5, 3300, 0.24, 0.95, 36},
         {795.77472903393011557, 79.577472903393015975, 9.0000000000000004996,
          0.045315389351832500678, 7281.2219081943738205, 1.0921832862291561337,
          1.1496666170833222997, 13.106199434749873604, 1979.7084343615250954,
          0.45238933439999997489}},
    };
    for (const auto& c : cases) {
        const DrillingResults r = Drill(c.in);
        const std::string t = c.title;
        ExpectClose(r.n, c.out.n, t + ": n");
        ExpectClose(r.vf, c.out.vf, t + ": vf");
        ExpectClose(r.q, c.out.q, t + ": Q");
        ExpectClose(r.hm, c.out.hm, t + ": hm");
        ExpectClose(r.kc, c.out.kc, t + ": kc");
        ExpectClose(r.pc, c.out.pc, t + ": Pc");
        ExpectClose(r.p, c.out.p, t + ": P");
        ExpectClose(r.mc, c.out.mc, t + ": Mc");
        ExpectClose(r.ff, c.out.ff, t + ": Ff");
        ExpectClose(r.tc, c.out.tc, t + ": Tc");
    }
}

// The feed converts back both ways: fn = vf / n undoes vf = fn·n.
TEST(FeedPerRevolution, UndoesTheFeedRate) {
    // These are the default turning vf and n from above, so the quotient must give back the typed
    // 0.2.
    ExpectClose(FeedPerRevolution(254.64791329085765112, 1273.2395664542881849), 0.2, "fn");
    ExpectClose(FeedPerRevolution(300, 1500), 0.2, "fn");
}

// Against mpmath's sin of the angle in radians, within two units of the last
// place, and exact where the value is.
TEST(SineOfDegrees, IsCloseEverywhereAndExactAtRightAngles) {
    const struct {
        double degrees, sine;
    } cases[] = {
        {95, 0.9961946980917455323},       {59, 0.85716730070211228747},
        {45, 0.7071067811865475244},       {30, 0.5},
        {1e-3, 1.7453292519057199614e-05}, {89.999, 0.99999999984769129011},
        {135, 0.7071067811865475244},      {-30, -0.5},
        {400, 0.64278760968653932632},
    };
    // 4.5e-16 relative is about twice the double epsilon 2.22e-16. Angles past 360° and negative
    // angles are checked alongside the usual ones.
    for (const auto& c : cases)
        EXPECT_NEAR(SineOfDegrees(c.degrees), c.sine, 4.5e-16 * std::abs(c.sine)) << c.degrees;
    const struct {
        double degrees, sine;
    } exact[] = {{0, 0}, {90, 1}, {180, 0}, {270, -1}, {-90, -1}, {360, 0}, {450, 1}, {720, 0}};
    for (const auto& c : exact)
        EXPECT_EQ(SineOfDegrees(c.degrees) + 0.0, c.sine) << c.degrees;
}

} // namespace
