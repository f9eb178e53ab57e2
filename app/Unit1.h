#pragma once

#include "ui/ElFormCaption.h"
#include "ui/ElTrayIcon.h"
#include "ui/ElTrayInfo.h"
#include "vector/VectorPanel.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class TFormCuts;
namespace Ui {
class TfrmCalc;
}

// The main window: the vector panel above, the desk calculator and the
// launcher below.
class TfrmCalc : public QWidget, public direction::PanelView {
    Q_OBJECT

public:
    explicit TfrmCalc(QWidget* owner = nullptr);
    ~TfrmCalc() override;

    // The author line of status panel 1 and of the About box.
    static const QString& AuthorLine();

    // Shows a short text in the window's balloon for its 3000 ms; a new text
    // replaces the one that is up.
    void ShowNotice(const QString& text);

    // Starts entry `index` of the launcher's command lines; an index outside
    // the table does nothing. The tool buttons start entries 0, 2 and 4.
    void LaunchTool(int index, QObject* Sender);

    direction::Direction SelectedDirection() const override;
    std::string FieldText(direction::VectorField field) const override;
    void SetFieldText(direction::VectorField field, const std::string& text) override;
    std::string LineText() const override;
    void SetLineText(const std::string& text) override;
    void ShowNotice(const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmCalc> controls_; // built from the window description
    // Caption bar, tray and launcher (Unit1Shell.cpp). Built in code; each
    // has its object name, as the controls of the window description do.
    TElFormCaption* ElFormCaption1;
    TElTrayIcon* ElTrayIcon1;
    QMenu* PopupMenuCalc;
    QAction* N1;
    QAction* N2;
    QAction* N3;
    TElTrayInfo* ElTrayInfo1;
    // The cutting window when this window built it (see CuttingWindow()).
    std::unique_ptr<TFormCuts> ownCuttingWindow_;
    std::array<QLineEdit*, direction::kVectorFieldCount> fields_{}; // the control of each field
    direction::VectorPanel panel_{*this};

    void btCalcSfClick();
    void dxEdChange();
    void btEditTransClick();
    void BitBtn1Click();

    void ElFormCaption1Buttons0Click(QObject* Sender);
    void ElFormCaption1Buttons1Click(QObject* Sender);
    void ElFormCaption1Buttons2Click(QObject* Sender);
    void ElFormCaption1Buttons3Click(QObject* Sender);
    void N1Click(QObject* Sender);
    void ElTrayIcon1Click(QObject* Sender);
    void ElTrayInfo1Click(QObject* Sender);
    void ToolButton1Click(QObject* Sender);
    void ToolButton2Click(QObject* Sender);
    void ToolButton3Click(QObject* Sender);
    void ToolButton4Click(QObject* Sender);
    void ToolButton5Click(QObject* Sender);
    void ToolButton6Click(QObject* Sender);
    TFormCuts& CuttingWindow();

    void BindFields();
    QLineEdit* Field(direction::VectorField field) const;
    void SetUpPictures();
    void SetUpFonts();
    void SetUpCalculator();
    void ConnectHandlers();
    void SetUpShell();
};

extern TfrmCalc* frmCalc;
