/*
 * Maps a button kind to its caption through a table in the enum's order, with the decimal button
 * taking the separator passed in.
 */
#include "calculator/engine/CalcTypes.h"

#include <array>

namespace calculator {

std::string ButtonCaption(TdxCalcButtonKind kind, char decimalSeparator) {
    static constexpr std::array<const char*, kCalcButtonCount> kCaptions = {
        "Back", "CE", "C", "MC",  "MR", "MS", "M+", "0", "1", "2",    "3", "4",   "5", "6",
        "7",    "8",  "9", "+/-", "",   "/",  "*",  "-", "+", "sqrt", "%", "1/x", "="};
    // Checked before the table, whose entry for this kind is empty.
    if (kind == cbDecimal)
        return std::string(1, decimalSeparator);
    if (kind >= kCalcButtonCount)
        return {};
    return kCaptions[kind];
}

} // namespace calculator
