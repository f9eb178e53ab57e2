#include "cutting/window/Cuts.h"

#include "cutting/core/CuttingFields.h"
#include "cutting/core/CuttingItems.h"
#include "cutting/window/CutsPictures.h"
#include "cutting/window/MethodPage.h"
#include "ui/ElTrayInfo.h"
#include "ui/Glyphs.h"
#include "ui/Handler.h"
#include "ui/KeptSelection.h"
#include "ui/MessageBox.h"
#include "ui/TextConversion.h"
#include "ui/WindowPlacement.h"
#include "ui_Cuts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <string_view>

TFormCuts* FormCuts = nullptr;

namespace {

const QColor kCaptionBlue(0, 0, 255);
const QColor kResultGreen(0, 128, 0);

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The labels are placed for the narrow classic font; where the system font is
// wider, a label that would be cut draws its letters closer instead.
void FitText(QLabel* label) {
    const int excess = label->fontMetrics().horizontalAdvance(label->text()) - label->width();
    if (excess <= 0 || label->text().isEmpty())
        return;
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -qreal(excess + 1) / qreal(label->text().size()));
    label->setFont(font);
}

} // namespace

TFormCuts::TFormCuts(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      controls_(std::make_unique<Ui::TFormCuts>()), forceSets_(new QButtonGroup(this)),
      ElTrayInfo1(new TElTrayInfo(this)) {
    controls_->setupUi(this);
    turning_ = new cutting::MethodPage(cutting::Method::Turning, *this, *ElTrayInfo1);
    drilling_ = new cutting::MethodPage(cutting::Method::Drilling, *this, *ElTrayInfo1);
    BindFields();
    FillLists();
    setFixedSize(668, 382);
    ui::CentreOnScreen(*this);
    ui::SetUpNotice(*ElTrayInfo1, true);

    // A typed diameter or tooth count stays as typed: completing "1" to "10"
    // from the items would change the value, and accepting a completion would
    // swallow the Enter that runs the chain.
    for (QComboBox* combo : {controls_->BaseD, controls_->BaseZ})
        combo->setCompleter(nullptr);

    forceSets_->addButton(controls_->RadioGroupPowerItem1, 0);
    forceSets_->addButton(controls_->RadioGroupPowerItem2, 1);
    StyleControls();
    DrawFormulas();

    ui::ConnectHandler(controls_->BitBtn1, &QPushButton::clicked, this, &TFormCuts::BitBtn1Click);
    ui::ConnectHandler(controls_->BitBtnSt1, &QPushButton::clicked, this,
                       &TFormCuts::BitBtnSt1Click);
    ui::ConnectHandler(controls_->BitBtnSt2, &QPushButton::clicked, this,
                       &TFormCuts::BitBtnSt2Click);
    ui::ConnectHandler(controls_->BitBtnSt3, &QPushButton::clicked, this,
                       &TFormCuts::BitBtnSt3Click);
    ui::ConnectHandler(controls_->BitBtnSt4, &QPushButton::clicked, this,
                       &TFormCuts::BitBtnSt4Click);
    ui::ConnectHandler(controls_->BitBtnSt5, &QPushButton::clicked, this,
                       &TFormCuts::BitBtnSt5Click);
    ui::ConnectHandler(controls_->BitBtnSt6, &QPushButton::clicked, this,
                       &TFormCuts::BitBtnSt6Click);
    ui::ConnectHandler(controls_->Image9, &cutting::LinkIcon::clicked, this,
                       &TFormCuts::Image9Click);
    ui::ConnectHandler(controls_->Image10, &cutting::LinkIcon::clicked, this,
                       &TFormCuts::Image10Click);

    connect(controls_->PageControlMethods, &QTabWidget::currentChanged, this,
            &TFormCuts::ShowParametersOf);
    ShowParametersOf(controls_->PageControlMethods->currentIndex());

    calculations_.InitialiseFields();
    // The parameter panel comes first: the window opens with the diameter to type.
    controls_->BaseD->setFocus();
}

TFormCuts::~TFormCuts() = default;

void TFormCuts::BitBtn1Click() {
    ui::Report(calculations_.CalcAll());
}
void TFormCuts::BitBtnSt1Click() {
    ui::Report(calculations_.CalcSpeed());
}
void TFormCuts::BitBtnSt2Click() {
    ui::Report(calculations_.CalcRemovalRate());
}
void TFormCuts::BitBtnSt3Click() {
    ui::Report(calculations_.CalcChipThickness());
}
void TFormCuts::BitBtnSt4Click() {
    ui::Report(calculations_.CalcFeedPerTooth());
}
void TFormCuts::BitBtnSt5Click() {
    ui::Report(calculations_.CalcPower());
}
void TFormCuts::BitBtnSt6Click() {
    ui::Report(calculations_.CalcForce());
}
void TFormCuts::Image9Click() {
    calculations_.Image9Click();
}
void TFormCuts::Image10Click() {
    calculations_.Image10Click();
}

void TFormCuts::StyleControls() {
    QFont bold = font();
    bold.setBold(true);
    for (QTabWidget* pages : {controls_->PageControlMethods, controls_->PageControlParam})
        pages->tabBar()->setFont(bold);

    // The group caption alone is bold and blue; its controls keep the window's
    // font and colours. Fonts and palettes rather than style sheets: a style
    // sheet would slow down the window's first opening, when it is built.
    // Both are set on each control explicitly, so it does not take them over from its group.
    QFont plain = font();
    plain.setBold(false);
    const QColor plainText = palette().color(QPalette::WindowText);
    for (QWidget* sheet :
         {controls_->TabSheetStandard, controls_->TabSheetTurning, controls_->TabSheetDrilling}) {
        for (QGroupBox* group : sheet->findChildren<QGroupBox*>()) {
            if (group == controls_->RadioGroupPower)
                continue;
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                child->setFont(plain);
                SetColour(child, QPalette::WindowText, plainText);
            }
            group->setFont(bold);
            SetColour(group, QPalette::WindowText, kCaptionBlue);
        }
        for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
            SetColour(edit, QPalette::Text, kResultGreen);
    }

    for (QLabel* label : findChildren<QLabel*>())
        FitText(label);

    controls_->BitBtn1->setIcon(ui::OkGlyph());
    const QIcon calculate = ui::RecalculateGlyph();
    for (QPushButton* button : {controls_->BitBtnSt1, controls_->BitBtnSt2, controls_->BitBtnSt3,
                                controls_->BitBtnSt4, controls_->BitBtnSt5, controls_->BitBtnSt6})
        button->setIcon(calculate);
}

void TFormCuts::ShowParametersOf(int method) {
    const std::pair<QWidget*, QPushButton*> pages[] = {
        {controls_->PanelParam, controls_->BitBtn1},
        {turning_->ParameterPanel(), turning_->CalculateButton()},
        {drilling_->ParameterPanel(), drilling_->CalculateButton()},
    };
    for (int index = 0; index < 3; ++index)
        pages[index].first->setVisible(index == method);
    pages[method].second->setDefault(true);
}

void TFormCuts::DrawFormulas() {
    using cutting::FormulaFraction;
    using cutting::FormulaRoot;
    using cutting::FormulaText;
    controls_->Image1->SetFormula({{FormulaText("n :="), FormulaFraction("v·1000", "D·π")}});
    controls_->Image2->SetFormula({{FormulaText("v :="), FormulaFraction("D·π·n", "1000")}});
    controls_->Image7->SetFormula({{FormulaText("F := f<sub>z</sub>·Z·n")}});
    controls_->Image3->SetFormula({{FormulaText("f<sub>z</sub> :="), FormulaFraction("F", "Z·n")}});
    controls_->Image6->SetFormula(
        {{FormulaText("Q :="), FormulaFraction("a<sub>e</sub>·a<sub>p</sub>·F", "1000")}});
    controls_->Imagehm->SetFormula(
        {{FormulaText("h<sub>m</sub> := f<sub>z</sub>·"), FormulaRoot("a<sub>e</sub>", "D")}});
    // The exponents are those the force is computed with.
    controls_->Image12->SetFormula(
        {{FormulaText("P1 :="),
          FormulaFraction("246·t<sup>0.846</sup>·f<sub>z</sub><sup>0.546</sup>·D<sup>0.168</sup>",
                          "n<sup>0.118</sup>")},
         {FormulaText("P2 :="),
          FormulaFraction("224·t<sup>0.506</sup>·f<sub>z</sub><sup>0.344</sup>·D<sup>0.123</sup>",
                          "n<sup>0.112</sup>")}});
    controls_->Image11->SetFormula(
        {{FormulaText("N :="),
          FormulaFraction("a<sub>e</sub>·a<sub>p</sub>·F·P", "6·10<sup>7</sup>·η")}});
    controls_->Image4->SetFormula({{FormulaText("N :="), FormulaFraction("P·V", "1020·60")}});
    controls_->Image8->SetFormula({{FormulaText("M :="), FormulaFraction("P·D", "2·1000")}});
    controls_->Image5->SetFormula({{FormulaText("N ="), FormulaFraction("M", "1000"),
                                    FormulaText("·"), FormulaFraction("2πn", "60")}});
}

// Each field is the window's control of the name the cutting core gives it.
void TFormCuts::BindFields() {
    for (const cutting::FieldNames& names : cutting::kFieldNames)
        fields_[static_cast<std::size_t>(names.field)] = findChild<QWidget*>(
            QLatin1StringView(names.control.data(), static_cast<qsizetype>(names.control.size())));
}

// The lists hold the items the cutting core names, in its order.
void TFormCuts::FillLists() {
    for (const cutting::Field list :
         {cutting::Field::BaseD, cutting::Field::BaseZ, cutting::Field::ComboBoxStkpd}) {
        auto* combo = qobject_cast<QComboBox*>(Control(list));
        for (const std::string_view item : cutting::ListItems(list))
            combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
}

QWidget* TFormCuts::Control(cutting::Field field) const {
    QWidget* control = fields_[static_cast<std::size_t>(field)];
    Q_ASSERT(control);
    return control;
}

QLineEdit* TFormCuts::EditOf(cutting::Field field) const {
    QWidget* control = Control(field);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

std::string TFormCuts::FieldText(cutting::Field field) const {
    if (const auto* combo = qobject_cast<const QComboBox*>(Control(field)))
        return combo->currentText().toStdString();
    return EditOf(field)->text().toStdString();
}

void TFormCuts::SetFieldText(cutting::Field field, const std::string& text) {
    QWidget* control = Control(field);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable())
        combo->setCurrentIndex(combo->findText(ui::ToQString(text)));
    else
        EditOf(field)->setText(ui::ToQString(text));
}

// A warning box often follows; the selection outlasts it and the focus
// changes around it.
void TFormCuts::FocusAndSelectAll(cutting::Field field) {
    Control(field)->setFocus();
    if (QLineEdit* edit = EditOf(field))
        ui::KeepSelection(edit, ui::FieldSelection::WholeText);
}

void TFormCuts::FocusAtStart(cutting::Field field) {
    Control(field)->setFocus();
    if (QLineEdit* edit = EditOf(field))
        ui::KeepSelection(edit, ui::FieldSelection::CaretAtStart);
}

void TFormCuts::SelectItem(cutting::Field field, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(Control(field)))
        combo->setCurrentIndex(index);
}

int TFormCuts::ForceSetIndex() const {
    return forceSets_->checkedId();
}

void TFormCuts::ShowNotice(const std::string& text) {
    ui::ShowNotice(*ElTrayInfo1, ui::ToQString(text));
}

void TFormCuts::ShowWarningBox(const std::string& caption, const std::string& text) {
    if (typedRun_)
        ShowNotice(text);
    else
        ui::ShowMessageBox(this, ui::ToQString(caption), ui::ToQString(text), ui::BoxIcon::None);
}

// The chain of the method whose tab is shown, as its "Расчет" runs it.
common::Outcome TFormCuts::CalcShownMethod() {
    switch (controls_->PageControlMethods->currentIndex()) {
    case 1:
        return turning_->CalcAll();
    case 2:
        return drilling_->CalcAll();
    default:
        return calculations_.CalcAll();
    }
}

// Enter that reaches the window comes from a field (a focused button takes it
// for itself) and runs the chain as "Расчет" does. The user is typing there,
// so the chain opens nothing modal: a box would take the keys that follow.
// Its warnings and faults go to the balloon, in the same words.
void TFormCuts::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    typedRun_ = true;
    ui::RunTyped([this] { return CalcShownMethod(); },
                 [this](const QString& message) { ui::ShowNotice(*ElTrayInfo1, message); });
    typedRun_ = false;
}
