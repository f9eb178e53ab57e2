#pragma once

#include "calculator/engine/CalcTypes.h"
#include "calculator/engine/CalcView.h"
#include "common/Outcome.h"

#include <cstdint>
#include <string>
#include <utility>

namespace calculator {

// The text shown while the engine is in csError.
inline constexpr const char* sdxCalcError = "Error";

// The immediate-execution arithmetic of the desk calculator: one pending binary
// operation, one operand register, one memory register and an error state,
// driven by button kinds. It keeps no display text of its own: it reads and
// writes it through the view it is handed (CalcView), the keypad or CalcTexts.
class CalcEngine {
public:
    explicit CalcEngine(CalcView& view) : view_(view) {}
    CalcEngine(const CalcEngine&) = delete;
    CalcEngine& operator=(const CalcEngine&) = delete;

    // One button press, whether by mouse, keyboard or code. Stopped when the
    // press leaves the engine in csError (it shows "Error" and has beeped); a
    // Fault when the display text is not a number ("'x' is not a valid
    // floating point value") or a result leaves the extended range ("Floating
    // point overflow"): the press then ends where it met the fault.
    common::Outcome ButtonClick(TdxCalcButtonKind kind);

    // Writes a number into the display, rounded to the precision in use; fires
    // OnDisplayChange only when the text actually changes.
    void SetDisplay(long double value);
    long double GetMemory() const { return memory_; }

    // Starts an entry: in csFirst the display becomes "0" and the state csValid.
    void CheckFirst();
    // Display 0, state csFirst, no operation pending; operand and memory stay.
    void Clear();
    // No operation pending, state csFirst, memory 0; the display stays. The
    // keypad calls this, then UpdateMemoryButtons, on every re-layout.
    void ResetOperands();
    // Enters csError: error text, beep, OnError.
    void Error();
    // MC and MR are grayed exactly while the memory is 0.
    void UpdateMemoryButtons();

    void CopyToClipboard() const;
    // A number from the clipboard becomes the entry; anything else shows 0.
    // Its decimal mark may be a point or a comma whatever the regional one is
    // (the vector fields write points); a text with two marks is no number.
    void PasteFromClipboard();

    // Whether the keypad draws this button's caption grayed (MC and MR only).
    bool IsButtonGrayed(TdxCalcButtonKind kind) const;

    TdxCalcState State() const { return state_; }
    // The last binary key; only /, *, - and + compute when the next one comes.
    TdxCalcButtonKind PendingOperation() const { return pendingOperation_; }
    long double Operand() const { return operand_; }

    // Significant digits of results and the basis of the entry limit; values
    // below 2 act as 2.
    std::uint8_t Precision() const { return precision_; }
    void SetPrecision(std::uint8_t precision) { precision_ = precision; }
    bool BeepOnError() const { return beepOnError_; }
    void SetBeepOnError(bool beep) { beepOnError_ = beep; }

    // The user's regional settings; the host passes them in and again when
    // they change.
    char DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    const std::string& CurrencySymbol() const { return currencySymbol_; }
    void SetCurrencySymbol(std::string symbol) { currencySymbol_ = std::move(symbol); }

private:
    std::string EditValue() const;
    // The display text as a number (0 in csError, and for an empty text);
    // throws common::ConvertError when it is none.
    long double GetDisplay() const;
    void Press(TdxCalcButtonKind kind);
    void EnterDigit(char digit);
    void EnterDecimal();
    void DeleteLastCharacter();
    void BinaryKey(TdxCalcButtonKind key);
    void UnaryKey(TdxCalcButtonKind key);
    void StoreMemory(long double value);
    void BeepIfEnabled() const;

    CalcView& view_;
    TdxCalcState state_ = csFirst;
    TdxCalcButtonKind pendingOperation_ = cbEqual;
    long double operand_ = 0;
    long double memory_ = 0;
    std::uint8_t precision_ = 13;
    bool beepOnError_ = true;
    bool memoryGrayed_ = true;
    char decimalSeparator_ = '.';
    std::string currencySymbol_;
};

} // namespace calculator
