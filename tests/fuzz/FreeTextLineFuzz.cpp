#include "tests/fuzz/FreeTextLineFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "vector/FreeTextLine.h"
#include "vector/VectorPanel.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {
namespace {

using vector::VectorField;

// The vector panel over six texts and a free-text line: after Type() the
// fields hold exactly what the window shows for that line.
class PanelFields : public vector::VectorPanel {
public:
    // 0: Theta, Phi, r to the vector; 1: i, j, k to the angles.
    explicit PanelFields(int tab) : tab_(tab) {}

    void Type(std::string_view line) {
        line_.assign(line);
        dxEdChange();
    }
    const std::string& Text(VectorField field) const { return fields_[Index(field)]; }

protected:
    int SelectedTab() const override { return tab_; }
    std::string FieldText(VectorField field) const override { return Text(field); }
    void SetFieldText(VectorField field, const std::string& text) override {
        fields_[Index(field)] = text;
    }
    std::string LineText() const override { return line_; }
    void SetLineText(const std::string& text) override { Type(text); }
    void ShowNotice(const std::string&) override {}

private:
    static std::size_t Index(VectorField field) { return static_cast<std::size_t>(field); }

    int tab_;
    std::array<std::string, 6> fields_;
    std::string line_;
};

bool IsArithmeticFault(const common::Error& error) {
    const std::string_view text = error.what();
    return text == common::kOverflowText || text == common::kInvalidOpText;
}

std::optional<std::string> CheckLineValues(std::string_view line) {
    vector::LineValues read{};
    try {
        read = vector::ReadLineValues(line);
    } catch (const common::Error& error) {
        if (std::string_view(error.what()) != common::kOverflowText)
            return std::string("the line reader failed with ") + error.what();
        return std::nullopt;
    }
    if (read.count < 0 || read.count > 3)
        return "read " + std::to_string(read.count) + " numbers";
    constexpr double kUnread[] = {0, 0, 1};
    for (int n = 0; n < 3; ++n) {
        if (!std::isfinite(read.values[n]))
            return "a value read is not finite";
        if (n >= read.count && read.values[n] != kUnread[n])
            return "an unread value lost its starting value";
    }
    return std::nullopt;
}

// Every field shows a finite number in no more than a field's characters, and
// the direction shown is a unit vector.
std::optional<std::string> CheckFields(const PanelFields& panel) {
    double length = 0;
    for (const VectorField field : {VectorField::Theta, VectorField::Phi, VectorField::R,
                                    VectorField::I, VectorField::J, VectorField::K}) {
        const std::string& text = panel.Text(field);
        const double value = common::ReadFloat(text);
        if (text.size() > common::kMaxNumberText || !std::isfinite(value))
            return "a field shows \"" + text + '"';
        if (field >= VectorField::I)
            length += value * value;
    }
    if (std::abs(std::sqrt(length) - 1) > 1e-5)
        return "the direction shown has the length " + std::to_string(std::sqrt(length));
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunFreeTextLineInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    PanelFields panel(input.Byte() & 1);
    const std::string line = input.Rest();
    if (auto broken = CheckLineValues(line))
        return broken;
    try {
        panel.Type(line);
        if (auto broken = CheckFields(panel))
            return broken;
        panel.btEditTransClick();
        return CheckFields(panel);
    } catch (const common::Error& error) {
        if (!IsArithmeticFault(error))
            return std::string("the panel failed with ") + error.what();
    }
    return std::nullopt;
}

} // namespace fuzz
