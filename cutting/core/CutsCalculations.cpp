#include "cutting/core/CutsCalculations.h"

#include "common/FloatFaults.h"
#include "common/NumberText.h"
#include "cutting/core/CuttingFormulas.h"

namespace cutting {
namespace {

const std::string kWarningCaption = "Предупреждение...";
const std::string kForceCaption = "Предупреждение..(Расчет Pz).";

const std::string kBadDiameter = "Ошибка задания 'диаметра инструмента' - D";
const std::string kBadTeeth = "Ошибка задания 'Числа зубьев' - z";
const std::string kBadFeedPerTooth = "Ошибка задания 'Подача на зуб' - fz";
const std::string kBadDepth = "Ошибка задания 'Глубина реза' - ae";
const std::string kNoSpindleSpeed = "Расчет подачи на зуб \n n=0. \n Расчет прерван.";

bool IsPositive(double value) {
    return value > 0.0;
}

// Evaluates one formula and turns an arithmetic fault, or a result beyond the
// double range (an input that read as infinity), into a FloatError.
template <typename Formula, typename... Values> double Compute(Formula formula, Values... values) {
    const common::FloatFaultScope faults;
    // GCC keeps no order between arithmetic and the calls that read the flags:
    // without volatile, MinGW-w64's GCC divides after the flags are read.
    const volatile double value = formula(values...);
    faults.Check();
    common::RequireFinite(value);
    return value;
}

std::string Fixed(double value, int decimals) {
    return common::FormatFixed(value, decimals);
}

} // namespace

double CutsCalculations::ReadReal(Field field) const {
    // Typed values are read with a decimal comma as with a point; a number
    // beyond the double range ends the routine as it does in the main window.
    return common::RequireReadable(common::ReadFloat(FieldText(field), common::kPointOrCommaMark));
}

void CutsCalculations::Reject(Field field, const std::string& text) {
    SetFieldText(field, text);
    FocusAndSelectAll(field);
}

void CutsCalculations::Warn(const std::string& text) {
    ShowWarningBox(kWarningCaption, text);
}

void CutsCalculations::WarnTwice(const std::string& text) {
    ShowNotice(text);
    Warn(text);
}

void CutsCalculations::InitialiseFields() {
    SelectItem(Field::BaseD, 14); // "30"
    SelectItem(Field::BaseZ, 1);  // "3"
    // Width and depth of cut start at half the diameter.
    SetFieldText(Field::BaseB, common::FormatGeneral(ReadReal(Field::BaseD) * 0.5));
    SetFieldText(Field::BaseT, common::FormatGeneral(ReadReal(Field::BaseD) * 0.5));
    SetFieldText(Field::BaseVc, "560.");
    SetFieldText(Field::Basefz, "0.3");
    SelectItem(Field::ComboBoxStkpd, 0); // "0.70"
}

int CutsCalculations::CalcSpeed() {
    const double d = ReadReal(Field::BaseD);
    if (!IsPositive(d)) {
        Reject(Field::BaseD, Fixed(0.0, 2));
        WarnTwice(kBadDiameter);
        return kStopped;
    }
    const double n = ReadOrZero(Field::EditStn, 3, "Ошибка задания оборотов шпинделя...<=0");
    const double vc = Compute(CuttingSpeed, d, n);
    SetFieldText(Field::EditStVc, Fixed(vc, 3));
    FocusAndSelectAll(Field::EditStVc);
    return kDone;
}

int CutsCalculations::CalcFeedPerTooth() {
    double vf = ReadReal(Field::EditStVf);
    if (!IsPositive(vf)) {
        vf = 0.0;
        Reject(Field::EditStVf, Fixed(vf, 3));
    }
    // The panel's feed per tooth is only checked here; the result does not use it.
    if (!IsPositive(ReadReal(Field::Basefz)))
        Reject(Field::Basefz, Fixed(0.0, 5));
    const auto z = ReadTeethOrStop();
    if (!z)
        return kStopped;
    const double n = ReadReal(Field::EditStn);
    if (!IsPositive(n)) {
        Reject(Field::EditStn, Fixed(0.0, 3));
        Warn(kNoSpindleSpeed);
        return kStopped;
    }
    const double fz = Compute(FeedPerTooth, vf, *z, n);
    SetFieldText(Field::EditStfz, Fixed(fz, 5));
    FocusAndSelectAll(Field::EditStfz);
    return kDone;
}

int CutsCalculations::CalcRemovalRate() {
    // Never stops, so the chain always goes on to the chip thickness.
    const double ap = ReadOrZero(Field::BaseB, 3, "Ошибка задания ширины реза...<=0");
    const double ae = ReadOrZero(Field::BaseT, 3, "Ошибка задания глубины реза...<=0");
    const double vf = ReadOrZero(Field::EditStVf, 3, "Ошибка задания подачи реза...<=0");
    const double q = Compute(RemovalRate, ap, ae, vf);
    SetFieldText(Field::EditStQ, Fixed(q, 5));
    return kDone;
}

int CutsCalculations::CalcChipThickness() {
    const auto d = ReadOrStop(Field::BaseD, 3, kBadDiameter);
    if (!d)
        return kStopped;
    const auto ae = ReadOrStop(Field::BaseT, 3, kBadDepth);
    if (!ae)
        return kStopped;
    double fz = ReadReal(Field::EditStfz);
    if (!IsPositive(fz)) {
        fz = 0.0;
        Reject(Field::EditStfz, Fixed(fz, 5));
        Warn(kBadFeedPerTooth);
    }
    const double hm = Compute(MeanChipThickness, *d, *ae, fz);
    SetFieldText(Field::EditSthm2, Fixed(hm, 8));
    FocusAtStart(Field::EditSthm2);
    return kDone;
}

int CutsCalculations::CalcForce() {
    // A bad diameter or depth of cut is replaced by a typical one rather than
    // stopping, so the user still gets an estimate.
    double d = ReadReal(Field::BaseD);
    if (!IsPositive(d)) {
        d = 30.0;
        Reject(Field::BaseD, Fixed(d, 3));
        WarnTwice(kBadDiameter + " -> исправлено....");
    }
    double ae = ReadReal(Field::BaseT);
    if (!IsPositive(ae)) {
        ae = Compute([&] { return d * 0.25; });
        Reject(Field::BaseT, Fixed(ae, 3));
        WarnTwice(kBadDepth + " -> исправлено....");
    }
    const double fz = ReadReal(Field::Basefz);
    if (!IsPositive(fz)) {
        FocusAndSelectAll(Field::Basefz);
        WarnTwice(kBadFeedPerTooth + "....");
        return kStopped;
    }
    const double n = ReadReal(Field::EditStn);
    if (!IsPositive(n)) {
        Reject(Field::EditStn, Fixed(0.0, 3));
        WarnTwice("Ошибка задания n<=0 (Расчет Pz)....");
        return kStopped;
    }
    if (!(fz > 0.0001)) {
        const std::string message = "Ошибка вычисления-> Sz=fz=0.";
        ShowNotice(message);
        ShowWarningBox(kForceCaption, message);
        return kStopped;
    }
    const ForceCoefficients& k = ForceSetIndex() == 0 ? kForceSet1 : kForceSet2;
    const double p = Compute(CuttingForce, k, ae, fz, d, n);
    SetFieldText(Field::EditStP, Fixed(p, 2));
    return kDone;
}

std::optional<double> CutsCalculations::ReadOrStop(Field field, int decimals,
                                                   const std::string& message) {
    const double value = ReadReal(field);
    if (IsPositive(value))
        return value;
    Reject(field, Fixed(0.0, decimals));
    Warn(message);
    return std::nullopt;
}

double CutsCalculations::ReadOrZero(Field field, int decimals, const std::string& message) {
    const double value = ReadReal(field);
    if (IsPositive(value))
        return value;
    Reject(field, Fixed(0.0, decimals));
    ShowNotice(message);
    return 0.0;
}

std::optional<int> CutsCalculations::ReadTeethOrStop() {
    // The integer rule cuts 2.5 to 2 and 100000000000 to the int range; a
    // count it would cut, one that reads otherwise as a real, is refused.
    const std::string text = FieldText(Field::BaseZ);
    const int z = common::ReadInt(text);
    if (z > 0 && z == common::ReadFloat(text, common::kPointOrCommaMark))
        return z;
    Reject(Field::BaseZ, "0");
    Warn(kBadTeeth);
    return std::nullopt;
}

int CutsCalculations::CalcPower() {
    // Only the results that depend on a failed input come out as 0.
    const double d = ReadOrZero(Field::BaseD, 3, kBadDiameter);
    const double ap = ReadOrZero(Field::BaseB, 5, "Ошибка задания 'Ширины реза' - ap     ");
    const double ae = ReadOrZero(Field::BaseT, 5, kBadDepth + "<=0.   ");
    const double vc = ReadOrZero(Field::BaseVc, 5, "Ошибка задания 'Скорость реза' - Vc<=0.    ");
    const double n = ReadOrZero(Field::EditStn, 3, "Число оборотов шпинделя - n<=0.    ");
    const double vf = ReadOrZero(Field::EditStVf, 5, "Подача резания - vf<=0.    ");
    const double p = ReadOrZero(Field::EditStP, 5, "Сила резания - P <=0.    ");
    const double efficiency = ReadReal(Field::ComboBoxStkpd);

    const double n1 = Compute(PowerByRemoval, ap, ae, vf, p, efficiency);
    SetFieldText(Field::EditStPn1, Fixed(n1, 5));
    const double n2 = Compute(PowerBySpeed, p, vc);
    SetFieldText(Field::EditStPn2, Fixed(n2, 5));
    const double torque = Compute(Torque, p, d);
    SetFieldText(Field::EditStM, Fixed(torque, 5));
    const double n3 = Compute(PowerByTorque, torque, n);
    SetFieldText(Field::EditStPn3, Fixed(n3, 5));
    return kDone;
}

void CutsCalculations::CalcAll() {
    const auto d = ReadOrStop(Field::BaseD, 3, kBadDiameter);
    if (!d)
        return;
    const auto z = ReadTeethOrStop();
    if (!z)
        return;
    const auto vcPanel = ReadOrStop(Field::BaseVc, 3, "Ошибка задания 'Скорости резания' - vc");
    if (!vcPanel)
        return;
    const auto fzPanel = ReadOrStop(Field::Basefz, 5, kBadFeedPerTooth);
    if (!fzPanel)
        return;

    // Full precision from here to the feed per tooth; the chained steps then
    // read the rounded texts.
    const double n = Compute(SpindleSpeed, *vcPanel, *d);
    SetFieldText(Field::EditStn, Fixed(n, 3));
    const double vc = Compute(CuttingSpeed, *d, n);
    SetFieldText(Field::EditStVc, Fixed(vc, 3));
    const double vf = Compute(FeedRate, *fzPanel, *z, n);
    SetFieldText(Field::EditStVf, Fixed(vf, 2));
    if (!IsPositive(n)) { // the quotient fell below the double range
        Warn(kNoSpindleSpeed);
        return;
    }
    const double fz = Compute(FeedPerTooth, vf, *z, n);
    SetFieldText(Field::EditStfz, Fixed(fz, 5));

    if (CalcRemovalRate() < 0 || CalcChipThickness() < 0 || CalcForce() < 0)
        return;
    CalcPower();
}

void CutsCalculations::Image9Click() {
    SetFieldText(Field::BaseVc, FieldText(Field::EditStVc));
}

void CutsCalculations::Image10Click() {
    SetFieldText(Field::Basefz, FieldText(Field::EditStfz));
}

} // namespace cutting
