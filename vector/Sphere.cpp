#include "vector/Sphere.h"

#include "common/FloatFaults.h"
#include "vector/Tolerance.h"

#include <algorithm>
#include <cmath>

namespace direction {
namespace {

double Length(const Components& v) {
    return std::sqrt(v.i * v.i + v.j * v.j + v.k * v.k);
}

// The angles of a unit vector. Theta comes from the arccosine, so it lies in
// 0..180 degrees: the top of that range (a direction along -k) stays 180
// instead of being wrapped to 0, and a k that exceeds 1 in magnitude by no
// more than the tolerance is taken as +-1.
Angles AnglesOf(const Components& v) {
    Angles angles;
    double phi = 0;
    const double rhoXY = std::sqrt(v.i * v.i + v.j * v.j);
    if (!ZeroTol(rhoXY)) {
        const double u = v.i / rhoXY;
        phi = GreaterEqualTol(v.j, 0) ? std::acos(u) : 4 * std::asin(1.0) - std::acos(u);
    }
    const double theta = std::acos(std::clamp(v.k, -1.0, 1.0));
    angles.theta = std::min(theta / DegToRad, 180.0);
    angles.phi = WrapAngle(phi / DegToRad, 360);
    angles.r = Length(v);
    return angles;
}

} // namespace

Components Normalized(Components v) {
    if (ZeroTol(Length(v)))
        v = Components{0, 0, 1};
    const double rho = Length(v);
    if (!EqualTol(rho, 1)) {
        v.i /= rho;
        v.j /= rho;
        v.k /= rho;
    }
    return v;
}

Components CheckedNormalized(Components v) {
    // Below this no sum of three squares leaves the double range, and nothing
    // else in the normalisation can fault; the status flags cost more to clear
    // and test than the arithmetic, so they are watched only above it.
    constexpr double kSafeMagnitude = 1e150;
    if (std::fabs(v.i) < kSafeMagnitude && std::fabs(v.j) < kSafeMagnitude &&
        std::fabs(v.k) < kSafeMagnitude)
        return Normalized(v);
    const common::FloatFaultScope faults;
    v = Normalized(v);
    faults.Check();
    return v;
}

Angles ReducedAngles(Angles typed) {
    // Whole turns only: half a turn of Theta would turn the direction over.
    typed.theta = WrapAngle(typed.theta, 360);
    typed.phi = WrapAngle(typed.phi, 360);
    return typed;
}

int SphereConvert(Direction direction, Angles& angles, Components& vector) {
    if (direction == Direction::AnglesToVector) {
        const double theta = angles.theta * DegToRad;
        const double phi = angles.phi * DegToRad;
        vector = Components{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                            std::cos(theta)};
    } else {
        vector = Normalized(vector);
    }
    angles = AnglesOf(vector);
    return 0;
}

} // namespace direction
