#pragma once

#include "cutting/core/CutsView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace cutting {

// The cutting window's fields as plain texts, for ostrelle-calc, the tests and
// the fuzz harnesses. A result field starts as "0", as in the window, an input
// empty until the start-up texts are written. Besides the texts it records
// which fields were written and what the user would see happen, in order.
class CutsTexts : public CutsView {
public:
    // One thing the user would see happen.
    struct Event {
        enum class Kind { SelectAll, CaretAtStart, Balloon, Box };
        Kind kind;
        std::string subject; // the field's control name, or the message's text
        std::string caption; // a box's caption
        friend bool operator==(const Event&, const Event&) = default;
    };

    CutsTexts();

    // The user typing over a field (not recorded as written).
    void Type(Field field, const std::string& text) { texts_[Index(field)] = text; }
    // 0: the first coefficient set of the cutting force, 1: the second, -1: none.
    void SelectForceSet(int index) { forceSet_ = index; }

    const std::string& Text(Field field) const { return texts_[Index(field)]; }
    // Every field's text by its control's name.
    std::map<std::string, std::string> TextsByControl() const;
    bool Written(Field field) const { return written_[Index(field)]; }
    const std::vector<Event>& Events() const { return events_; }
    // The events as lines: "select BaseD", "caret EditSthm2", "balloon: TEXT",
    // "box: CAPTION / TEXT".
    std::vector<std::string> Log() const;
    // The texts of the balloons and boxes; a box repeating the balloon just
    // shown is one message shown two ways and counts once.
    std::vector<std::string> Messages() const;
    // Forgets what was written and shown, keeping the texts.
    void ForgetEvents();

    std::string FieldText(Field field) const override { return Text(field); }
    void SetFieldText(Field field, const std::string& text) override;
    void FocusAndSelectAll(Field field) override;
    void FocusAtStart(Field field) override;
    void SelectItem(Field field, int index) override;
    int ForceSetIndex() const override { return forceSet_; }
    void ShowNotice(const std::string& text) override;
    void ShowWarningBox(const std::string& caption, const std::string& text) override;

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, kFieldCount> texts_;
    std::array<bool, kFieldCount> written_{};
    std::vector<Event> events_;
    int forceSet_ = 0;
};

} // namespace cutting
