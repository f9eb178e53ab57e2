#pragma once

#include "calculator/engine/CalcTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace calculator {

// The text shown while the engine is in csError.
inline constexpr const char* sdxCalcError = "Error";

// The immediate-execution arithmetic of the desk calculator: one pending binary
// operation, one operand register, one memory register and an error state,
// driven by button kinds. It keeps no display text of its own: it reads and
// writes it through GetEditValue / SetEditValue, which the keypad and the
// drop-down field override, each with its own place for the text.
//
// Errors escape as exceptions for the application's error box:
// common::ConvertError when the display text is not a number,
// common::FloatError("Floating point overflow") when a result leaves the
// extended range.
class CalcEngine {
public:
    CalcEngine() = default;
    CalcEngine(const CalcEngine&) = delete;
    CalcEngine& operator=(const CalcEngine&) = delete;
    virtual ~CalcEngine() = default;

    // One button press, whether by mouse, keyboard or code.
    void ButtonClick(TdxCalcButtonKind kind);

    // The display text as a number (0 in csError, and for an empty text).
    long double GetDisplay() const;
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

    // Events; each is called only when set. OnButtonClick may replace the kind.
    std::function<void(CalcEngine& sender, TdxCalcButtonKind& kind)> OnButtonClick;
    std::function<void(CalcEngine& sender)> OnDisplayChange;
    std::function<void(CalcEngine& sender)> OnError;
    std::function<void(CalcEngine& sender)> OnResult;

    // Where the display text lives; the base has none (reads empty, writes
    // nowhere).
    virtual void GetEditValue(std::string& value) const;
    virtual void SetEditValue(const std::string& value);

protected:
    // Repaints one button after the engine changed how it looks; the base has
    // nothing to paint.
    virtual void InvalidateButton(TdxCalcButtonKind kind);

private:
    std::string EditValue() const;
    void EnterDigit(char digit);
    void EnterDecimal();
    void DeleteLastCharacter();
    void BinaryKey(TdxCalcButtonKind key);
    void UnaryKey(TdxCalcButtonKind key);
    void StoreMemory(long double value);
    void BeepIfEnabled() const;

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
