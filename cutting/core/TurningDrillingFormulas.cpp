#include "cutting/core/TurningDrillingFormulas.h"

#include "common/Power.h"
#include "cutting/core/CuttingFormulas.h"

#include <cmath>
#include <numbers>

namespace cutting {
namespace {

// The Taylor series of sin and cos for |x| <= π/4, nested so that the terms
// beyond the last lie below a thousandth of the last place. Only the basic
// operations, which IEEE 754 rounds alike everywhere.
double SineSeries(double x) {
    const double x2 = x * x;
    double sum = 1.0;
    for (int k = 17; k >= 3; k -= 2)
        sum = 1.0 - x2 / (k * (k - 1)) * sum;
    return x * sum;
}

double CosineSeries(double x) {
    const double x2 = x * x;
    double sum = 1.0;
    for (int k = 18; k >= 2; k -= 2)
        sum = 1.0 - x2 / (k * (k - 1)) * sum;
    return sum;
}

} // namespace

double SineOfDegrees(double degrees) {
    // Folded into 0° to 45° by steps that are exact in binary arithmetic: the
    // remainder, and differences of numbers within a factor of two.
    double sign = std::signbit(degrees) ? -1.0 : 1.0;
    double angle = std::fmod(std::abs(degrees), 360.0);
    if (angle >= 180.0) {
        sign = -sign;
        angle -= 180.0;
    }
    if (angle > 90.0)
        angle = 180.0 - angle;
    // The angle's own radian: the window's short π belongs to its speeds.
    constexpr double kRadian = std::numbers::pi / 180.0;
    if (angle > 45.0)
        return sign * CosineSeries((90.0 - angle) * kRadian);
    return sign * SineSeries(angle * kRadian);
}

double FeedRatePerRevolution(double feedPerRevolution, double spindleSpeed) {
    return feedPerRevolution * spindleSpeed;
}

double FeedPerRevolution(double feedRate, double spindleSpeed) {
    return feedRate / spindleSpeed;
}

double SpecificCuttingForce(double kc1, double mc, double chipThickness, double rakeAngle) {
    // The platform's pow differs from system to system in the last place.
    return kc1 * common::Power(chipThickness, -mc) * (1.0 - rakeAngle / 100.0);
}

double MotorPower(double cuttingPower, double efficiency) {
    return cuttingPower / efficiency;
}

double CuttingTime(double length, double feedRate) {
    return length / feedRate;
}

double TurningRemovalRate(double cuttingSpeed, double depth, double feedPerRevolution) {
    return cuttingSpeed * depth * feedPerRevolution;
}

double TurningChipThickness(double feedPerRevolution, double enteringAngle) {
    return feedPerRevolution * SineOfDegrees(enteringAngle);
}

double TurningCuttingForce(double specificForce, double depth, double feedPerRevolution) {
    return specificForce * depth * feedPerRevolution;
}

double TurningPower(double cuttingSpeed, double depth, double feedPerRevolution,
                    double specificForce) {
    return cuttingSpeed * depth * feedPerRevolution * specificForce / 60000.0;
}

double TurningTorque(double cuttingForce, double diameter) {
    return cuttingForce * diameter / 2000.0;
}

double DrillingRemovalRate(double cuttingSpeed, double diameter, double feedPerRevolution) {
    return cuttingSpeed * diameter * feedPerRevolution / 4.0;
}

double DrillingChipThickness(double feedPerRevolution, double pointHalfAngle) {
    return feedPerRevolution / 2.0 * SineOfDegrees(pointHalfAngle);
}

double DrillingPower(double feedPerRevolution, double cuttingSpeed, double diameter,
                     double specificForce) {
    return feedPerRevolution * cuttingSpeed * diameter * specificForce / 240000.0;
}

double DrillingTorque(double cuttingPower, double spindleSpeed) {
    return cuttingPower * 30000.0 / (kPi * spindleSpeed);
}

double DrillingFeedForce(double specificForce, double diameter, double feedPerRevolution,
                         double pointHalfAngle) {
    return 0.5 * specificForce * (diameter / 2.0) * feedPerRevolution *
           SineOfDegrees(pointHalfAngle);
}

} // namespace cutting
