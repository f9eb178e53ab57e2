#pragma once

// The turning and drilling formulas as plain arithmetic, in the units of the
// milling ones beside them (CuttingFormulas.h): lengths in mm, cutting speed in
// m/min, spindle speed in rev/min, feed per revolution in mm/rev, feed rate in
// mm/min, angles in degrees, specific cutting force in N/mm², force in N,
// power in kW, torque in N·m, time in min. The spindle speed and the cutting
// speed are milling's SpindleSpeed and CuttingSpeed with the workpiece or
// drill diameter. They check nothing: the routines reject bad inputs before
// calling them and watch for arithmetic faults around them.
namespace cutting {

// sin of an angle in degrees, the same to the last bit on every platform (the
// C libraries' sin differ in the last place) and exact at the multiples of 90°.
double SineOfDegrees(double degrees);

// vf = fn·n, mm/min.
double FeedRatePerRevolution(double feedPerRevolution, double spindleSpeed);
// fn = vf / n, mm/rev.
double FeedPerRevolution(double feedRate, double spindleSpeed);
// kc = kc1·h^(−mc)·(1 − γ0/100), N/mm², for the chip thickness h and the rake angle γ0.
double SpecificCuttingForce(double kc1, double mc, double chipThickness, double rakeAngle);
// P = Pc / η, kW at the motor; η is the machine efficiency as a fraction.
double MotorPower(double cuttingPower, double efficiency);
// Tc = l / vf, min.
double CuttingTime(double length, double feedRate);

// Turning a workpiece of diameter Dm with the depth of cut ap and the entering angle κr.
// Q = Vc·ap·fn, cm³/min.
double TurningRemovalRate(double cuttingSpeed, double depth, double feedPerRevolution);
// hex = fn·sin κr, mm.
double TurningChipThickness(double feedPerRevolution, double enteringAngle);
// Fc = kc·ap·fn, N.
double TurningCuttingForce(double specificForce, double depth, double feedPerRevolution);
// Pc = Vc·ap·fn·kc / 60000, kW.
double TurningPower(double cuttingSpeed, double depth, double feedPerRevolution,
                    double specificForce);
// Mc = Fc·Dm / 2000, N·m.
double TurningTorque(double cuttingForce, double diameter);

// Drilling into solid with a two-edged drill of diameter Dc and half point angle κr.
// Q = Vc·Dc·fn / 4, cm³/min.
double DrillingRemovalRate(double cuttingSpeed, double diameter, double feedPerRevolution);
// hm = (fn/2)·sin κr, mm: each of the two edges takes half the feed.
double DrillingChipThickness(double feedPerRevolution, double pointHalfAngle);
// Pc = fn·Vc·Dc·kc / 240000, kW.
double DrillingPower(double feedPerRevolution, double cuttingSpeed, double diameter,
                     double specificForce);
// Mc = Pc·30000 / (π·n), N·m.
double DrillingTorque(double cuttingPower, double spindleSpeed);
// Ff = 0.5·kc·(Dc/2)·fn·sin κr, N: the force against the feed.
double DrillingFeedForce(double specificForce, double diameter, double feedPerRevolution,
                         double pointHalfAngle);

} // namespace cutting
