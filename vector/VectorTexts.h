#pragma once

#include "common/Outcome.h"
#include "vector/PanelView.h"
#include "vector/VectorPanel.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace direction {

// The vector panel over six texts and a free-text line, for ostrelle-calc, the
// tests and the fuzz harnesses; it runs the panel's behaviour on itself as the
// window does. Fields start empty. It records the notices shown and how often
// the behaviour set the line.
class VectorTexts : public PanelView {
public:
    explicit VectorTexts(Direction selected) : selected_(selected) {}
    VectorTexts(const VectorTexts&) = delete;
    VectorTexts& operator=(const VectorTexts&) = delete;

    VectorPanel& Panel() { return panel_; }

    // The user typing a line into the free-text line, which runs its change:
    // afterwards the fields hold exactly what the window shows for that line.
    common::Outcome Type(std::string_view line);
    // The user typing over a field, or choosing the other tab.
    void TypeField(VectorField field, const std::string& text) { fields_[Index(field)] = text; }
    void Select(Direction direction) { selected_ = direction; }

    const std::string& Text(VectorField field) const { return fields_[Index(field)]; }
    const std::array<std::string, kVectorFieldCount>& Texts() const { return fields_; }
    const std::string& Line() const { return line_; }
    const std::vector<std::string>& Notices() const { return notices_; }
    int LineChanges() const { return lineChanges_; }
    // How the last change of the line the behaviour made ended.
    const common::Outcome& LastLineOutcome() const { return lastLineOutcome_; }

    Direction SelectedDirection() const override { return selected_; }
    std::string FieldText(VectorField field) const override { return Text(field); }
    void SetFieldText(VectorField field, const std::string& text) override {
        fields_[Index(field)] = text;
    }
    std::string LineText() const override { return line_; }
    void SetLineText(const std::string& text) override;
    void ShowNotice(const std::string& text) override { notices_.push_back(text); }

private:
    static std::size_t Index(VectorField field) { return static_cast<std::size_t>(field); }

    Direction selected_;
    std::array<std::string, kVectorFieldCount> fields_;
    std::string line_;
    std::vector<std::string> notices_;
    int lineChanges_ = 0;
    common::Outcome lastLineOutcome_ = common::Outcome::Done();
    VectorPanel panel_{*this};
};

} // namespace direction
