#pragma once

#include <array>
#include <string_view>

// The free-text line's reading rule, shared by the vector panel and the
// command-line companion.
namespace vector {

struct LineValues {
    std::array<double, 3> values;
    int count; // numbers read, 0..3; unread values keep 0, 0, 1
};

// Reads up to three numbers from the whole line: semicolons, parentheses, bars
// and blanks separate them, a comma is the decimal mark, and reading stops
// where no number starts. Throws common::FloatError("Floating point overflow")
// for a number beyond the double range.
LineValues ReadLineValues(std::string_view line);

} // namespace vector
