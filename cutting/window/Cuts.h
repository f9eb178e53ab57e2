#pragma once

#include "cutting/core/CutsCalculations.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class QButtonGroup;
class QKeyEvent;
namespace cutting {
class MethodPage;
}
class QLineEdit;
class TElTrayInfo;

namespace Ui {
class TFormCuts;
}

// The cutting-conditions window "Режимы резания". It is built when its
// toolbar button first asks for it and shown modeless; closing it only hides
// it, so every text survives until it is shown again. The calculations live in
// CutsCalculations, handed the window as their view; the handlers only run them.
class TFormCuts : public QDialog, public cutting::CutsView {
    Q_OBJECT

public:
    explicit TFormCuts(QWidget* owner = nullptr);
    ~TFormCuts() override;

    std::string FieldText(cutting::Field field) const override;
    void SetFieldText(cutting::Field field, const std::string& text) override;
    void FocusAndSelectAll(cutting::Field field) override;
    void FocusAtStart(cutting::Field field) override;
    void SelectItem(cutting::Field field, int index) override;
    int ForceSetIndex() const override;
    void ShowNotice(const std::string& text) override;
    void ShowWarningBox(const std::string& caption, const std::string& text) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BitBtn1Click();
    void BitBtnSt1Click();
    void BitBtnSt2Click();
    void BitBtnSt3Click();
    void BitBtnSt4Click();
    void BitBtnSt5Click();
    void BitBtnSt6Click();
    void Image9Click();
    void Image10Click();

    void BindFields();
    void FillLists();
    QWidget* Control(cutting::Field field) const;
    // The line edit of a field: the edit itself, or a combo box's edit part.
    QLineEdit* EditOf(cutting::Field field) const;
    void DrawFormulas();
    void StyleControls();
    // The parameter panel and default button of the method whose tab is shown.
    void ShowParametersOf(int method);
    common::Outcome CalcShownMethod();

    std::unique_ptr<Ui::TFormCuts> controls_; // the controls, built from the window description
    std::array<QWidget*, cutting::kFieldCount> fields_{}; // the control of each field
    QButtonGroup* forceSets_;
    TElTrayInfo* ElTrayInfo1; // the window's notice balloon, for warnings only
    bool typedRun_ = false;   // the chain runs from Enter typed in a field
    cutting::CutsCalculations calculations_{*this};
    cutting::MethodPage* turning_;  // the tab "Точение" and its parameters
    cutting::MethodPage* drilling_; // the tab "Сверление" and its parameters
};

extern TFormCuts* FormCuts;
