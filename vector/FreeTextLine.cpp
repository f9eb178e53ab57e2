#include "vector/FreeTextLine.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "vector/Tolerance.h"

#include <cmath>
#include <string>

namespace vector {
namespace {

// The separators become blanks and every comma a point, so that the common
// scanner reads the line.
std::string NormalizedLine(std::string_view line) {
    std::string copy = CommaToPoint(line);
    for (char& c : copy)
        if (c == ';' || c == '(' || c == ')' || c == '|')
            c = ' ';
    return copy;
}

} // namespace

LineValues ReadLineValues(std::string_view line) {
    const std::string text = NormalizedLine(line);
    LineValues read{{0, 0, 1}, 0};
    std::size_t position = 0;
    for (double& value : read.values) {
        const auto number = common::ScanNumber(text, position);
        if (!number)
            break;
        // The scanner reads a magnitude beyond the double range as infinity;
        // such a number never reaches a field.
        if (std::isinf(number->value))
            throw common::FloatError(common::kOverflowText);
        value = number->value;
        position = number->end;
        ++read.count;
    }
    return read;
}

} // namespace vector
