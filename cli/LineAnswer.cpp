#include "cli/LineAnswer.h"

#include "common/Errors.h"
#include "vector/FreeTextLine.h"
#include "vector/Sphere.h"

#include <bit>
#include <cstdint>

namespace cli {

using direction::VectorField;

bool LineAnswer::Type(std::string_view line) {
    try {
        const auto read = direction::ReadLineValues(line);
        // The window shows 0, 0, 1 for such a line; a script more likely
        // holds a fault there.
        if (read.count == 0) {
            reason_ = "no number";
            return false;
        }
        if (direction_ == direction::Direction::AnglesToVector)
            AnglesToVector(read.values);
        else
            VectorToAngles(read.values);
    } catch (const common::Error& error) {
        reason_ = error.what();
        return false;
    }
    return true;
}

void LineAnswer::Write(VectorField field, double value) {
    char* first = texts_[Index(field)].data();
    sizes_[Index(field)] = static_cast<std::size_t>(
        common::FormatFixed(value, field <= VectorField::R ? 4 : 6, first) - first);
}

double LineAnswer::WriteAndReadBack(VectorField field, double value) {
    Write(field, value);
    // What is written is a number text of the field's length with a point,
    // so the field rule comes down to reading it.
    return common::ReadFloat(Text(field));
}

// A value still the one read back from the field's text shows that text again.
void LineAnswer::WriteIfChanged(VectorField field, double shown, double value) {
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(shown))
        Write(field, value);
}

// The angles as the panel reads them back from their fields; r takes no part.
void LineAnswer::AnglesToVector(const std::array<double, 3>& typed) {
    direction::Angles angles{WriteAndReadBack(VectorField::Theta, typed[0]),
                             WriteAndReadBack(VectorField::Phi, typed[1]), 0};
    direction::Components components;
    angles = direction::ReducedAngles(angles);
    direction::SphereConvert(direction::Direction::AnglesToVector, angles, components);
    Write(VectorField::Theta, angles.theta);
    Write(VectorField::Phi, angles.phi);
    Write(VectorField::R, angles.r);
    Write(VectorField::I, components.i);
    Write(VectorField::J, components.j);
    Write(VectorField::K, components.k);
}

// The unit vector as the panel reads it back from its fields, then the angles.
void LineAnswer::VectorToAngles(const std::array<double, 3>& typed) {
    const direction::Components unit =
        direction::CheckedNormalized(direction::Components{typed[0], typed[1], typed[2]});
    const direction::Components shown{WriteAndReadBack(VectorField::I, unit.i),
                                      WriteAndReadBack(VectorField::J, unit.j),
                                      WriteAndReadBack(VectorField::K, unit.k)};
    direction::Components components = direction::CheckedNormalized(shown);
    direction::Angles angles;
    direction::SphereConvert(direction::Direction::VectorToAngles, angles, components);
    Write(VectorField::Theta, angles.theta);
    Write(VectorField::Phi, angles.phi);
    Write(VectorField::R, angles.r);
    WriteIfChanged(VectorField::I, shown.i, components.i);
    WriteIfChanged(VectorField::J, shown.j, components.j);
    WriteIfChanged(VectorField::K, shown.k, components.k);
}

} // namespace cli
