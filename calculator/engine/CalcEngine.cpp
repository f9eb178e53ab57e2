/*
 * Runs the desk calculator's state machine. ButtonClick wraps Press, which sends each button kind
 * to digit entry, the decimal mark, deletion, the binary or unary keys, or the memory keys. State
 * moves between csFirst (a result is shown, so the next digit starts a fresh entry), csValid (an
 * entry is being typed) and csError. BinaryKey computes the pending operation only from csValid.
 * Numbers are read through GetDisplay, which parses the view's text, and written through
 * SetDisplay, which formats it; entry keys edit the raw text.
 */
#include "calculator/engine/CalcEngine.h"

#include "calculator/engine/CalcNumberText.h"
#include "common/Errors.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace calculator {
namespace {

// Floor of EnterDigit's length limit, so a precision of 0 or 1 still allows two characters.
constexpr int kMinPrecision = 2;

// The operations BinaryKey computes when the next binary key arrives; a pending % or = computes
// nothing.
bool IsComputingOperation(TdxCalcButtonKind kind) {
    return kind == cbDiv || kind == cbMul || kind == cbSub || kind == cbAdd;
}

// Besides the four operations, % and = also close an entry and become the pending operation.
bool IsBinaryKey(TdxCalcButtonKind kind) {
    return IsComputingOperation(kind) || kind == cbPercent || kind == cbEqual;
}

// The registers and the display only ever hold finite numbers, so an infinite
// result of one operation is an overflow.
long double RequireInRange(long double result) {
    if (std::isinf(result))
        throw common::FloatError(common::kOverflowText);
    return result;
}

// Removes the last character, not just its last byte, of a UTF-8 text.
void PopLastCharacter(std::string& text) {
    // UTF-8 continuation bytes have 10 in their top two bits; they go first, then the lead byte,
    // so a two-byte character goes in one call.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

std::string CalcEngine::EditValue() const {
    std::string text;
    view_.GetEditValue(text);
    return text;
}

common::Outcome CalcEngine::ButtonClick(TdxCalcButtonKind kind) {
    // A press that throws never reaches the check; one that completes is Stopped if it left
    // csError, Done otherwise.
    return common::Guarded([&] {
        Press(kind);
        return state_ == csError ? common::Outcome::Stopped() : common::Outcome::Done();
    });
}

void CalcEngine::Press(TdxCalcButtonKind kind) {
    // The view hears of the press before any state check, so keys refused in csError still reach
    // it.
    view_.OnButtonClick(kind);
    // In csError only Cancel and Clear get through; any other key repeats the error text, beep and
    // OnError.
    if (state_ == csError && kind != cbCancel && kind != cbClear) {
        Error();
        return;
    }
    // Relies on cbNum0 to cbNum9 being consecutive: cbNum7 becomes '7'.
    if (kind >= cbNum0 && kind <= cbNum9) {
        EnterDigit(static_cast<char>('0' + (kind - cbNum0)));
    } else if (IsBinaryKey(kind)) {
        BinaryKey(kind);
    } else if (kind == cbSqrt || kind == cbRev) {
        UnaryKey(kind);
    } else {
        switch (kind) {
        case cbDecimal:
            EnterDecimal();
            break;
        case cbBack:
            DeleteLastCharacter();
            break;
        case cbCancel:
        case cbClear:
            Clear();
            break;
        case cbSign:
            SetDisplay(-GetDisplay());
            break;
        case cbMC:
            StoreMemory(0);
            break;
        case cbMR:
            // csFirst then CheckFirst leaves csValid with "0" shown, so the recalled number counts
            // as a typed operand; with memory 0, SetDisplay finds "0" already there and fires no
            // change.
            state_ = csFirst;
            CheckFirst();
            SetDisplay(memory_);
            break;
        case cbMS:
            // csFirst makes the next digit start a fresh entry instead of extending the stored
            // number.
            state_ = csFirst;
            StoreMemory(GetDisplay());
            break;
        case cbMP:
            state_ = csFirst;
            StoreMemory(RequireInRange(GetDisplay() + memory_));
            break;
        default:
            break;
        }
    }
}

long double CalcEngine::GetDisplay() const {
    // The display then holds sdxCalcError, which would not parse.
    if (state_ == csError)
        return 0;
    const std::string text = EditValue();
    const std::string_view trimmed = TrimCalcText(text);
    if (trimmed.empty())
        return 0;
    const auto value = ParseCalcNumber(trimmed, decimalSeparator_);
    if (!value)
        throw common::ConvertError("'" + std::string(trimmed) +
                                   "' is not a valid floating point value");
    return *value;
}

void CalcEngine::SetDisplay(long double value) {
    const std::string text = FormatCalcNumber(value, precision_, decimalSeparator_);
    // Comparing formatted texts keeps OnDisplayChange quiet when a press leaves the shown number
    // as it was.
    if (EditValue() == text)
        return;
    view_.SetEditValue(text);
    view_.OnDisplayChange();
}

void CalcEngine::CheckFirst() {
    if (state_ != csFirst)
        return;
    state_ = csValid;
    view_.SetEditValue("0");
}

void CalcEngine::Clear() {
    state_ = csFirst;
    SetDisplay(0);
    pendingOperation_ = cbEqual;
}

void CalcEngine::ResetOperands() {
    pendingOperation_ = cbEqual;
    state_ = csFirst;
    memory_ = 0;
}

void CalcEngine::Error() {
    // The state is set first, so GetDisplay reads 0 from here on instead of parsing the error
    // text.
    state_ = csError;
    view_.SetEditValue(sdxCalcError);
    BeepIfEnabled();
    view_.OnError();
}

void CalcEngine::UpdateMemoryButtons() {
    memoryGrayed_ = memory_ == 0;
}

bool CalcEngine::IsButtonGrayed(TdxCalcButtonKind kind) const {
    return (kind == cbMC || kind == cbMR) && memoryGrayed_;
}

void CalcEngine::CopyToClipboard() const {
    platform::Current().SetClipboardText(EditValue());
}

void CalcEngine::PasteFromClipboard() {
    std::string text = platform::Current().ClipboardText();
    if (text.empty())
        return;
    if (!currencySymbol_.empty()) {
        // After an erase the search resumes at the same position, since the rest of the text has
        // moved left.
        for (auto pos = text.find(currencySymbol_); pos != std::string::npos;
             pos = text.find(currencySymbol_, pos))
            text.erase(pos, currencySymbol_.size());
    }
    // Both marks become the regional one, so "1,234.5" ends up with two separators, does not parse
    // and shows 0.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }, decimalSeparator_);
    const auto value = ParseCalcNumber(text, decimalSeparator_);
    // A failed paste shows 0 but leaves the state as it was.
    if (!value) {
        SetDisplay(0);
        return;
    }
    SetDisplay(*value);
    state_ = csValid;
}

void CalcEngine::EnterDigit(char digit) {
    CheckFirst();
    std::string text = EditValue();
    // A lone 0 is replaced, so 0 then 5 shows "5", not "05".
    if (text == "0") {
        text.clear();
        view_.SetEditValue(text);
    }
    // One more character for a leading minus sign.
    const std::size_t limit = static_cast<std::size_t>(std::max<int>(kMinPrecision, precision_)) +
                              (text.starts_with('-') ? 1 : 0);
    // The separator counts toward the limit: at precision 13, "123456789012." is 13 characters and
    // takes no further digit.
    if (text.size() >= limit) {
        BeepIfEnabled();
        return;
    }
    text += digit;
    view_.SetEditValue(text);
}

void CalcEngine::EnterDecimal() {
    CheckFirst();
    std::string text = EditValue();
    if (text.find(decimalSeparator_) != std::string::npos)
        return;
    text += decimalSeparator_;
    view_.SetEditValue(text);
}

void CalcEngine::DeleteLastCharacter() {
    // In csFirst, CheckFirst resets the text to "0" first, so Back after a result clears it
    // instead of shortening it.
    CheckFirst();
    std::string text = EditValue();
    PopLastCharacter(text);
    // A lone minus, left from "-5", shows as "0".
    view_.SetEditValue(text.empty() || text == "-" ? "0" : text);
}

void CalcEngine::BinaryKey(TdxCalcButtonKind key) {
    // Only a new entry since the last binary key computes; pressing + twice just replaces the
    // pending operation.
    if (state_ == csValid) {
        state_ = csFirst;
        long double value = GetDisplay();
        // With * or / pending the percent is a fraction: 200 * 5 % gives 200 * 0.05 = 10. With +
        // or - it is that share of the operand: 200 + 5 % gives 200 + 10 = 210.
        if (key == cbPercent) {
            if (pendingOperation_ == cbDiv || pendingOperation_ == cbMul)
                value = value / 100;
            else if (pendingOperation_ == cbSub || pendingOperation_ == cbAdd)
                value = RequireInRange(operand_ * value) / 100;
        }
        switch (pendingOperation_) {
        case cbDiv:
            // After the error, GetDisplay below reads 0 into the operand.
            if (value == 0)
                Error();
            else
                SetDisplay(RequireInRange(operand_ / value));
            break;
        case cbMul:
            SetDisplay(RequireInRange(operand_ * value));
            break;
        case cbSub:
            SetDisplay(RequireInRange(operand_ - value));
            break;
        case cbAdd:
            SetDisplay(RequireInRange(operand_ + value));
            break;
        default:
            break;
        }
    }
    // Whether or not anything was computed, the key becomes pending and the shown number its left
    // operand: 2 + 3 = shows 5 and keeps 5 with = pending.
    pendingOperation_ = key;
    operand_ = GetDisplay();
    if (key == cbPercent || key == cbEqual)
        view_.OnResult();
}

void CalcEngine::UnaryKey(TdxCalcButtonKind key) {
    // With an operation pending the result stands for the newly entered right operand.
    state_ = IsComputingOperation(pendingOperation_) ? csValid : csFirst;
    const long double value = GetDisplay();
    // After 9 +, the state becomes csValid, so @ shows 3 and = then computes 9 + 3 = 12.
    if (key == cbSqrt) {
        if (value < 0)
            Error();
        else
            SetDisplay(std::sqrt(value));
    } else {
        if (value == 0)
            Error();
        else
            SetDisplay(RequireInRange(1 / value));
    }
}

void CalcEngine::StoreMemory(long double value) {
    memory_ = value;
    // MC and MR are repainted because their grayed look follows the memory value.
    UpdateMemoryButtons();
    view_.InvalidateButton(cbMC);
    view_.InvalidateButton(cbMR);
}

void CalcEngine::BeepIfEnabled() const {
    if (beepOnError_)
        platform::Current().Beep();
}

} // namespace calculator
