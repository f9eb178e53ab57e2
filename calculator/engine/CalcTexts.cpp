/*
 * Keeps a display text and logs each engine write; ForgetEvents clears the logs but keeps the
 * display.
 */
#include "calculator/engine/CalcTexts.h"

namespace calculator {

void CalcTexts::ForgetEvents() {
    writes_.clear();
    repainted_.clear();
    events_.clear();
}

void CalcTexts::SetEditValue(const std::string& value) {
    display_ = value;
    writes_.push_back(value);
}

} // namespace calculator
