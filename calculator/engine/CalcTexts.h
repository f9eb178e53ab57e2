#pragma once

#include "calculator/engine/CalcEngine.h"
#include "calculator/engine/CalcView.h"

#include <string>
#include <vector>

namespace calculator {

// The desk calculator over a plain display text, for the tests and the fuzz
// harnesses; it runs the engine on itself as a keypad does. The display starts
// as "0". It records the texts the engine wrote, the buttons it repainted and
// its events, in order.
class CalcTexts : public CalcView {
public:
    CalcTexts() = default;
    CalcTexts(const CalcTexts&) = delete;
    CalcTexts& operator=(const CalcTexts&) = delete;

    CalcEngine& Engine() { return engine_; }
    const CalcEngine& Engine() const { return engine_; }

    // A text put into the display from outside, as the user typing into the
    // field the keypad writes to (not recorded as written).
    void Type(const std::string& text) { display_ = text; }

    const std::string& Display() const { return display_; }
    const std::vector<std::string>& Writes() const { return writes_; }
    const std::vector<TdxCalcButtonKind>& Repainted() const { return repainted_; }
    // The events as lines: "change TEXT" (the new display text), "error",
    // "result".
    const std::vector<std::string>& Events() const { return events_; }
    // Forgets what was written, repainted and fired, keeping the display.
    void ForgetEvents();

    void GetEditValue(std::string& value) const override { value = display_; }
    void SetEditValue(const std::string& value) override;
    void InvalidateButton(TdxCalcButtonKind kind) override { repainted_.push_back(kind); }
    void OnDisplayChange() override { events_.push_back("change " + display_); }
    void OnError() override { events_.push_back("error"); }
    void OnResult() override { events_.push_back("result"); }

private:
    std::string display_ = "0";
    std::vector<std::string> writes_;
    std::vector<TdxCalcButtonKind> repainted_;
    std::vector<std::string> events_;
    CalcEngine engine_{*this};
};

} // namespace calculator
