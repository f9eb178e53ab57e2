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
    explicit VectorPanelTexts(direction::Direction direction) : direction_(direction) {}

    void Type(std::string_view line) {
        line_.assign(line);
        dxEdChange();
    }
    const std::string& Text(direction::VectorField field) const { return fields_[Index(field)]; }
    const std::array<std::string, 6>& Texts() const { return fields_; }

protected:
    direction::Direction SelectedDirection() const override { return direction_; }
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

    direction::Direction direction_;
    std::array<std::string, 6> fields_;
    std::string line_;
};

} // namespace testing_vector
