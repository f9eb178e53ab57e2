/*
 * Runs the milling cutting-conditions routines against a CutsView. Each step reads its inputs as
 * field texts and handles non-positive ones through a few helpers. It then calls the formulas
 * under FaultChecked and writes each result back as fixed-decimal text. The public Calc methods
 * only wrap the matching Steps method in common::Guarded, so a fault escaping the arithmetic
 * becomes the returned outcome. AllSteps derives spindle speed, cutting speed, feed rate and feed
 * per tooth from the parameter panel, then runs the removal-rate, chip-thickness, force and power
 * steps in that order. Later steps read earlier results back from their rounded texts, so each
 * step must write its result before the next one runs.
 */
#include "cutting/core/CutsCalculations.h"

#include "common/FaultChecked.h"
#include "common/FloatFaults.h"
#include "common/NumberText.h"
#include "cutting/core/CuttingFormulas.h"

namespace cutting {
namespace {

using common::FaultChecked;

// Every box raised through Warn or WarnTwice carries this caption; only the force step's zero-feed
// box uses kForceCaption.
const std::string kWarningCaption = "Предупреждение...";
const std::string kForceCaption = "Предупреждение..(Расчет Pz).";

// ForceSteps and PowerSteps append their own endings to some of these texts.
const std::string kBadDiameter = "Ошибка задания 'диаметра инструмента' - D";
const std::string kBadTeeth = "Ошибка задания 'Числа зубьев' - z";
const std::string kBadFeedPerTooth = "Ошибка задания 'Подача на зуб' - fz";
const std::string kBadDepth = "Ошибка задания 'Глубина реза' - ae";
const std::string kNoSpindleSpeed = "Расчет подачи на зуб \n n=0. \n Расчет прерван.";

// Zero, negatives and NaN all fail this test, so every "<=0" check below also refuses a NaN.
bool IsPositive(double value) {
    return value > 0.0;
}

std::string Fixed(double value, int decimals) {
    return common::FormatFixed(value, decimals);
}

} // namespace

// The sign is not checked here; each caller compares the value with zero itself.
double CutsCalculations::ReadReal(Field field) const {
    // Typed values are read with a decimal comma as with a point; a number
    // beyond the double range ends the routine as it does in the main window.
    return common::RequireReadable(
        common::ReadFloat(view_.FieldText(field), common::kPointOrCommaMark));
}

// The replacement text is written before focusing, so the text the user sees selected is the
// corrected one.
void CutsCalculations::Reject(Field field, const std::string& text) {
    view_.SetFieldText(field, text);
    view_.FocusAndSelectAll(field);
}

void CutsCalculations::Warn(const std::string& text) {
    view_.ShowWarningBox(kWarningCaption, text);
}

// CutsTexts::Messages counts such a balloon-and-box pair of one text as a single message.
void CutsCalculations::WarnTwice(const std::string& text) {
    view_.ShowNotice(text);
    Warn(text);
}

// BaseD must be selected before BaseB and BaseT are set, because they are halved from its text:
// with "30" both start at 15.
void CutsCalculations::InitialiseFields() {
    view_.SelectItem(Field::BaseD, 14); // "30"
    view_.SelectItem(Field::BaseZ, 1);  // "3"
    // Width and depth of cut start at half the diameter.
    view_.SetFieldText(Field::BaseB, common::FormatGeneral(ReadReal(Field::BaseD) * 0.5));
    view_.SetFieldText(Field::BaseT, common::FormatGeneral(ReadReal(Field::BaseD) * 0.5));
    // BaseVc and Basefz have no item list, so they get plain texts rather than going through
    // SelectItem.
    view_.SetFieldText(Field::BaseVc, "560.");
    view_.SetFieldText(Field::Basefz, "0.3");
    view_.SelectItem(Field::ComboBoxStkpd, 0); // "0.70"
}

// A bad diameter stops the step, but a bad spindle speed only becomes 0 with a balloon, so the
// cutting speed then comes out as 0.
common::Outcome CutsCalculations::SpeedSteps() {
    const double d = ReadReal(Field::BaseD);
    if (!IsPositive(d)) {
        Reject(Field::BaseD, Fixed(0.0, 2));
        WarnTwice(kBadDiameter);
        return common::Outcome::Stopped();
    }
    const double n = ReadOrZero(Field::EditStn, 3, "Ошибка задания оборотов шпинделя...<=0");
    const double vc = FaultChecked(CuttingSpeed, d, n);
    view_.SetFieldText(Field::EditStVc, Fixed(vc, 3));
    view_.FocusAndSelectAll(Field::EditStVc);
    return common::Outcome::Done();
}

// A bad feed rate is rewritten as 0 with no message and the step goes on, giving a feed per tooth
// of 0; a bad tooth count or spindle speed stops it.
common::Outcome CutsCalculations::FeedPerToothSteps() {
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
        return common::Outcome::Stopped();
    // The spindle speed is checked after the teeth, so when both are bad only the tooth count is
    // reported.
    const double n = ReadReal(Field::EditStn);
    if (!IsPositive(n)) {
        Reject(Field::EditStn, Fixed(0.0, 3));
        Warn(kNoSpindleSpeed);
        return common::Outcome::Stopped();
    }
    const double fz = FaultChecked(FeedPerTooth, vf, *z, n);
    view_.SetFieldText(Field::EditStfz, Fixed(fz, 5));
    view_.FocusAndSelectAll(Field::EditStfz);
    return common::Outcome::Done();
}

// Each failing input becomes 0 with its own balloon, making the rate 0; with ap 15, ae 15 and vf
// 5347.61 the rate is 225·5347.61·0.001 ≈ 1203.21 cm³/min.
common::Outcome CutsCalculations::RemovalRateSteps() {
    // Never stops, so the chain always goes on to the chip thickness.
    const double ap = ReadOrZero(Field::BaseB, 3, "Ошибка задания ширины реза...<=0");
    const double ae = ReadOrZero(Field::BaseT, 3, "Ошибка задания глубины реза...<=0");
    const double vf = ReadOrZero(Field::EditStVf, 3, "Ошибка задания подачи реза...<=0");
    const double q = FaultChecked(RemovalRate, ap, ae, vf);
    view_.SetFieldText(Field::EditStQ, Fixed(q, 5));
    return common::Outcome::Done();
}

// A bad diameter or depth stops with a box, while a bad feed per tooth becomes 0 with a box and
// the step goes on. For fz 0.3, ae 15 and D 30, hm = 0.3·√0.5 ≈ 0.21213203, shown with the caret
// at the start rather than selected.
common::Outcome CutsCalculations::ChipThicknessSteps() {
    const auto d = ReadOrStop(Field::BaseD, 3, kBadDiameter);
    if (!d)
        return common::Outcome::Stopped();
    const auto ae = ReadOrStop(Field::BaseT, 3, kBadDepth);
    if (!ae)
        return common::Outcome::Stopped();
    double fz = ReadReal(Field::EditStfz);
    if (!IsPositive(fz)) {
        fz = 0.0;
        Reject(Field::EditStfz, Fixed(fz, 5));
        Warn(kBadFeedPerTooth);
    }
    const double hm = FaultChecked(MeanChipThickness, *d, *ae, fz);
    view_.SetFieldText(Field::EditSthm2, Fixed(hm, 8));
    view_.FocusAtStart(Field::EditSthm2);
    return common::Outcome::Done();
}

common::Outcome CutsCalculations::ForceSteps() {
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
        // The depth is taken from d after d's own substitution, so with both bad it becomes
        // 30·0.25 = 7.5.
        ae = FaultChecked([&] { return d * 0.25; });
        Reject(Field::BaseT, Fixed(ae, 3));
        WarnTwice(kBadDepth + " -> исправлено....");
    }
    // The feed comes from the panel's Basefz, not EditStfz; a bad one is only focused, its text
    // left as typed.
    const double fz = ReadReal(Field::Basefz);
    if (!IsPositive(fz)) {
        view_.FocusAndSelectAll(Field::Basefz);
        WarnTwice(kBadFeedPerTooth + "....");
        return common::Outcome::Stopped();
    }
    const double n = ReadReal(Field::EditStn);
    if (!IsPositive(n)) {
        Reject(Field::EditStn, Fixed(0.0, 3));
        WarnTwice("Ошибка задания n<=0 (Расчет Pz)....");
        return common::Outcome::Stopped();
    }
    // A feed above zero but at most 0.0001, such as 0.00005, passes the check above and is stopped
    // here under the force caption.
    if (!(fz > 0.0001)) {
        const std::string message = "Ошибка вычисления-> Sz=fz=0.";
        view_.ShowNotice(message);
        view_.ShowWarningBox(kForceCaption, message);
        return common::Outcome::Stopped();
    }
    // Index 0 picks the first coefficient set; any other index, including -1 for no selection,
    // picks the second.
    const ForceCoefficients& k = view_.ForceSetIndex() == 0 ? kForceSet1 : kForceSet2;
    const double p = FaultChecked(CuttingForce, k, ae, fz, d, n);
    view_.SetFieldText(Field::EditStP, Fixed(p, 2));
    return common::Outcome::Done();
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
    view_.ShowNotice(message);
    return 0.0;
}

std::optional<int> CutsCalculations::ReadTeethOrStop() {
    // The integer rule cuts 2.5 to 2 and 100000000000 to the int range; a
    // count it would cut, one that reads otherwise as a real, is refused.
    const std::string text = view_.FieldText(Field::BaseZ);
    const int z = common::ReadInt(text);
    // "0" or "-3" fail on the sign, while a whole count such as "4" reads the same both ways and
    // is kept.
    if (z > 0 && z == common::ReadFloat(text, common::kPointOrCommaMark))
        return z;
    Reject(Field::BaseZ, "0");
    Warn(kBadTeeth);
    return std::nullopt;
}

// Every failing input gets its own balloon before any result is written, and the efficiency is
// read without a check. With P 1000 and Vc 560, way 2 gives 1000·560/61200 ≈ 9.15051 kW.
common::Outcome CutsCalculations::PowerSteps() {
    // Only the results that depend on a failed input come out as 0.
    const double d = ReadOrZero(Field::BaseD, 3, kBadDiameter);
    const double ap = ReadOrZero(Field::BaseB, 5, "Ошибка задания 'Ширины реза' - ap     ");
    const double ae = ReadOrZero(Field::BaseT, 5, kBadDepth + "<=0.   ");
    const double vc = ReadOrZero(Field::BaseVc, 5, "Ошибка задания 'Скорость реза' - Vc<=0.    ");
    const double n = ReadOrZero(Field::EditStn, 3, "Число оборотов шпинделя - n<=0.    ");
    const double vf = ReadOrZero(Field::EditStVf, 5, "Подача резания - vf<=0.    ");
    const double p = ReadOrZero(Field::EditStP, 5, "Сила резания - P <=0.    ");
    const double efficiency = ReadReal(Field::ComboBoxStkpd);

    const double n1 = FaultChecked(PowerByRemoval, ap, ae, vf, p, efficiency);
    view_.SetFieldText(Field::EditStPn1, Fixed(n1, 5));
    const double n2 = FaultChecked(PowerBySpeed, p, vc);
    view_.SetFieldText(Field::EditStPn2, Fixed(n2, 5));
    // The torque is worked out before way 3 because PowerByTorque takes the torque, not the
    // diameter.
    const double torque = FaultChecked(Torque, p, d);
    view_.SetFieldText(Field::EditStM, Fixed(torque, 5));
    const double n3 = FaultChecked(PowerByTorque, torque, n);
    view_.SetFieldText(Field::EditStPn3, Fixed(n3, 5));
    return common::Outcome::Done();
}

// The four panel inputs are checked in order, and the first failing one ends the routine before
// anything is written. The panel's Vc only derives n; EditStVc then shows the speed recomputed
// from n, equal up to rounding. With Vc 560, D 30, z 3 and fz 0.3, n ≈ 5941.785, vf ≈ 5347.61 and
// fz comes back as 0.3.
common::Outcome CutsCalculations::AllSteps() {
    const auto d = ReadOrStop(Field::BaseD, 3, kBadDiameter);
    if (!d)
        return common::Outcome::Stopped();
    const auto z = ReadTeethOrStop();
    if (!z)
        return common::Outcome::Stopped();
    const auto vcPanel = ReadOrStop(Field::BaseVc, 3, "Ошибка задания 'Скорости резания' - vc");
    if (!vcPanel)
        return common::Outcome::Stopped();
    const auto fzPanel = ReadOrStop(Field::Basefz, 5, kBadFeedPerTooth);
    if (!fzPanel)
        return common::Outcome::Stopped();

    // Full precision from here to the feed per tooth; the chained steps then
    // read the rounded texts.
    const double n = FaultChecked(SpindleSpeed, *vcPanel, *d);
    view_.SetFieldText(Field::EditStn, Fixed(n, 3));
    const double vc = FaultChecked(CuttingSpeed, *d, n);
    view_.SetFieldText(Field::EditStVc, Fixed(vc, 3));
    const double vf = FaultChecked(FeedRate, *fzPanel, *z, n);
    view_.SetFieldText(Field::EditStVf, Fixed(vf, 2));
    if (!IsPositive(n)) { // the quotient fell below the double range
        Warn(kNoSpindleSpeed);
        return common::Outcome::Stopped();
    }
    const double fz = FaultChecked(FeedPerTooth, vf, *z, n);
    // The chip-thickness step reads this rounded text, the force step reads EditStn and the power
    // step reads the EditStP the force step writes, so the chained steps must keep their order.
    view_.SetFieldText(Field::EditStfz, Fixed(fz, 5));

    // The removal rate never stops; the chain ends at the first step that does.
    for (common::Outcome (CutsCalculations::*step)() :
         {&CutsCalculations::RemovalRateSteps, &CutsCalculations::ChipThicknessSteps,
          &CutsCalculations::ForceSteps, &CutsCalculations::PowerSteps})
        if (common::Outcome outcome = (this->*step)(); !outcome.IsDone())
            return outcome;
    return common::Outcome::Done();
}

// Texts written by the steps before a fault stay in place when Guarded ends the routine.
common::Outcome CutsCalculations::CalcSpeed() {
    return common::Guarded([this] { return SpeedSteps(); });
}
common::Outcome CutsCalculations::CalcFeedPerTooth() {
    return common::Guarded([this] { return FeedPerToothSteps(); });
}
common::Outcome CutsCalculations::CalcRemovalRate() {
    return common::Guarded([this] { return RemovalRateSteps(); });
}
common::Outcome CutsCalculations::CalcChipThickness() {
    return common::Guarded([this] { return ChipThicknessSteps(); });
}
common::Outcome CutsCalculations::CalcForce() {
    return common::Guarded([this] { return ForceSteps(); });
}
common::Outcome CutsCalculations::CalcPower() {
    return common::Guarded([this] { return PowerSteps(); });
}
common::Outcome CutsCalculations::CalcAll() {
    return common::Guarded([this] { return AllSteps(); });
}

// The text is copied as it stands, without being read as a number; the next CalcAll derives n from
// it.
void CutsCalculations::Image9Click() {
    view_.SetFieldText(Field::BaseVc, view_.FieldText(Field::EditStVc));
}

// The force step reads Basefz, so this copy changes the force on its next run.
void CutsCalculations::Image10Click() {
    view_.SetFieldText(Field::Basefz, view_.FieldText(Field::EditStfz));
}

} // namespace cutting
