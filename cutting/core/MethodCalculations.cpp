/*
 * Runs the turning or drilling calculations against a MethodView and holds nothing but the method
 * and the view. Each Calc routine reads the inputs it needs through ReadPanel and ReadInput, which
 * reject a bad field with the focus and a balloon. It then passes the numbers through FaultChecked
 * formulas and writes each result back as text with that field's decimals. SpecificForce and
 * StopAtZero stop a routine when the chip thickness or a divisor comes out as zero. CalcAll first
 * fills the speed and feed groups from the panel, then runs the removal rate, chip thickness,
 * force and power routines in that order, stopping at the first one that does not finish.
 */
#include "cutting/core/MethodCalculations.h"

#include "common/FaultChecked.h"
#include "common/NumberText.h"
#include "cutting/core/CuttingFormulas.h"
#include "cutting/core/MaterialGroups.h"
#include "cutting/core/TurningDrillingFormulas.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace cutting {
namespace {

using common::FaultChecked;
using common::Guarded;
using common::Outcome;
using F = MethodField;

// Typed values are read as in milling: a decimal comma as a point, and a
// number beyond the double range ends the routine.
double ReadReal(const std::string& text) {
    return common::RequireReadable(common::ReadFloat(text, common::kPointOrCommaMark));
}

// True when a number can be scanned from the very start of the text, with a point or a comma as
// the decimal mark; it is used only for the rake angle, where zero is a valid value.
bool HasNumber(const std::string& text) {
    return common::ScanNumber(text, 0, common::kPointOrCommaMark).has_value();
}

struct StartText {
    MethodField field;
    const char* text;
};

// A typical job of each method.
constexpr StartText kTurningStart[] = {
    {F::Diameter, "50"},     {F::CuttingSpeed, "200"}, {F::FeedPerRevolution, "0.2"},
    {F::Depth, "2"},         {F::EnteringAngle, "95"}, {F::RakeAngle, "0"},
    {F::Efficiency, "0.70"}, {F::Length, "100"},
};
// Drilling has no depth of cut, so this list has no entry for it.
constexpr StartText kDrillingStart[] = {
    {F::Diameter, "10"},      {F::CuttingSpeed, "100"}, {F::FeedPerRevolution, "0.15"},
    {F::EnteringAngle, "59"}, {F::RakeAngle, "0"},      {F::Efficiency, "0.70"},
    {F::Length, "30"},
};

} // namespace

// The view is held by reference and must outlive this object.
MethodCalculations::MethodCalculations(Method method, MethodView& view)
    : method_(method), view_(view) {}

// The assert needs a field the method has; ReadPanel filters by the method's table, so drilling's
// missing Depth never reaches here.
const MethodFieldNames& MethodCalculations::NamesOf(MethodField field) const {
    const MethodFieldNames* names = FindField(method_, field);
    assert(names);
    return *names;
}

void MethodCalculations::InitialiseFields() {
    // Any method other than turning takes the drilling texts.
    for (const StartText& start : method_ == Method::Turning
                                      ? std::span<const StartText>(kTurningStart)
                                      : std::span<const StartText>(kDrillingStart))
        view_.SetFieldText(start.field, start.text);
    // The pointer is dereferenced without a check, so the default group must be in the material
    // list.
    ChooseMaterial(*FindMaterialGroup(kDefaultMaterialGroup));
}

void MethodCalculations::ChooseMaterial(const MaterialGroup& group) {
    view_.SetFieldText(F::Kc1, std::string(group.kc1));
    view_.SetFieldText(F::Mc, std::string(group.mc));
}

void MethodCalculations::Write(MethodField field, double value) {
    // Formats with the field's own decimals, e.g. the feed rate vf with 2 and the fed-back fn with
    // 5.
    view_.SetFieldText(field, common::FormatFixed(value, NamesOf(field).decimals));
}

// Reached only for panel inputs and the n and vf group fields, which all carry a message; result
// fields have an empty one.
void MethodCalculations::Reject(MethodField field) {
    view_.FocusAndSelectAll(field);
    view_.ShowNotice(std::string(NamesOf(field).message));
}

std::optional<double> MethodCalculations::ReadInput(MethodField field) {
    const std::string text = view_.FieldText(field);
    const double value = ReadReal(text);
    // The rake angle may be 0 or negative, but it must be given; the chip
    // thickness is positive only for an angle below 180°.
    const bool positive = value > 0.0;
    bool inRange = true;
    // Below 100 the factor 1 − γ0/100 in kc stays positive; at 100 it would make kc zero.
    if (field == F::RakeAngle)
        inRange = HasNumber(text) && value < 100.0;
    else if (field == F::EnteringAngle)
        inRange = value < 180.0;
    // Positivity is checked before the range, so κr typed as "-5" is rewritten as 0 and rejected,
    // while "200" is rejected with its text kept.
    if (field != F::RakeAngle && !positive) {
        Write(field, 0.0);
        Reject(field);
        return std::nullopt;
    }
    if (!inRange) {
        Reject(field);
        return std::nullopt;
    }
    return value;
}

std::optional<MethodCalculations::Panel>
MethodCalculations::ReadPanel(std::initializer_list<MethodField> fields) {
    Panel panel;
    // Walks the method's table, not the requested list, so fields are read in panel order and the
    // first bad one in that order gets the focus. A field the method lacks (Depth in drilling), or
    // one that is not a panel input, is skipped and stays 0.
    for (const MethodFieldNames& names : FieldsOf(method_)) {
        if (!IsInput(names) || std::find(fields.begin(), fields.end(), names.field) == fields.end())
            continue;
        const auto value = ReadInput(names.field);
        if (!value)
            return std::nullopt;
        // Every input field comes before Length in the enum, so its index fits kPanelFieldCount.
        panel.values[static_cast<std::size_t>(names.field)] = *value;
    }
    return panel;
}

// Names the zero quantity by its output key (n, vf, hex or hm) in the balloon and returns Stopped.
Outcome MethodCalculations::StopAtZero(std::string_view key) {
    view_.ShowNotice("Ошибка вычисления -> " + std::string(key) + "=0. Расчет прерван.");
    return Outcome::Stopped();
}

std::optional<double> MethodCalculations::SpecificForce(const Panel& p) {
    const double h =
        method_ == Method::Turning
            ? FaultChecked(TurningChipThickness, p[F::FeedPerRevolution], p[F::EnteringAngle])
            : FaultChecked(DrillingChipThickness, p[F::FeedPerRevolution], p[F::EnteringAngle]);
    // Even with fn > 0 and 0 < κr < 180 accepted, h can be 0 once the product falls below the
    // double range; the negated test also catches NaN. The outcome is dropped here and the empty
    // result makes the caller return Stopped.
    if (!(h > 0.0)) {
        (void)StopAtZero(NamesOf(F::ChipThickness).key);
        return std::nullopt;
    }
    return FaultChecked(cutting::SpecificCuttingForce, p[F::Kc1], p[F::Mc], h, p[F::RakeAngle]);
}

Outcome MethodCalculations::CalcSpeed() {
    return Guarded([&] {
        const auto read = ReadPanel({F::Diameter});
        if (!read)
            return Outcome::Stopped();
        const Panel& p = *read;
        // The spindle speed is a group field, not a panel input, so ReadPanel would skip it and it
        // is read on its own.
        const auto n = ReadInput(F::SpindleSpeed);
        if (!n)
            return Outcome::Stopped();
        Write(F::SpeedResult, FaultChecked(CuttingSpeed, p[F::Diameter], *n));
        view_.FocusAndSelectAll(F::SpeedResult);
        return Outcome::Done();
    });
}

Outcome MethodCalculations::CalcFeed() {
    return Guarded([&] {
        // Needs nothing from the panel: fn = vf / n from the group's own two fields.
        const auto vf = ReadInput(F::FeedRate);
        if (!vf)
            return Outcome::Stopped();
        const auto n = ReadInput(F::SpindleSpeed);
        if (!n)
            return Outcome::Stopped();
        Write(F::FeedResult, FaultChecked(FeedPerRevolution, *vf, *n));
        view_.FocusAndSelectAll(F::FeedResult);
        return Outcome::Done();
    });
}

Outcome MethodCalculations::CalcRemovalRate() {
    return Guarded([&] {
        // Depth is requested for both methods but read only in turning. With the start texts:
        // turning 200·2·0.2 = 80 cm³/min, drilling 100·10·0.15/4 = 37.5 cm³/min.
        const auto read = ReadPanel({F::Diameter, F::CuttingSpeed, F::FeedPerRevolution, F::Depth});
        if (!read)
            return Outcome::Stopped();
        const Panel& p = *read;
        Write(F::RemovalRate, method_ == Method::Turning
                                  ? FaultChecked(TurningRemovalRate, p[F::CuttingSpeed],
                                                 p[F::Depth], p[F::FeedPerRevolution])
                                  : FaultChecked(DrillingRemovalRate, p[F::CuttingSpeed],
                                                 p[F::Diameter], p[F::FeedPerRevolution]));
        return Outcome::Done();
    });
}

Outcome MethodCalculations::CalcChipThickness() {
    return Guarded([&] {
        const auto read = ReadPanel({F::FeedPerRevolution, F::EnteringAngle});
        if (!read)
            return Outcome::Stopped();
        const Panel& p = *read;
        // With the start texts: turning 0.2·sin 95° ≈ 0.19924 mm, drilling 0.15/2·sin 59° ≈
        // 0.06429 mm.
        Write(F::ChipThickness,
              method_ == Method::Turning
                  ? FaultChecked(TurningChipThickness, p[F::FeedPerRevolution], p[F::EnteringAngle])
                  : FaultChecked(DrillingChipThickness, p[F::FeedPerRevolution],
                                 p[F::EnteringAngle]));
        return Outcome::Done();
    });
}

Outcome MethodCalculations::CalcForce() {
    return Guarded([&] {
        const auto read = ReadPanel({F::Diameter, F::FeedPerRevolution, F::Depth, F::EnteringAngle,
                                     F::RakeAngle, F::Kc1, F::Mc});
        if (!read)
            return Outcome::Stopped();
        const Panel& p = *read;
        const auto kc = SpecificForce(p);
        if (!kc)
            return Outcome::Stopped();
        // kc is written before the force, so it stays shown if the force formula faults.
        Write(F::SpecificForce, *kc);
        Write(F::Force,
              method_ == Method::Turning
                  ? FaultChecked(TurningCuttingForce, *kc, p[F::Depth], p[F::FeedPerRevolution])
                  : FaultChecked(DrillingFeedForce, *kc, p[F::Diameter], p[F::FeedPerRevolution],
                                 p[F::EnteringAngle]));
        return Outcome::Done();
    });
}

Outcome MethodCalculations::CalcPower() {
    return Guarded([&] {
        const auto read =
            ReadPanel({F::Diameter, F::CuttingSpeed, F::FeedPerRevolution, F::Depth,
                       F::EnteringAngle, F::RakeAngle, F::Kc1, F::Mc, F::Efficiency, F::Length});
        if (!read)
            return Outcome::Stopped();
        const Panel& p = *read;
        const auto kc = SpecificForce(p);
        if (!kc)
            return Outcome::Stopped();
        // n and vf are recomputed from the panel rather than read from the group fields, whose
        // text is rounded to 3 and 2 decimals.
        const double n = FaultChecked(SpindleSpeed, p[F::CuttingSpeed], p[F::Diameter]);
        // n divides in DrillingTorque and vf divides in CuttingTime, so each must be positive
        // before it is used.
        if (!(n > 0.0))
            return StopAtZero("n");
        const double vf = FaultChecked(FeedRatePerRevolution, p[F::FeedPerRevolution], n);
        if (!(vf > 0.0))
            return StopAtZero("vf");
        double pc = 0.0;
        double torque = 0.0;
        if (method_ == Method::Turning) {
            pc = FaultChecked(TurningPower, p[F::CuttingSpeed], p[F::Depth],
                              p[F::FeedPerRevolution], *kc);
            const double fc =
                FaultChecked(TurningCuttingForce, *kc, p[F::Depth], p[F::FeedPerRevolution]);
            // Turning takes its torque from the cutting force and Dm; drilling takes it from Pc
            // and n.
            torque = FaultChecked(TurningTorque, fc, p[F::Diameter]);
        } else {
            pc = FaultChecked(DrillingPower, p[F::FeedPerRevolution], p[F::CuttingSpeed],
                              p[F::Diameter], *kc);
            torque = FaultChecked(DrillingTorque, pc, n);
        }
        Write(F::CuttingPower, pc);
        Write(F::MotorPower, FaultChecked(MotorPower, pc, p[F::Efficiency]));
        Write(F::Torque, torque);
        Write(F::Time, FaultChecked(CuttingTime, p[F::Length], vf));
        return Outcome::Done();
    });
}

Outcome MethodCalculations::CalcAll() {
    // Fills the speed and feed groups from n and vf at full precision, so SpeedResult and
    // FeedResult give Vc and fn back through the formulas. The written n and vf are only their
    // rounded texts.
    Outcome speeds = Guarded([&] {
        const auto read = ReadPanel({F::Diameter, F::CuttingSpeed, F::FeedPerRevolution});
        if (!read)
            return Outcome::Stopped();
        const Panel& p = *read;
        const double n = FaultChecked(SpindleSpeed, p[F::CuttingSpeed], p[F::Diameter]);
        if (!(n > 0.0)) // the quotient fell below the double range
            return StopAtZero("n");
        Write(F::SpindleSpeed, n);
        Write(F::SpeedResult, FaultChecked(CuttingSpeed, p[F::Diameter], n));
        const double vf = FaultChecked(FeedRatePerRevolution, p[F::FeedPerRevolution], n);
        Write(F::FeedRate, vf);
        Write(F::FeedResult, FaultChecked(FeedPerRevolution, vf, n));
        return Outcome::Done();
    });
    if (!speeds.IsDone())
        return speeds;
    // Each step reads the panel from the view again. The first one that is not Done ends the chain
    // with its outcome, and the results already written stay.
    for (Outcome (MethodCalculations::*step)() :
         {&MethodCalculations::CalcRemovalRate, &MethodCalculations::CalcChipThickness,
          &MethodCalculations::CalcForce, &MethodCalculations::CalcPower}) {
        Outcome outcome = (this->*step)();
        if (!outcome.IsDone())
            return outcome;
    }
    return Outcome::Done();
}

void MethodCalculations::CopyCuttingSpeed() {
    // Copies the text as shown, with its 3 decimals, not a recomputed value.
    view_.SetFieldText(F::CuttingSpeed, view_.FieldText(F::SpeedResult));
}

void MethodCalculations::CopyFeed() {
    // Copies the shown text with its 5 decimals.
    view_.SetFieldText(F::FeedPerRevolution, view_.FieldText(F::FeedResult));
}

} // namespace cutting
