#include "vector/FreeTextLine.h"

#include "common/DecimalScanner.h"
#include "common/FloatFaults.h"
#include "common/NumberText.h"

namespace direction {
namespace {

bool IsSeparator(char c) {
    return c == ';' || c == '(' || c == ')' || c == '|' || common::IsSpace(c);
}

// A comma before a blank cannot be a decimal mark: "0,5, 0,5" is two numbers.
bool IsCommaBeforeBlank(std::string_view line, std::size_t pos) {
    return line[pos] == ',' && pos + 1 < line.size() && common::IsSpace(line[pos + 1]);
}

// Separators read as blanks do: skipped with them before each number, where
// the scanner would skip blanks. Nowhere else can they meet a number, as a
// blank there would end it as well.
std::size_t SkipSeparators(std::string_view line, std::size_t pos) {
    while (pos < line.size() && (IsSeparator(line[pos]) || IsCommaBeforeBlank(line, pos)))
        ++pos;
    return pos;
}

// A number takes one decimal mark: a comma right after a number written with
// a decimal point separates it from the next ("0.5,0.5"). After a number
// written with a decimal comma, a comma stays a mark as it always was, so
// "1,2,3" is 1.2 and .3.
std::size_t SkipCommaAfterPoint(std::string_view line, std::size_t start, std::size_t end) {
    const bool hasPoint = line.substr(start, end - start).find('.') != std::string_view::npos;
    return hasPoint && end < line.size() && line[end] == ',' ? end + 1 : end;
}

} // namespace

LineValues ReadLineValues(std::string_view line) {
    LineValues read{{0, 0, 1}, 0};
    std::size_t position = 0;
    for (double& value : read.values) {
        const std::size_t start = SkipSeparators(line, position);
        const auto number = common::ScanNumber(line, start, common::kPointOrCommaMark);
        if (!number)
            break;
        value = common::RequireReadable(number->value);
        position = SkipCommaAfterPoint(line, start, number->end);
        ++read.count;
    }
    return read;
}

} // namespace direction
