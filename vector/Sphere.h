#pragma once

// The two forms of a direction: spherical angles in degrees and the
// components of the unit vector.
namespace direction {

// Degrees to radians as the panel has always converted them: 3.1415926 / 180,
// not pi / 180.
inline constexpr double DegToRad = 3.1415926 / 180;

struct Angles {
    double theta = 0; // polar angle from the k axis, degrees
    double phi = 0;   // azimuth in the i-j plane from the i axis, degrees
    double r = 0;     // length of the vector
};

struct Components {
    double i = 0;
    double j = 0;
    double k = 1;
};

enum class Direction { AnglesToVector = 0, VectorToAngles = 1 };

// Converts in the given direction; afterwards both triples describe the same
// unit direction, with the angles recomputed from the vector and reduced
// (Theta 0..180, Phi 0..360). Always returns 0.
int SphereConvert(Direction direction, Angles& angles, Components& vector);

// Replaces a vector of length within the tolerance of zero by (0, 0, 1) and
// scales any other to unit length unless it already is within the tolerance.
Components Normalized(Components vector);

// Normalized() for components as typed: throws common::FloatError("Floating
// point overflow") when the length lies beyond the double range.
Components CheckedNormalized(Components vector);

// Typed angles reduced by whole turns into -360..360 before the conversion,
// which keeps the direction they give: a Theta of 200 stays 200 (the direction
// that Theta 160, Phi 180 also gives), and 540 becomes 180.
Angles ReducedAngles(Angles typed);

} // namespace direction
