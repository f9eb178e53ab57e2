#include "vector/FreeTextLine.h"

#include "common/FloatFaults.h"
#include "common/NumberText.h"

#include <string>

namespace vector {
namespace {

std::string SeparatorsToBlanks(std::string_view line) {
    std::string copy(line);
    for (char& c : copy)
        if (c == ';' || c == '(' || c == ')' || c == '|')
            c = ' ';
    return copy;
}

} // namespace

LineValues ReadLineValues(std::string_view line) {
    const std::string text = SeparatorsToBlanks(line);
    LineValues read{{0, 0, 1}, 0};
    std::size_t position = 0;
    for (double& value : read.values) {
        const auto number = common::ScanNumber(text, position, common::kPointOrCommaMark);
        if (!number)
            break;
        value = common::RequireReadable(number->value);
        position = number->end;
        ++read.count;
    }
    return read;
}

} // namespace vector
