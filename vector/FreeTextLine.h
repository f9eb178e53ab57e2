#pragma once

#include <array>
#include <string_view>

// The free-text line of the vector panel: up to three numbers typed in one
// line, as copied from a CAD system or a program listing.
namespace direction {

struct LineValues {
    std::array<double, 3> values; // unread values keep 0, 0, 1
    int count;                    // numbers read, 0..3
};

// Reads up to three numbers from the whole line. Blanks, ';', '(', ')' and
// '|' separate them; a comma is the decimal mark, as is a point, except that a
// comma before a blank or right after a number written with a point separates
// too ("0.5, 0.5, 0.707", "0.5,0.5,0.707"). Reading stops where no number
// starts. Throws common::FloatError("Floating point overflow")
// for a number beyond the double range.
LineValues ReadLineValues(std::string_view line);

} // namespace direction
