#pragma once

#include "cutting/core/MethodCalculations.h"
#include "cutting/core/MethodFields.h"

#include <QObject>

#include <array>
#include <cstddef>
#include <string>

class QLineEdit;
class QPushButton;
class TElTrayInfo;

namespace cutting {

class MaterialBox;

// A turning or drilling page of the cutting-conditions window: its tab of
// calculation groups and its parameter panel, whose controls the window's
// description holds under the names MethodFields.h gives them. It is the view
// its calculations work on, and wires their buttons, link icons and lists.
class MethodPage : public QObject, public MethodView {
public:
    MethodPage(Method method, QWidget& window, TElTrayInfo& balloon);

    // "Расчет" of the page's parameter panel.
    QPushButton* CalculateButton() const { return calculate_; }
    QWidget* ParameterPanel() const { return panel_; }
    const MethodCalculations& Calculations() const { return calculations_; }
    // The page's chain, for Enter typed in one of its fields.
    common::Outcome CalcAll() { return calculations_.CalcAll(); }

    std::string FieldText(MethodField field) const override;
    void SetFieldText(MethodField field, const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void FocusAndSelectAll(MethodField field) override;

private:
    QWidget* Control(MethodField field) const;
    QLineEdit* EditOf(MethodField field) const;
    template <typename Control> Control* Named(const QString& name) const;
    // The name of this page's control of that kind and role: "BitBtn", "1" is
    // BitBtnTurn1 on the turning page.
    QString Name(const char* kind, const char* role) const;
    void FillLists();
    void DrawFormulas();
    void Connect();
    // Runs a routine as an event handler: a fault shows the error box.
    void Run(common::Outcome (MethodCalculations::*routine)());
    void ChooseMaterial(int index);

    Method method_;
    QWidget& window_;
    TElTrayInfo& balloon_;
    MethodCalculations calculations_;
    std::array<QWidget*, static_cast<std::size_t>(MethodField::Time) + 1> fields_{};
    QPushButton* calculate_;
    QWidget* panel_;
    MaterialBox* materials_;
};

} // namespace cutting
