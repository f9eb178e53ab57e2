#pragma once

#include "common/NumberText.h"
#include "vector/VectorPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// What the vector panel shows after a line is typed into its free-text line,
// worked out without the panel's fields: the line is scanned once, and each
// text is written once, where the panel writes a field and reads it back to go
// on. The suite holds it to the panel's own answers.
class LineAnswer {
public:
    explicit LineAnswer(direction::Direction direction) : direction_(direction) {}

    // False when the line gives no direction; Reason() then says why.
    bool Type(std::string_view line);

    std::string_view Text(direction::VectorField field) const {
        return {texts_[Index(field)].data(), sizes_[Index(field)]};
    }
    const std::string& Reason() const { return reason_; }

private:
    static std::size_t Index(direction::VectorField field) {
        return static_cast<std::size_t>(field);
    }

    void AnglesToVector(const std::array<double, 3>& typed);
    void VectorToAngles(const std::array<double, 3>& typed);
    void Write(direction::VectorField field, double value);
    // Writes the field and gives the value the panel reads back from it.
    double WriteAndReadBack(direction::VectorField field, double value);
    void WriteIfChanged(direction::VectorField field, double shown, double value);

    direction::Direction direction_;
    std::array<std::array<char, common::kMaxNumberText>, 6> texts_;
    std::array<std::size_t, 6> sizes_{};
    std::string reason_;
};

} // namespace cli
