#include "vector/FreeTextLine.h"

#include "common/FloatFaults.h"
#include "common/NumberText.h"

namespace direction {
namespace {

// Separators read as blanks do: skipped with them before each number, where
// the scanner would skip blanks. Nowhere else can they meet a number, as a
// blank there would end it as well.
std::size_t SkipSeparators(std::string_view line, std::size_t pos) {
    for (; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c != ';' && c != '(' && c != ')' && c != '|' && c != ' ' && c != '\t' && c != '\n' &&
            c != '\v' && c != '\f' && c != '\r')
            break;
    }
    return pos;
}

} // namespace

LineValues ReadLineValues(std::string_view line) {
    LineValues read{{0, 0, 1}, 0};
    std::size_t position = 0;
    for (double& value : read.values) {
        const auto number =
            common::ScanNumber(line, SkipSeparators(line, position), common::kPointOrCommaMark);
        if (!number)
            break;
        value = common::RequireReadable(number->value);
        position = number->end;
        ++read.count;
    }
    return read;
}

} // namespace direction
