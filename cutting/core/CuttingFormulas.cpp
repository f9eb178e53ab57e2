/*
 * Implements the formulas declared in CuttingFormulas.h as straight arithmetic with no checks of
 * their own.
 */
#include "cutting/core/CuttingFormulas.h"

#include "common/Power.h"

#include <cmath>

namespace cutting {
namespace {

// Twice kPi, 2·3.1415926, used only by PowerByTorque.
constexpr double kTwoPi = 6.2831852;

} // namespace

double SpindleSpeed(double cuttingSpeed, double diameter) {
    return (cuttingSpeed * 1000.0) / (diameter * kPi);
}

double CuttingSpeed(double diameter, double spindleSpeed) {
    return diameter * kPi * spindleSpeed * 0.001;
}

double FeedRate(double feedPerTooth, double teeth, double spindleSpeed) {
    return feedPerTooth * teeth * spindleSpeed;
}

double FeedPerTooth(double feedRate, double teeth, double spindleSpeed) {
    return feedRate / (teeth * spindleSpeed);
}

double RemovalRate(double width, double depth, double feedRate) {
    return depth * width * feedRate * 0.001; // mm³/min to cm³/min
}

double MeanChipThickness(double diameter, double depth, double feedPerTooth) {
    return feedPerTooth * std::sqrt(depth / diameter);
}

double CuttingForce(const ForceCoefficients& set, double depth, double feedPerTooth,
                    double diameter, double spindleSpeed) {
    // The platform's pow differs from system to system in the last place.
    using common::Power;
    return set.c * Power(depth, set.depth) * Power(feedPerTooth, set.feed) *
           Power(diameter, set.diameter) / Power(spindleSpeed, set.speed);
}

double PowerByRemoval(double width, double depth, double feedRate, double force,
                      double efficiency) {
    // With ap and ae 15, vf 5347.61, P 1000 and η 0.70: 1203212250 / 42000000 ≈ 28.65 kW.
    return depth * width * feedRate * force / (60000000.0 * efficiency);
}

double PowerBySpeed(double force, double cuttingSpeed) {
    return force * cuttingSpeed * (1.0 / 61200.0);
}

// With P 1000 N and D 30 mm this gives 15 N·m.
double Torque(double force, double diameter) {
    return force * diameter / 2000.0;
}

// With M 15 N·m and n 5941.785 the work is about 560000/60 ≈ 9333, giving about 9.333 kW.
double PowerByTorque(double torque, double spindleSpeed) {
    const double work = torque * kTwoPi * spindleSpeed / 60.0;
    return 0.001 * work;
}

} // namespace cutting
