#pragma once

#include "calculator/engine/CalcTypes.h"

#include <string>

namespace calculator {

// What the calculator engine needs of the keypad it works for, which hands
// itself to the engine: the display text, which the engine keeps nowhere
// else, the repaint of a button whose look the engine changed, and the
// engine's events. CalcTexts is the same over a plain text.
class CalcView {
public:
    virtual ~CalcView() = default;

    // The display text, wherever the keypad keeps it.
    virtual void GetEditValue(std::string& value) const = 0;
    virtual void SetEditValue(const std::string& value) = 0;
    // Repaints one button (MC and MR after the memory changed).
    virtual void InvalidateButton(TdxCalcButtonKind kind) = 0;

    // The engine's events; a view that does not listen leaves them as they are.
    // First thing of every press: the view may replace the kind.
    virtual void OnButtonClick(TdxCalcButtonKind& /*kind*/) {}
    // After SetDisplay has actually changed the display text.
    virtual void OnDisplayChange() {}
    // At the end of every Error.
    virtual void OnError() {}
    // After every "%" and "=" key, computed or not.
    virtual void OnResult() {}
};

} // namespace calculator
