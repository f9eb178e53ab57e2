/*
 * Computes cutting conditions from the texts of a window's fields: spindle speed, cutting speed,
 * feeds, removal rate, chip thickness, force and power. Each Calc routine reads its inputs through
 * ReadReal or ReadInt and checks that each one is positive. A bad input is either rejected, with a
 * replacement text, the focus and a warning, or replaced by 0 or a typical value before the
 * routine goes on. Each formula is evaluated through Compute and its result written as fixed text.
 * CalcAll works out the speed and feed chain in full precision, then runs the later steps, each
 * reading the rounded texts written before it.
 */
#include "cutting/CutsCalculations.h"

#include "common/FloatFaults.h"
#include "common/NumberText.h"

#include <cmath>

namespace cutting {
namespace {

// The window's own value of π; results must match the figures the
// technologists are used to, so it is not the full-precision constant.
constexpr double kPi = 3.1415926;
// Twice kPi, written out so the power figures use the same shortened value.
constexpr double kTwoPi = 6.2831852;

const std::string kWarningCaption = "Предупреждение...";
const std::string kForceCaption = "Предупреждение..(Расчет Pz).";

const std::string kBadDiameter = "Ошибка задания 'диаметра инструмента' - D";
const std::string kBadTeeth = "Ошибка задания 'Числа зубьев' - z";
const std::string kBadFeedPerTooth = "Ошибка задания 'Подача на зуб' - fz";
const std::string kBadDepth = "Ошибка задания 'Глубина реза' - ae";
const std::string kNoSpindleSpeed = "Расчет подачи на зуб \n n=0. \n Расчет прерван.";

// Coefficient and exponents of the force formula c·ae^depth·fz^feed·d^diameter / n^speed used in
// CalcForce; ForceSetIndex picks the set.
struct ForceCoefficients {
    double c, depth, feed, diameter, speed;
};
constexpr ForceCoefficients kForceSet1{246.0, 0.846, 0.546, 0.168, 0.118};
constexpr ForceCoefficients kForceSet2{224.0, 0.506, 0.344, 0.123, 0.112};

// NaN and zero fail; infinity passes, and Compute then throws on the non-finite result.
bool IsPositive(double value) {
    return value > 0.0;
}

// Evaluates one formula and turns an arithmetic fault, or a result beyond the
// double range (an input that read as infinity), into a FloatError.
template <typename Formula> double Compute(Formula formula) {
    // Opened before the formula runs, so flags left by earlier arithmetic are cleared and only
    // this formula's faults are reported.
    const common::FloatFaultScope faults;
    // GCC keeps no order between arithmetic and the calls that read the flags:
    // without volatile, MinGW-w64's GCC divides after the flags are read.
    const volatile double value = formula();
    faults.Check();
    common::RequireFinite(value);
    return value;
}

std::string Fixed(double value, int decimals) {
    return common::FormatFixed(value, decimals);
}

} // namespace

// Maps each Field to its widget's name; a value outside the enumeration gives an empty string.
const char* FieldName(Field field) {
    switch (field) {
    case Field::BaseD:
        return "BaseD";
    case Field::BaseZ:
        return "BaseZ";
    case Field::BaseB:
        return "BaseB";
    case Field::BaseT:
        return "BaseT";
    case Field::BaseVc:
        return "BaseVc";
    case Field::Basefz:
        return "Basefz";
    case Field::ComboBoxStkpd:
        return "ComboBoxStkpd";
    case Field::EditStn:
        return "EditStn";
    case Field::EditStVc:
        return "EditStVc";
    case Field::EditStVf:
        return "EditStVf";
    case Field::EditStfz:
        return "EditStfz";
    case Field::EditStQ:
        return "EditStQ";
    case Field::EditSthm2:
        return "EditSthm2";
    case Field::EditStP:
        return "EditStP";
    case Field::EditStPn1:
        return "EditStPn1";
    case Field::EditStM:
        return "EditStM";
    case Field::EditStPn2:
        return "EditStPn2";
    case Field::EditStPn3:
        return "EditStPn3";
    }
    return "";
}

// Only a point counts as the decimal mark; an empty or non-numeric text reads as 0, which every
// check below treats as invalid.
double CutsCalculations::ReadReal(Field field) const {
    return common::ReadFloat(FieldText(field));
}

// Writes the replacement value, then focuses and selects the whole field so the user's next typing
// replaces it.
void CutsCalculations::Reject(Field field, const std::string& text) {
    SetFieldText(field, text);
    FocusAndSelectAll(field);
}

void CutsCalculations::Warn(const std::string& text) {
    ShowWarningBox(kWarningCaption, text);
}

// Shows the same text in the passing balloon and then in the warning box.
void CutsCalculations::WarnTwice(const std::string& text) {
    ShowInfoBalloon(text);
    Warn(text);
}

// Width and depth are derived from the diameter, so the diameter item must be selected first; with
// "30" both read 15 and FormatGeneral writes "15".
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

// Cutting speed vc = π·D·n/1000; D 30 and n 1000 give 94.247778, written as "94.248". A bad
// spindle speed does not stop it: n becomes 0, and so does vc.
int CutsCalculations::CalcSpeed() {
    const double d = ReadReal(Field::BaseD);
    if (!IsPositive(d)) {
        Reject(Field::BaseD, Fixed(0.0, 2));
        WarnTwice(kBadDiameter);
        return kStopped;
    }
    const double n = ReadOrZero(Field::EditStn, 3, "Ошибка задания оборотов шпинделя...<=0");
    const double vc = Compute([&] { return d * kPi * n * 0.001; });
    SetFieldText(Field::EditStVc, Fixed(vc, 3));
    FocusAndSelectAll(Field::EditStVc);
    return kDone;
}

// Feed per tooth fz = vf/(z·n). A non-positive feed vf is replaced by 0 without a warning and the
// routine goes on; a bad tooth count or spindle speed stops it with a warning box.
int CutsCalculations::CalcFeedPerTooth() {
    double vf = ReadReal(Field::EditStVf);
    if (!IsPositive(vf)) {
        vf = 0.0;
        Reject(Field::EditStVf, Fixed(vf, 3));
    }
    // The panel's feed per tooth is only checked here; the result does not use it.
    if (!IsPositive(ReadReal(Field::Basefz)))
        Reject(Field::Basefz, Fixed(0.0, 5));
    const int z = common::ReadInt(FieldText(Field::BaseZ));
    if (z <= 0) {
        Reject(Field::BaseZ, "0");
        Warn(kBadTeeth);
        return kStopped;
    }
    const double n = ReadReal(Field::EditStn);
    if (!IsPositive(n)) {
        Reject(Field::EditStn, Fixed(0.0, 3));
        Warn(kNoSpindleSpeed);
        return kStopped;
    }
    const double fz = Compute([&] { return vf / (z * n); });
    SetFieldText(Field::EditStfz, Fixed(fz, 5));
    FocusAndSelectAll(Field::EditStfz);
    return kDone;
}

// Removal rate Q = ae·ap·vf/1000; 15, 15 and 5347.61 give 1203.21225. A bad input turns into 0
// with a balloon, and Q then comes out as 0.
int CutsCalculations::CalcRemovalRate() {
    // Never stops, so the chain always goes on to the chip thickness.
    const double ap = ReadOrZero(Field::BaseB, 3, "Ошибка задания ширины реза...<=0");
    const double ae = ReadOrZero(Field::BaseT, 3, "Ошибка задания глубины реза...<=0");
    const double vf = ReadOrZero(Field::EditStVf, 3, "Ошибка задания подачи реза...<=0");
    const double q = Compute([&] { return ae * ap * vf * 0.001; }); // mm³/min to cm³/min
    SetFieldText(Field::EditStQ, Fixed(q, 5));
    return kDone;
}

// Average chip thickness hm = fz·√(ae/D): 0.3·√(15/30) gives 0.21213203. A bad diameter or depth
// stops it; a bad fz is set to 0 with a warning, so hm comes out as 0.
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
    const double hm = Compute([&] { return fz * std::sqrt(*ae / *d); });
    SetFieldText(Field::EditSthm2, Fixed(hm, 8));
    FocusAtStart(Field::EditSthm2);
    return kDone;
}

// Cutting force from the chosen coefficient set. The 0.0001 floor on fz is checked after the
// positive test, so a small positive fz still stops, with its own caption in the box.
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
        ShowInfoBalloon(message);
        ShowWarningBox(kForceCaption, message);
        return kStopped;
    }
    const ForceCoefficients& k = ForceSetIndex() == 0 ? kForceSet1 : kForceSet2;
    const double p = Compute([&] {
        return k.c * std::pow(ae, k.depth) * std::pow(fz, k.feed) * std::pow(d, k.diameter) /
               std::pow(n, k.speed);
    });
    SetFieldText(Field::EditStP, Fixed(p, 2));
    return kDone;
}

// Gives the value when positive; otherwise writes 0 with the given decimals, warns in the box and
// gives empty, which every caller takes as a stop.
std::optional<double> CutsCalculations::ReadOrStop(Field field, int decimals,
                                                   const std::string& message) {
    const double value = ReadReal(field);
    if (IsPositive(value))
        return value;
    Reject(field, Fixed(0.0, decimals));
    Warn(message);
    return std::nullopt;
}

// Like ReadOrStop, but the routine goes on: the field gets 0, a balloon names the problem, and 0
// flows into the formulas.
double CutsCalculations::ReadOrZero(Field field, int decimals, const std::string& message) {
    const double value = ReadReal(field);
    if (IsPositive(value))
        return value;
    Reject(field, Fixed(0.0, decimals));
    ShowInfoBalloon(message);
    return 0.0;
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
    // The efficiency is not checked: a 0 here makes the first formula divide by zero, and Compute
    // throws a FloatError.
    const double efficiency = ReadReal(Field::ComboBoxStkpd);

    const double n1 = Compute([&] { return ae * ap * vf * p / (60000000.0 * efficiency); });
    SetFieldText(Field::EditStPn1, Fixed(n1, 5));
    const double n2 = Compute([&] { return p * vc * (1.0 / 61200.0); });
    SetFieldText(Field::EditStPn2, Fixed(n2, 5));
    // Torque from force and diameter; the next formula uses this unrounded value, not the text
    // just written.
    const double torque = Compute([&] { return p * d * 0.005; });
    SetFieldText(Field::EditStM, Fixed(torque, 5));
    const double work = Compute([&] { return torque * kTwoPi * n / 60.0; });
    const double n3 = Compute([&] { return 0.001 * work; });
    SetFieldText(Field::EditStPn3, Fixed(n3, 5));
    return kDone;
}

// Runs the whole chain from the panel. A bad diameter, tooth count, cutting speed or panel feed
// per tooth ends it with a warning before any result is written.
void CutsCalculations::CalcAll() {
    const auto d = ReadOrStop(Field::BaseD, 3, kBadDiameter);
    if (!d)
        return;
    const int z = common::ReadInt(FieldText(Field::BaseZ));
    if (z <= 0) {
        Reject(Field::BaseZ, "0");
        Warn(kBadTeeth);
        return;
    }
    const auto vcPanel = ReadOrStop(Field::BaseVc, 3, "Ошибка задания 'Скорости резания' - vc");
    if (!vcPanel)
        return;
    const auto fzPanel = ReadOrStop(Field::Basefz, 5, kBadFeedPerTooth);
    if (!fzPanel)
        return;

    // Full precision from here to the feed per tooth; the chained steps then
    // read the rounded texts.
    const double n = Compute([&] { return (*vcPanel * 1000.0) / (*d * kPi); });
    // n = 1000·vc/(π·D): 560 and 30 give about 5941.785. vc is then recomputed from that n, and vf
    // = fz·z·n, 0.3·3·n, is about 5347.61.
    SetFieldText(Field::EditStn, Fixed(n, 3));
    const double vc = Compute([&] { return *d * kPi * n * 0.001; });
    SetFieldText(Field::EditStVc, Fixed(vc, 3));
    const double vf = Compute([&] { return *fzPanel * z * n; });
    SetFieldText(Field::EditStVf, Fixed(vf, 2));
    if (!IsPositive(n)) { // the quotient fell below the double range
        Warn(kNoSpindleSpeed);
        return;
    }
    const double fz = Compute([&] { return vf / (z * n); });
    SetFieldText(Field::EditStfz, Fixed(fz, 5));

    // Each step's return is compared below zero, so the chain ends at the first step that returns
    // a negative value; CalcRemovalRate and CalcPower always return kDone.
    if (CalcRemovalRate() < 0 || CalcChipThickness() < 0 || CalcForce() < 0)
        return;
    CalcPower();
}

// Copies the computed cutting speed text into the panel's speed field, so the next CalcAll starts
// from it.
void CutsCalculations::Image9Click() {
    SetFieldText(Field::BaseVc, FieldText(Field::EditStVc));
}

// The same for the feed per tooth.
void CutsCalculations::Image10Click() {
    SetFieldText(Field::Basefz, FieldText(Field::EditStfz));
}

} // namespace cutting
