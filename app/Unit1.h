#pragma once

#include "ui_Unit1.h"
#include "vector/VectorPanel.h"

#include <QWidget>

// The main window: the vector panel above, the desk calculator and the
// launcher below.
class TfrmCalc : public QWidget, public vector::VectorPanel, private Ui::TfrmCalc {
    Q_OBJECT

public:
    explicit TfrmCalc(QWidget* owner = nullptr);

    // The author line of status panel 1 and of the About box.
    static const QString& AuthorLine();

protected:
    int SelectedTab() const override;
    std::string FieldText(vector::VectorField field) const override;
    void SetFieldText(vector::VectorField field, const std::string& text) override;
    std::string LineText() const override;
    void SetLineText(const std::string& text) override;
    void ShowNotice(const std::string& text) override;

private:
    QLineEdit* Field(vector::VectorField field) const;
    void SetUpPictures();
    void SetUpFonts();
    void SetUpCalculator();
    void ConnectHandlers();
};

extern TfrmCalc* frmCalc;
