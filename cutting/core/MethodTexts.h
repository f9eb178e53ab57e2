#pragma once

#include "cutting/core/MethodFields.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace cutting {

// A turning or drilling page as plain texts, for ostrelle-calc and the tests.
// A result field starts as "0", as in the window, an input empty until the
// start-up texts are written. It records which fields were written, and the
// focus moves and balloons as lines: "select CONTROL", "balloon: TEXT".
class MethodTexts : public MethodView {
public:
    explicit MethodTexts(Method method);

    // The user typing over a field (not recorded as written).
    void Type(MethodField field, const std::string& text) { texts_[Index(field)] = text; }

    const std::string& Text(MethodField field) const { return texts_[Index(field)]; }
    bool Written(MethodField field) const { return written_[Index(field)]; }
    const std::vector<std::string>& Log() const { return log_; }
    // The texts of the balloons, in order.
    std::vector<std::string> Messages() const;
    // Forgets what was written and shown, keeping the texts.
    void ForgetEvents();

    std::string FieldText(MethodField field) const override { return Text(field); }
    void SetFieldText(MethodField field, const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void FocusAndSelectAll(MethodField field) override;

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(MethodField::Time) + 1;
    static std::size_t Index(MethodField field) { return static_cast<std::size_t>(field); }

    Method method_;
    std::array<std::string, kCount> texts_;
    std::array<bool, kCount> written_{};
    std::vector<std::string> log_;
};

} // namespace cutting
