#pragma once

#include "common/Outcome.h"
#include "cutting/core/MethodFields.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

namespace cutting {

struct MaterialGroup;

// The calculations of the turning or the drilling page, over the view of that
// page. As in milling, they keep no values of their own: each reads its inputs
// from the fields when it runs and writes its results back as text. Every
// result is computed from the parameter panel at full precision, so that it
// shows the digits of its formula; the speed and feed groups convert what the
// user typed into their own fields.
//
// A rejected input is rewritten as 0 where a positive number was needed (a
// value out of its range keeps its text), gets the focus with its text
// selected, is named in the balloon, and stops the routine; no modal box. A
// quantity that a formula divides by and that comes out as zero stops the
// routine the same way. Arithmetic beyond the double range ends the routine as
// a Fault.
class MethodCalculations {
public:
    MethodCalculations(Method method, MethodView& view);

    Method Of() const { return method_; }

    // The start-up texts of the parameter panel: the method's typical job, the
    // default material group and the first efficiency.
    void InitialiseFields();
    // The material list: its group's kc1 and mc into their fields.
    void ChooseMaterial(const MaterialGroup& group);

    // Spindle speed typed in the group -> cutting speed.
    common::Outcome CalcSpeed();
    // Feed rate typed in the group -> feed per revolution.
    common::Outcome CalcFeed();
    common::Outcome CalcRemovalRate();
    common::Outcome CalcChipThickness();
    // kc, and the cutting force of turning or the feed force of drilling.
    common::Outcome CalcForce();
    // Cutting power, power at the motor, torque and time of the cut.
    common::Outcome CalcPower();
    // Everything from the parameter panel, stopping at the first step that gives up.
    common::Outcome CalcAll();

    // The link icons: carry a group's value back into the parameter panel as typed.
    void CopyCuttingSpeed();
    void CopyFeed();

private:
    // The values of the parameter panel a routine has read, 0 for the others.
    struct Panel {
        std::array<double, kPanelFieldCount> values{};
        double operator[](MethodField field) const {
            return values[static_cast<std::size_t>(field)];
        }
    };

    const MethodFieldNames& NamesOf(MethodField field) const;
    void Write(MethodField field, double value);
    // Names the field in the balloon, with the focus on it.
    void Reject(MethodField field);
    // The inputs given, in the panel's order; empty when one is rejected.
    std::optional<Panel> ReadPanel(std::initializer_list<MethodField> fields);
    std::optional<double> ReadInput(MethodField field);
    // A quantity a formula divides by came out as zero.
    common::Outcome StopAtZero(std::string_view key);
    // kc for the panel's chip thickness; empty after StopAtZero.
    std::optional<double> SpecificForce(const Panel& p);

    Method method_;
    MethodView& view_;
};

} // namespace cutting
