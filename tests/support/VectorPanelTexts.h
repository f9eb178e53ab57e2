#pragma once

#include "vector/VectorPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_vector {

// The vector panel over six texts and a free-text line, as the window runs
// it: after Type() the fields hold exactly what the window shows for that line.
class VectorPanelTexts : public direction::VectorPanel {
public:
    // 0: Theta, Phi, r to the vector; 1: i, j, k to the angles.
    explicit VectorPanelTexts(int tab) : tab_(tab) {}

    void Type(std::string_view line) {
        line_.assign(line);
        dxEdChange();
    }
    const std::string& Text(direction::VectorField field) const { return fields_[Index(field)]; }
    const std::array<std::string, 6>& Texts() const { return fields_; }

protected:
    int SelectedTab() const override { return tab_; }
    std::string FieldText(direction::VectorField field) const override { return Text(field); }
    void SetFieldText(direction::VectorField field, const std::string& text) override {
        fields_[Index(field)] = text;
    }
    std::string LineText() const override { return line_; }
    void SetLineText(const std::string& text) override { Type(text); }
    void ShowNotice(const std::string&) override {}

private:
    static std::size_t Index(direction::VectorField field) {
        return static_cast<std::size_t>(field);
    }

    int tab_;
    std::array<std::string, 6> fields_;
    std::string line_;
};

} // namespace testing_vector
