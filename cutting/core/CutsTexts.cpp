/*
 * Implements CutsView over an array of texts indexed by Field, noting each write in written_ and
 * each focus, balloon and box in events_ in call order. Tests read the outcome through Text,
 * Written, Log and Messages, and ForgetEvents clears the record between runs while keeping the
 * texts.
 */
#include "cutting/core/CutsTexts.h"

#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"

namespace cutting {
namespace {

// NamesOf throws std::out_of_range for a field missing from kFieldNames, which the static_assert
// in CuttingFields.h rules out.
std::string ControlOf(Field field) {
    return std::string(NamesOf(field).control);
}

} // namespace

// Only fields with an output key start as "0"; the inputs keep the array's empty strings.
CutsTexts::CutsTexts() {
    const std::string zero = "0";
    for (const FieldNames& names : kFieldNames)
        if (IsResult(names))
            texts_[Index(names.field)] = zero;
}

// The map orders by control name, not by table order, so "BaseB" comes before "BaseD".
std::map<std::string, std::string> CutsTexts::TextsByControl() const {
    std::map<std::string, std::string> texts;
    for (const FieldNames& names : kFieldNames)
        texts[std::string(names.control)] = Text(names.field);
    return texts;
}

std::vector<std::string> CutsTexts::Log() const {
    std::vector<std::string> lines;
    for (const Event& event : events_) {
        switch (event.kind) {
        case Event::Kind::SelectAll:
            lines.push_back("select " + event.subject);
            break;
        case Event::Kind::CaretAtStart:
            lines.push_back("caret " + event.subject);
            break;
        case Event::Kind::Balloon:
            lines.push_back("balloon: " + event.subject);
            break;
        case Event::Kind::Box:
            lines.push_back("box: " + event.caption + " / " + event.subject);
            break;
        }
    }
    return lines;
}

// lastMessage skips focus events, so a balloon, a select and a box of one text still count once. A
// box with a different text, or one after another box, counts again. The pointer stays valid
// because events_ is not changed in the loop.
std::vector<std::string> CutsTexts::Messages() const {
    std::vector<std::string> messages;
    const Event* lastMessage = nullptr;
    for (const Event& event : events_) {
        if (event.kind != Event::Kind::Balloon && event.kind != Event::Kind::Box)
            continue;
        const bool repeatsBalloon = event.kind == Event::Kind::Box && lastMessage &&
                                    lastMessage->kind == Event::Kind::Balloon &&
                                    lastMessage->subject == event.subject;
        if (!repeatsBalloon)
            messages.push_back(event.subject);
        lastMessage = &event;
    }
    return messages;
}

void CutsTexts::ForgetEvents() {
    written_ = {};
    events_.clear();
}

void CutsTexts::SetFieldText(Field field, const std::string& text) {
    texts_[Index(field)] = text;
    written_[Index(field)] = true;
}

void CutsTexts::FocusAndSelectAll(Field field) {
    events_.push_back({Event::Kind::SelectAll, ControlOf(field), {}});
}

void CutsTexts::FocusAtStart(Field field) {
    events_.push_back({Event::Kind::CaretAtStart, ControlOf(field), {}});
}

// Unlike SetFieldText this does not mark the field written, and ListItem throws std::out_of_range
// for an index outside the list.
void CutsTexts::SelectItem(Field field, int index) {
    texts_[Index(field)] = std::string(ListItem(field, index));
}

void CutsTexts::ShowNotice(const std::string& text) {
    events_.push_back({Event::Kind::Balloon, text, {}});
}

// The text goes in subject and the caption in its own member, as Log prints "box: CAPTION / TEXT".
void CutsTexts::ShowWarningBox(const std::string& caption, const std::string& text) {
    events_.push_back({Event::Kind::Box, text, caption});
}

} // namespace cutting
