/*
 * Keeps a method page as plain strings and logs focus moves and balloons as lines, so that
 * MethodCalculations can run without a window and be checked afterwards.
 */
#include "cutting/core/MethodTexts.h"

namespace cutting {
namespace {

constexpr std::string_view kBalloon = "balloon: ";

} // namespace

MethodTexts::MethodTexts(Method method) : method_(method) {
    for (const MethodFieldNames& names : FieldsOf(method))
        if (!IsInput(names))
            texts_[Index(names.field)].assign(1, '0');
}

// Keeps only the balloon lines, with their prefix cut off.
std::vector<std::string> MethodTexts::Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : log_)
        if (line.starts_with(kBalloon))
            messages.push_back(line.substr(kBalloon.size()));
    return messages;
}

// The texts stay, so later routines read what earlier ones wrote.
void MethodTexts::ForgetEvents() {
    written_ = {};
    log_.clear();
}

void MethodTexts::SetFieldText(MethodField field, const std::string& text) {
    texts_[Index(field)] = text;
    written_[Index(field)] = true;
}

void MethodTexts::ShowNotice(const std::string& text) {
    log_.push_back(std::string(kBalloon) + text);
}

// A field the method lacks, such as Depth in drilling, is logged as "select ?".
void MethodTexts::FocusAndSelectAll(MethodField field) {
    const MethodFieldNames* names = FindField(method_, field);
    log_.push_back("select " + std::string(names ? names->control : "?"));
}

} // namespace cutting
