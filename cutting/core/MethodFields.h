#pragma once

#include "common/FieldView.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace cutting {

// The methods of the cutting-conditions window that feed per revolution.
enum class Method { Turning, Drilling };

// The fields of a turning or drilling page: the parameter panel's inputs, then
// the results of its calculation groups. Drilling has no depth of cut.
enum class MethodField {
    Diameter,          // Dm of the workpiece, Dc of the drill
    CuttingSpeed,      // Vc
    FeedPerRevolution, // fn
    Depth,             // ap, turning only
    EnteringAngle,     // κr; half the point angle of a drill
    RakeAngle,         // γ0
    Kc1,
    Mc,
    Efficiency, // η, a list
    Length,     // lm of the cut, l of the hole
    SpindleSpeed,
    SpeedResult, // Vc back from n
    FeedRate,
    FeedResult, // fn back from vf
    RemovalRate,
    ChipThickness,
    SpecificForce,
    Force, // Fc of turning, Ff of drilling
    CuttingPower,
    MotorPower,
    Torque,
    Time,
};
// The parameter panel's inputs come first.
inline constexpr std::size_t kPanelFieldCount = static_cast<std::size_t>(MethodField::Length) + 1;

// A view of a method's page: the field texts and the balloon (FieldView), and
// the focus.
class MethodView : public common::FieldView<MethodField> {
public:
    // Focus with the whole text selected.
    virtual void FocusAndSelectAll(MethodField field) = 0;
};

// How a field of a method shows: its control in the window, its option of
// ostrelle-calc (an input), its key in ostrelle-calc's output (a result it
// prints), the unit beside it, the decimals it is written with, and the
// message that rejects it.
struct MethodFieldNames {
    MethodField field;
    std::string_view control;
    std::string_view option;
    std::string_view key;
    std::string_view unit;
    int decimals;
    std::string_view message;
};

// The inputs of turning in the order of the panel, then its results in the
// order ostrelle-calc prints them.
inline constexpr std::array<MethodFieldNames, 22> kTurningFields = {{
    {MethodField::Diameter, "BaseTurnDm", "--Dm", "", "мм", 3,
     "Ошибка задания 'Диаметра заготовки' - Dm"},
    {MethodField::CuttingSpeed, "BaseTurnVc", "--Vc", "", "м/мин", 3,
     "Ошибка задания 'Скорости резания' - Vc"},
    {MethodField::FeedPerRevolution, "BaseTurnfn", "--fn", "", "мм/об", 5,
     "Ошибка задания 'Подачи на оборот' - fn"},
    {MethodField::Depth, "BaseTurnap", "--ap", "", "мм", 3,
     "Ошибка задания 'Глубины резания' - ap"},
    {MethodField::EnteringAngle, "BaseTurnkr", "--kr", "", "°", 3,
     "Ошибка задания 'Угла в плане' - κr (0 < κr < 180)"},
    {MethodField::RakeAngle, "BaseTurngamma", "--gamma", "", "°", 3,
     "Ошибка задания 'Переднего угла' - γ0 (γ0 < 100)"},
    {MethodField::Kc1, "BaseTurnkc1", "--kc1", "", "Н/мм²", 3,
     "Ошибка задания 'Удельной силы резания' - kc1"},
    {MethodField::Mc, "BaseTurnmc", "--mc", "", "", 5, "Ошибка задания 'Показателя' - mc"},
    {MethodField::Efficiency, "ComboBoxTurnKpd", "--eta", "", "", 2,
     "Ошибка задания 'КПД станка' - η"},
    {MethodField::Length, "BaseTurnlm", "--lm", "", "мм", 3, "Ошибка задания 'Длины резания' - lm"},
    {MethodField::SpindleSpeed, "EditTurnn", "", "n", "об/мин", 3,
     "Ошибка задания оборотов шпинделя - n"},
    {MethodField::FeedRate, "EditTurnvf", "", "vf", "мм/мин", 2,
     "Ошибка задания минутной подачи - vf"},
    {MethodField::RemovalRate, "EditTurnQ", "", "Q", "см³/мин", 5, ""},
    {MethodField::ChipThickness, "EditTurnhex", "", "hex", "мм", 5, ""},
    {MethodField::SpecificForce, "EditTurnkc", "", "kc", "Н/мм²", 2, ""},
    {MethodField::Force, "EditTurnFc", "", "Fc", "Н", 2, ""},
    {MethodField::CuttingPower, "EditTurnPc", "", "Pc", "кВт", 5, ""},
    {MethodField::MotorPower, "EditTurnP", "", "P", "кВт", 5, ""},
    {MethodField::Torque, "EditTurnMc", "", "Mc", "Н·м", 5, ""},
    {MethodField::Time, "EditTurnTc", "", "Tc", "мин", 5, ""},
    {MethodField::SpeedResult, "EditTurnVc", "", "", "м/мин", 3, ""},
    {MethodField::FeedResult, "EditTurnfn", "", "", "мм/об", 5, ""},
}};

// The same for drilling.
inline constexpr std::array<MethodFieldNames, 21> kDrillingFields = {{
    {MethodField::Diameter, "BaseDrillDc", "--Dc", "", "мм", 3,
     "Ошибка задания 'Диаметра сверла' - Dc"},
    {MethodField::CuttingSpeed, "BaseDrillVc", "--Vc", "", "м/мин", 3,
     "Ошибка задания 'Скорости резания' - Vc"},
    {MethodField::FeedPerRevolution, "BaseDrillfn", "--fn", "", "мм/об", 5,
     "Ошибка задания 'Подачи на оборот' - fn"},
    {MethodField::EnteringAngle, "BaseDrillkr", "--kr", "", "°", 3,
     "Ошибка задания 'Половины угла при вершине' - κr (0 < κr < 180)"},
    {MethodField::RakeAngle, "BaseDrillgamma", "--gamma", "", "°", 3,
     "Ошибка задания 'Переднего угла' - γ0 (γ0 < 100)"},
    {MethodField::Kc1, "BaseDrillkc1", "--kc1", "", "Н/мм²", 3,
     "Ошибка задания 'Удельной силы резания' - kc1"},
    {MethodField::Mc, "BaseDrillmc", "--mc", "", "", 5, "Ошибка задания 'Показателя' - mc"},
    {MethodField::Efficiency, "ComboBoxDrillKpd", "--eta", "", "", 2,
     "Ошибка задания 'КПД станка' - η"},
    {MethodField::Length, "BaseDrilll", "--l", "", "мм", 3,
     "Ошибка задания 'Глубины сверления' - l"},
    {MethodField::SpindleSpeed, "EditDrilln", "", "n", "об/мин", 3,
     "Ошибка задания оборотов шпинделя - n"},
    {MethodField::FeedRate, "EditDrillvf", "", "vf", "мм/мин", 2,
     "Ошибка задания минутной подачи - vf"},
    {MethodField::RemovalRate, "EditDrillQ", "", "Q", "см³/мин", 5, ""},
    {MethodField::ChipThickness, "EditDrillhm", "", "hm", "мм", 5, ""},
    {MethodField::SpecificForce, "EditDrillkc", "", "kc", "Н/мм²", 2, ""},
    {MethodField::CuttingPower, "EditDrillPc", "", "Pc", "кВт", 5, ""},
    {MethodField::MotorPower, "EditDrillP", "", "P", "кВт", 5, ""},
    {MethodField::Torque, "EditDrillMc", "", "Mc", "Н·м", 5, ""},
    {MethodField::Force, "EditDrillFf", "", "Ff", "Н", 2, ""},
    {MethodField::Time, "EditDrillTc", "", "Tc", "мин", 5, ""},
    {MethodField::SpeedResult, "EditDrillVc", "", "", "м/мин", 3, ""},
    {MethodField::FeedResult, "EditDrillfn", "", "", "мм/об", 5, ""},
}};

constexpr std::span<const MethodFieldNames> FieldsOf(Method method) {
    if (method == Method::Turning)
        return kTurningFields;
    return kDrillingFields;
}

// The names of a field of the method; nullptr for a field it does not have.
constexpr const MethodFieldNames* FindField(Method method, MethodField field) {
    for (const MethodFieldNames& names : FieldsOf(method))
        if (names.field == field)
            return &names;
    return nullptr;
}

// An input of the parameter panel, which ostrelle-calc takes as an option.
constexpr bool IsInput(const MethodFieldNames& names) {
    return !names.option.empty();
}

// Each field at most once, and all of them but the depth of cut in drilling:
// a field left out would have no control.
constexpr bool EachFieldListedOnce(Method method) {
    for (int index = 0; index <= static_cast<int>(MethodField::Time); ++index) {
        const auto field = static_cast<MethodField>(index);
        int listings = 0;
        for (const MethodFieldNames& names : FieldsOf(method))
            listings += names.field == field ? 1 : 0;
        const bool absent = method == Method::Drilling && field == MethodField::Depth;
        if (listings != (absent ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(EachFieldListedOnce(Method::Turning) && EachFieldListedOnce(Method::Drilling),
              "every field of a method has its names, once");

} // namespace cutting
