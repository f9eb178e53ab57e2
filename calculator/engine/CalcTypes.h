#pragma once

#include <cstdint>
#include <string>

namespace calculator {

// The buttons of the desk calculator, in keypad order; cbNone is the answer of
// a hit test or key lookup that finds no button.
enum TdxCalcButtonKind : std::uint8_t {
    cbBack,
    cbCancel,
    cbClear,
    cbMC,
    cbMR,
    cbMS,
    cbMP,
    cbNum0,
    cbNum1,
    cbNum2,
    cbNum3,
    cbNum4,
    cbNum5,
    cbNum6,
    cbNum7,
    cbNum8,
    cbNum9,
    cbSign,
    cbDecimal,
    cbDiv,
    cbMul,
    cbSub,
    cbAdd,
    cbSqrt,
    cbPercent,
    cbRev,
    cbEqual,
    cbNone
};

// Buttons cbBack to cbEqual, the ones a keypad shows.
inline constexpr int kCalcButtonCount = cbNone;

enum TdxCalcState : std::uint8_t {
    csFirst, // a result, an operand or the initial "0": the next digit starts a new entry
    csValid, // a newly entered number: digits append to it
    csError  // the error text: only CE and C leave this state
};

// The text on a button; the decimal button shows the separator in use, and
// cbNone has no caption.
std::string ButtonCaption(TdxCalcButtonKind kind, char decimalSeparator);

} // namespace calculator
