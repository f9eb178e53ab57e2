/*
 * Binds one method tab, turning or drilling, to its MethodCalculations, and the page itself is
 * handed to them as their view. The constructor finds the tab's controls by names built from a
 * kind, "Turn" or "Drill", and a role. It fills the lists, gives each formula picture its lines
 * and connects the buttons, link icons and material list. Only then does it let the calculations
 * initialise the fields. Field reads, writes and focus go to the control recorded for each field,
 * and notices go to the window's balloon.
 */
#include "cutting/window/MethodPage.h"

#include "cutting/core/CuttingItems.h"
#include "cutting/core/MaterialGroups.h"
#include "cutting/window/CutsPictures.h"
#include "cutting/window/MaterialBox.h"
#include "ui/ElTrayInfo.h"
#include "ui/Glyphs.h"
#include "ui/Handler.h"
#include "ui/KeptSelection.h"
#include "ui/TextConversion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cassert>

namespace cutting {
namespace {

// A string_view need not end in a null, so its size is passed and the bytes are read as UTF-8.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The formula pictures of a page: the picture's role and its lines.
struct Formula {
    // The role part of the image's name: "n" on the turning page names "ImageTurnn".
    const char* picture;
    QList<FormulaLine> lines;
};

// Every role here must match a formula image of the turning tab, since Named asserts that it
// exists.
QList<Formula> TurningFormulas() {
    return {
        {"n", {{FormulaText("n :="), FormulaFraction("v·1000", "D<sub>m</sub>·π")}}},
        {"Vc", {{FormulaText("v :="), FormulaFraction("D<sub>m</sub>·π·n", "1000")}}},
        {"vf", {{FormulaText("F := f<sub>n</sub>·n")}}},
        {"fn", {{FormulaText("f<sub>n</sub> :="), FormulaFraction("F", "n")}}},
        {"Q", {{FormulaText("Q := V<sub>c</sub>·a<sub>p</sub>·f<sub>n</sub>")}}},
        {"hex", {{FormulaText("h<sub>ex</sub> := f<sub>n</sub>·sin κ<sub>r</sub>")}}},
        {"Force",
         {{FormulaText(
               "k<sub>c</sub> := k<sub>c1</sub>·h<sub>ex</sub><sup>−m<sub>c</sub></sup>·(1 −"),
           FormulaFraction("γ<sub>0</sub>", "100"), FormulaText(")")},
          {FormulaText("F<sub>c</sub> := k<sub>c</sub>·a<sub>p</sub>·f<sub>n</sub>")}}},
        {"Pc",
         {{FormulaText("P<sub>c</sub> :="),
           FormulaFraction("V<sub>c</sub>·a<sub>p</sub>·f<sub>n</sub>·k<sub>c</sub>", "60000")}}},
        {"P", {{FormulaText("P :="), FormulaFraction("P<sub>c</sub>", "η")}}},
        {"Mc",
         {{FormulaText("M<sub>c</sub> :="),
           FormulaFraction("F<sub>c</sub>·D<sub>m</sub>", "2000")}}},
        {"Tc",
         {{FormulaText("T<sub>c</sub> :="), FormulaFraction("l<sub>m</sub>", "v<sub>f</sub>")}}},
    };
}

// The drilling roles match turning's, except that hm replaces hex; the force picture has two
// lines.
QList<Formula> DrillingFormulas() {
    return {
        {"n", {{FormulaText("n :="), FormulaFraction("v·1000", "D<sub>c</sub>·π")}}},
        {"Vc", {{FormulaText("v :="), FormulaFraction("D<sub>c</sub>·π·n", "1000")}}},
        {"vf", {{FormulaText("F := f<sub>n</sub>·n")}}},
        {"fn", {{FormulaText("f<sub>n</sub> :="), FormulaFraction("F", "n")}}},
        {"Q",
         {{FormulaText("Q :="),
           FormulaFraction("V<sub>c</sub>·D<sub>c</sub>·f<sub>n</sub>", "4")}}},
        {"hm",
         {{FormulaText("h<sub>m</sub> :="), FormulaFraction("f<sub>n</sub>", "2"),
           FormulaText("·sin κ<sub>r</sub>")}}},
        {"Force",
         {{FormulaText(
               "k<sub>c</sub> := k<sub>c1</sub>·h<sub>m</sub><sup>−m<sub>c</sub></sup>·(1 −"),
           FormulaFraction("γ<sub>0</sub>", "100"), FormulaText(")")},
          {FormulaText("F<sub>f</sub> := 0.5·k<sub>c</sub>·"),
           FormulaFraction("D<sub>c</sub>", "2"),
           FormulaText("·f<sub>n</sub>·sin κ<sub>r</sub>")}}},
        {"Pc",
         {{FormulaText("P<sub>c</sub> :="),
           FormulaFraction("f<sub>n</sub>·V<sub>c</sub>·D<sub>c</sub>·k<sub>c</sub>", "240000")}}},
        {"P", {{FormulaText("P :="), FormulaFraction("P<sub>c</sub>", "η")}}},
        {"Mc", {{FormulaText("M<sub>c</sub> :="), FormulaFraction("P<sub>c</sub>·30000", "π·n")}}},
        {"Tc", {{FormulaText("T<sub>c</sub> :="), FormulaFraction("l", "v<sub>f</sub>")}}},
    };
}

} // namespace

MethodPage::MethodPage(Method method, QWidget& window, TElTrayInfo& balloon)
    : QObject(&window), method_(method), window_(window), balloon_(balloon),
      calculations_(method, *this) {
    // Fields are indexed by MethodField; a field missing from FieldsOf stays null, and Control
    // asserts on it.
    for (const MethodFieldNames& names : FieldsOf(method))
        fields_[static_cast<std::size_t>(names.field)] = Named<QWidget>(FromView(names.control));
    // An empty role names the tab's main button, for example "BitBtnTurn".
    calculate_ = Named<QPushButton>(Name("BitBtn", ""));
    panel_ = Named<QWidget>(Name("Panel", ""));
    materials_ = Named<MaterialBox>(Name("ComboBox", "Material"));
    FillLists();
    DrawFormulas();
    Connect();
    // Runs last because it writes the controls: a combo field is set by finding its text among
    // items FillLists has already added.
    calculations_.InitialiseFields();
}

QString MethodPage::Name(const char* kind, const char* role) const {
    // Example: Name("ComboBox", "Material") on the drilling page gives "ComboBoxDrillMaterial".
    return QLatin1StringView(kind) +
           QLatin1StringView(method_ == Method::Turning ? "Turn" : "Drill") +
           QLatin1StringView(role);
}

template <typename Control> Control* MethodPage::Named(const QString& name) const {
    // Searches every descendant of the window for that object name and type.
    auto* control = window_.findChild<Control*>(name);
    assert(control);
    return control;
}

void MethodPage::FillLists() {
    auto* efficiency = qobject_cast<QComboBox*>(Control(MethodField::Efficiency));
    for (const std::string_view item : kEfficiencyItems)
        efficiency->addItem(FromView(item));
    // Each item's data is its group's number, which ChooseMaterial later looks up. If the default
    // number is absent, findData gives −1 and no item is chosen.
    for (const MaterialGroup& group : MaterialGroups())
        materials_->addItem(ui::ToQString(MaterialGroupTitle(group)), group.number);
    materials_->setCurrentIndex(materials_->findData(kDefaultMaterialGroup));
}

void MethodPage::DrawFormulas() {
    for (const Formula& formula :
         method_ == Method::Turning ? TurningFormulas() : DrillingFormulas())
        Named<FormulaPicture>(Name("Image", formula.picture))->SetFormula(formula.lines);
}

void MethodPage::Connect() {
    using Routine = common::Outcome (MethodCalculations::*)();
    // Pairs the digit ending each button's name with the routine it runs; an empty digit marks the
    // main button.
    const struct {
        const char* number; // of the button's name; none for "Расчет"
        Routine routine;
    } buttons[] = {
        {"", &MethodCalculations::CalcAll},
        {"1", &MethodCalculations::CalcSpeed},
        {"2", &MethodCalculations::CalcFeed},
        {"3", &MethodCalculations::CalcRemovalRate},
        {"4", &MethodCalculations::CalcChipThickness},
        {"5", &MethodCalculations::CalcForce},
        {"6", &MethodCalculations::CalcPower},
    };
    for (const auto& button : buttons) {
        auto* control = Named<QPushButton>(Name("BitBtn", button.number));
        // The main button shows the OK glyph and the numbered ones the recalculate glyph.
        control->setIcon(*button.number ? ui::RecalculateGlyph() : ui::OkGlyph());
        ui::ConnectHandler(control, &QPushButton::clicked, this,
                           [routine = button.routine](MethodPage* page) { page->Run(routine); });
    }
    ui::ConnectHandler(Named<LinkIcon>(Name("Image", "VcLink")), &LinkIcon::clicked, this,
                       [](MethodPage* page) { page->calculations_.CopyCuttingSpeed(); });
    ui::ConnectHandler(Named<LinkIcon>(Name("Image", "fnLink")), &LinkIcon::clicked, this,
                       [](MethodPage* page) { page->calculations_.CopyFeed(); });
    // activated fires only on a user's choice, so setting the default in FillLists does not run
    // ChooseMaterial.
    ui::ConnectHandler(materials_, &QComboBox::activated, this, [](MethodPage* page) {
        page->ChooseMaterial(page->materials_->currentIndex());
    });
}

void MethodPage::Run(common::Outcome (MethodCalculations::*routine)()) {
    // The routine is called on this page's calculations, and its outcome goes to ui::Report.
    ui::Report((calculations_.*routine)());
}

void MethodPage::ChooseMaterial(int index) {
    // The item's number is looked up; a number with no group is ignored.
    if (const MaterialGroup* group = FindMaterialGroup(materials_->itemData(index).toInt()))
        calculations_.ChooseMaterial(*group);
}

QWidget* MethodPage::Control(MethodField field) const {
    QWidget* control = fields_[static_cast<std::size_t>(field)];
    assert(control);
    return control;
}

QLineEdit* MethodPage::EditOf(MethodField field) const {
    // Null for a combo box, whose control is not a QLineEdit.
    return qobject_cast<QLineEdit*>(Control(field));
}

std::string MethodPage::FieldText(MethodField field) const {
    if (const auto* combo = qobject_cast<const QComboBox*>(Control(field)))
        return combo->currentText().toStdString();
    return EditOf(field)->text().toStdString();
}

void MethodPage::SetFieldText(MethodField field, const std::string& text) {
    // The item is chosen by exact text. findText gives −1 when there is no match, which leaves the
    // combo with no item chosen.
    if (auto* combo = qobject_cast<QComboBox*>(Control(field)))
        combo->setCurrentIndex(combo->findText(ui::ToQString(text)));
    else
        EditOf(field)->setText(ui::ToQString(text));
}

void MethodPage::ShowNotice(const std::string& text) {
    ui::ShowNotice(balloon_, ui::ToQString(text));
}

void MethodPage::FocusAndSelectAll(MethodField field) {
    Control(field)->setFocus();
    // A combo box only takes focus; a line edit also has its whole text selected through
    // KeepSelection.
    if (QLineEdit* edit = EditOf(field))
        ui::KeepSelection(edit, ui::FieldSelection::WholeText);
}

} // namespace cutting
