#pragma once

namespace common {

// Arithmetic faults are detected without hardware traps: a scope clears the
// status flags when it opens, and Check() turns any raised overflow, division
// by zero or invalid operation into a FloatError.
class FloatFaultScope {
public:
    FloatFaultScope();
    FloatFaultScope(const FloatFaultScope&) = delete;
    FloatFaultScope& operator=(const FloatFaultScope&) = delete;

    // Throws FloatError when a fault flag is raised since the scope opened.
    void Check() const;
};

// Throws the invalid-operation FloatError unless the value is finite.
void RequireFinite(double value);

// Throws the overflow FloatError for a number text that read as infinity,
// beyond the double range; gives the value back otherwise.
double RequireReadable(double value);

} // namespace common
