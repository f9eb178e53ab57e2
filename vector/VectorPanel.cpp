#include "vector/VectorPanel.h"

#include "common/FloatFaults.h"
#include "common/NumberText.h"
#include "vector/FreeTextLine.h"
#include "vector/Sphere.h"
#include "vector/Tolerance.h"

namespace vector {
namespace {

constexpr int kAngleDecimals = 4;
constexpr int kComponentDecimals = 6;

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

} // namespace

double VectorPanel::ReadField(VectorField field) {
    SetFieldText(field, CommaToPoint(FieldText(field)));
    return common::ReadFloat(common::ClipNumberText(FieldText(field)));
}

void VectorPanel::WriteField(VectorField field, double value) {
    SetFieldText(field, common::FormatFixed(value, DecimalsOf(field)));
}

void VectorPanel::btCalcSfClick() {
    Angles angles;
    Components components;
    if (SelectedTab() == 0) {
        angles.theta = ReadField(VectorField::Theta);
        angles.phi = ReadField(VectorField::Phi);
        angles.r = ReadField(VectorField::R);
        WriteField(VectorField::Theta, angles.theta);
        WriteField(VectorField::Phi, angles.phi);
        WriteField(VectorField::R, angles.r);
        // 180 is the top of Theta's range, a direction along -k, not a full period.
        if (angles.theta != 180)
            angles.theta = WrapAngle(angles.theta, 180);
        angles.phi = WrapAngle(angles.phi, 360);
        SphereConvert(Direction::AnglesToVector, angles, components);
    } else {
        components.i = ReadField(VectorField::I);
        components.j = ReadField(VectorField::J);
        components.k = ReadField(VectorField::K);
        const common::FloatFaultScope faults;
        components = Normalized(components);
        faults.Check();
        WriteField(VectorField::I, components.i);
        WriteField(VectorField::J, components.j);
        WriteField(VectorField::K, components.k);
        SphereConvert(Direction::VectorToAngles, angles, components);
    }
    WriteField(VectorField::Theta, angles.theta);
    WriteField(VectorField::Phi, angles.phi);
    WriteField(VectorField::R, angles.r);
    WriteField(VectorField::I, components.i);
    WriteField(VectorField::J, components.j);
    WriteField(VectorField::K, components.k);
}

void VectorPanel::dxEdChange() {
    const auto [x1, x2, x3] = ReadLineValues(common::ClipNumberText(LineText())).values;
    if (SelectedTab() == 0) {
        WriteField(VectorField::Theta, x1);
        WriteField(VectorField::Phi, x2);
        WriteField(VectorField::R, x3);
    } else {
        const common::FloatFaultScope faults;
        const Components unit = Normalized(Components{x1, x2, x3});
        faults.Check();
        WriteField(VectorField::I, unit.i);
        WriteField(VectorField::J, unit.j);
        WriteField(VectorField::K, unit.k);
    }
    btCalcSfClick();
}

void VectorPanel::btEditTransClick() {
    const std::string line =
        SelectedTab() == 0 ? FieldText(VectorField::Theta) + ' ' + FieldText(VectorField::Phi) + ' '
                           : FieldText(VectorField::I) + ' ' + FieldText(VectorField::J) + ' ' +
                                 FieldText(VectorField::K);
    if (line != LineText())
        SetLineText(line);
}

void VectorPanel::BitBtn1Click() {
    ShowNotice(AngleNamingNote());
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

} // namespace vector
