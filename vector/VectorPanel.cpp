/*
 * Implements the panel's handlers over the view: each reads three field texts, or three numbers
 * from the free-text line, converts between angles and unit vector with the sphere routines, and
 * writes all six fields back as fixed-point text. Calculate is the shared step, and dxEdChange
 * runs ReadLine before it so the line's numbers are already in the fields when Calculate reads
 * them. A fault escapes as an exception that common::Guarded turns into an Outcome, so fields
 * written before it keep their new text.
 */
#include "vector/VectorPanel.h"

#include "common/FloatFaults.h"
#include "common/NumberText.h"
#include "vector/FreeTextLine.h"
#include "vector/Sphere.h"
#include "vector/Tolerance.h"

#include <array>

namespace direction {
namespace {

constexpr int kAngleDecimals = 4;
constexpr int kComponentDecimals = 6;

// R takes the angle precision: four decimals for Theta, Phi and R, six for I, J and K.
int DecimalsOf(VectorField field) {
    switch (field) {
    case VectorField::Theta:
    case VectorField::Phi:
    case VectorField::R:
        return kAngleDecimals;
    default:
        return kComponentDecimals;
    }
}

// The field rule: commas read as points, the text by its first characters
// only, atof's prefix; a number beyond the double range ends the handler.
double ReadFieldText(const std::string& text) {
    return common::RequireReadable(common::ReadFloat(common::ClipNumberText(CommaToPoint(text))));
}

} // namespace

std::array<double, 3> VectorPanel::ReadFields(const std::array<VectorField, 3>& fields) {
    // All three read before any is rewritten, so an unreadable one leaves every field as typed.
    std::array<double, 3> values{};
    for (std::size_t n = 0; n < fields.size(); ++n)
        values[n] = ReadFieldText(view_.FieldText(fields[n]));
    // Only the commas change here; any characters past the readable prefix stay in the field as
    // typed.
    for (const VectorField field : fields)
        view_.SetFieldText(field, CommaToPoint(view_.FieldText(field)));
    return values;
}

void VectorPanel::WriteField(VectorField field, double value) {
    view_.SetFieldText(field, common::FormatFixed(value, DecimalsOf(field)));
}

void VectorPanel::Calculate() {
    Angles angles;
    Components components;
    if (view_.SelectedDirection() == Direction::AnglesToVector) {
        const auto [theta, phi, r] =
            ReadFields({VectorField::Theta, VectorField::Phi, VectorField::R});
        angles = Angles{theta, phi, r};
        // The values as read are shown at once in fixed form; the recomputed ones overwrite them
        // below.
        WriteField(VectorField::Theta, angles.theta);
        WriteField(VectorField::Phi, angles.phi);
        WriteField(VectorField::R, angles.r);
        // The typed R plays no part in the conversion. Example: Theta 200, Phi 0 gives the vector
        // (-0.342, 0, -0.940), which reads back as Theta 160, Phi 180 and R about 1.
        angles = ReducedAngles(angles);
        SphereConvert(Direction::AnglesToVector, angles, components);
    } else {
        const auto [i, j, k] = ReadFields({VectorField::I, VectorField::J, VectorField::K});
        // Example: (3, 0, 4) becomes (0.6, 0, 0.8), and a vector within the tolerance of zero
        // becomes (0, 0, 1).
        components = CheckedNormalized(Components{i, j, k});
        WriteField(VectorField::I, components.i);
        WriteField(VectorField::J, components.j);
        WriteField(VectorField::K, components.k);
        // The components are already unit length here, so the conversion only fills in the angles.
        SphereConvert(Direction::VectorToAngles, angles, components);
    }
    // All six are rewritten so that every field shows the converted result at its own precision.
    WriteField(VectorField::Theta, angles.theta);
    WriteField(VectorField::Phi, angles.phi);
    WriteField(VectorField::R, angles.r);
    WriteField(VectorField::I, components.i);
    WriteField(VectorField::J, components.j);
    WriteField(VectorField::K, components.k);
}

common::Outcome VectorPanel::btCalcSfClick() {
    return common::Guarded([this] {
        Calculate();
        return common::Outcome::Done();
    });
}

common::Outcome VectorPanel::dxEdChange() {
    return common::Guarded([this] {
        // ReadLine runs first, so Calculate reads the numbers from the line.
        ReadLine();
        Calculate();
        return common::Outcome::Done();
    });
}

void VectorPanel::ReadLine() {
    const auto [x1, x2, x3] = ReadLineValues(view_.LineText()).values;
    if (view_.SelectedDirection() == Direction::AnglesToVector) {
        WriteField(VectorField::Theta, x1);
        WriteField(VectorField::Phi, x2);
        WriteField(VectorField::R, x3);
    } else {
        // In the vector tab the numbers are normalized before they are shown, so Calculate starts
        // from a unit vector.
        const Components unit = CheckedNormalized(Components{x1, x2, x3});
        WriteField(VectorField::I, unit.i);
        WriteField(VectorField::J, unit.j);
        WriteField(VectorField::K, unit.k);
    }
}

void VectorPanel::btEditTransClick() {
    // The angle tab copies only Theta and Phi, with a trailing space; the vector tab copies i, j
    // and k.
    const std::string line =
        view_.SelectedDirection() == Direction::AnglesToVector
            ? view_.FieldText(VectorField::Theta) + ' ' + view_.FieldText(VectorField::Phi) + ' '
            : view_.FieldText(VectorField::I) + ' ' + view_.FieldText(VectorField::J) + ' ' +
                  view_.FieldText(VectorField::K);
    // The line is set only when it differs, because setting it runs the change handler again in
    // VectorTexts.
    if (line != view_.LineText())
        view_.SetLineText(line);
}

void VectorPanel::BitBtn1Click() {
    view_.ShowNotice(AngleNamingNote());
}

const std::string& VectorPanel::AngleNamingNote() {
    static const std::string note = "В Unigraphics -не общепринятое- обозначение углов !\n"
                                    "      Угол Phi (UG) -> это угол Theta=0°..+180°\n"
                                    "      Угол Theta (UG) -> это угол Phi=0°..+360°\n"
                                    "\n"
                                    "Проверка ввода:\n"
                                    "      если вектор={i,j,k} - не нормирован->нормируем.\n"
                                    "      koef=1/|{i,j,k}|\n";
    return note;
}

} // namespace direction
