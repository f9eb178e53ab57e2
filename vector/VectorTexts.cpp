/*
 * Feeds typed lines to the panel's change handler and counts each time the panel sets the line.
 */
#include "vector/VectorTexts.h"

namespace direction {

common::Outcome VectorTexts::Type(std::string_view line) {
    line_.assign(line);
    return panel_.dxEdChange();
}

void VectorTexts::SetLineText(const std::string& text) {
    ++lineChanges_;
    lastLineOutcome_ = Type(text);
}

} // namespace direction
