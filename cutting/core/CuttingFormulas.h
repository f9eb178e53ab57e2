#pragma once

// The milling formulas of the cutting-conditions window as plain arithmetic.
// Lengths in mm, cutting speed in m/min, spindle speed in rev/min, feed rate in
// mm/min, force in N. They check nothing: the routines reject bad inputs
// before calling them and watch for arithmetic faults around them.
//
// π is the window's own 3.1415926, not the full-precision constant: the
// technologists' figures were worked out with it.
namespace cutting {

inline constexpr double kPi = 3.1415926;

// n = Vc·1000 / (D·π), rev/min.
double SpindleSpeed(double cuttingSpeed, double diameter);
// Vc = D·π·n / 1000, m/min.
double CuttingSpeed(double diameter, double spindleSpeed);
// vf = fz·z·n, mm/min.
double FeedRate(double feedPerTooth, double teeth, double spindleSpeed);
// fz = vf / (z·n), mm/tooth.
double FeedPerTooth(double feedRate, double teeth, double spindleSpeed);
// Q = ae·ap·vf / 1000, cm³/min.
double RemovalRate(double width, double depth, double feedRate);
// hm = fz·√(ae/D), mm. A depth beyond the diameter is not limited.
double MeanChipThickness(double diameter, double depth, double feedPerTooth);

// The empirical power law of the cutting force, P = c·ae^depth·fz^feed·D^diameter / n^speed.
struct ForceCoefficients {
    double c, depth, feed, diameter, speed;
};
inline constexpr ForceCoefficients kForceSet1{246.0, 0.846, 0.546, 0.168, 0.118};
inline constexpr ForceCoefficients kForceSet2{224.0, 0.506, 0.344, 0.123, 0.112};
// P in N.
double CuttingForce(const ForceCoefficients& set, double depth, double feedPerTooth,
                    double diameter, double spindleSpeed);

// Way 1: N = ae·ap·vf·P / (6·10⁷·η), kW; η is the machine efficiency as a fraction.
double PowerByRemoval(double width, double depth, double feedRate, double force, double efficiency);
// Way 2: N = P·Vc / (1020·60), kW.
double PowerBySpeed(double force, double cuttingSpeed);
// M = P·D / (2·1000), N·m: the force at half the diameter, mm taken as m.
double Torque(double force, double diameter);
// Way 3: N = M·2πn / 60 / 1000, kW.
double PowerByTorque(double torque, double spindleSpeed);

} // namespace cutting
