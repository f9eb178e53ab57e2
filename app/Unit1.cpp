#include "app/Unit1.h"

#include "app/Pictures.h"
#include "cutting/window/Cuts.h"
#include "ui/AccessibleButtons.h"
#include "ui/DefaultButton.h"
#include "ui/Glyphs.h"
#include "ui/Handler.h"
#include "ui/TextConversion.h"
#include "ui/WindowPlacement.h"

#include <QAccessibleWidget>
#include <QTabBar>

TfrmCalc* frmCalc = nullptr;

namespace {

// The window draws its own caption, but to a screen reader it is a window
// like any other, named "Ostrelle" in its description.
QAccessibleInterface* MainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("TfrmCalc") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TfrmCalc::TfrmCalc(QWidget* owner) : QWidget(owner) {
    ui::InstallAccessibleFactory(MainWindowFactory);
    setupUi(this);
    setWindowTitle(QString());
    setWindowIcon(pictures::ProgramIcon());
    SetUpPictures();
    SetUpFonts();
    SetUpCalculator();

    for (TElFlatEdit* silver : {dxR, dxResY}) {
        QPalette palette = silver->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        silver->setPalette(palette);
    }
    dxEd->setLowerCase(true);

    // Each tab's caption is a point beside the picture of its direction; a
    // screen reader names the tab by the direction.
    QTabBar* tabs = tbSphera->tabBar();
    tabs->setIconSize(QSize(105, 18));
    for (const QString& direction :
         {QStringLiteral("(φ, θ, r)->(i,j,k)"), QStringLiteral("(i,j,k)->(φ, θ, r)")}) {
        const int index = tabs->addTab(pictures::TabPicture(direction), QStringLiteral("."));
        tabs->setAccessibleTabName(index, direction);
    }
    tbSphera->setTabIndex(0);

    StatusBar1->setPanelWidths({150, 50});
    StatusBar1->setPanelText(1, AuthorLine());
    StatusBar1->showHintsOf(this);

    ui::SetDefaultButton(this, btCalcSf);
    ConnectHandlers();
    SetUpShell();

    ui::CentreOnScreen(*this);
}

const QString& TfrmCalc::AuthorLine() {
    static const QString line = QStringLiteral("© Ostrelle");
    return line;
}

void TfrmCalc::SetUpPictures() {
    using pictures::Tool;
    BitBtn1->setIcon(pictures::ExclamationGlyph());
    btCalcSf->setIcon(ui::OkGlyph());
    btEditTrans->setIcon(pictures::TransferGlyph());
    btEditTrans->setIconSize(QSize(28, 18));
    const Tool tools[] = {Tool::Explorer,          Tool::WordProcessor, Tool::Notepad,
                          Tool::ProgrammersEditor, Tool::Paint,         Tool::MillingCutter};
    QToolButton* buttons[] = {ToolButton1, ToolButton2, ToolButton3,
                              ToolButton4, ToolButton5, ToolButton6};
    for (std::size_t i = 0; i < std::size(tools); ++i)
        buttons[i]->setIcon(pictures::ToolPicture(tools[i]));
}

// The keypad computes into its display; the vector fields drop down flat
// extra-flat keypads.
void TfrmCalc::SetUpCalculator() {
    dxCalculator1->SetBorderStyle(bsSingle);
    dxCalculator1->setAssociate(dxResX);
    for (TdxCalcEdit* field : {dxtheta, dxf, dxi, dxj, dxk}) {
        field->setPopupBorder(pbFlat);
        field->setButtonStyle(bsExtraFlat);
        field->setShowButtonFrame(true);
    }
}

void TfrmCalc::SetUpFonts() {
    QFont captionFont = font();
    captionFont.setPixelSize(13);
    captionFont.setBold(true);
    for (QLabel* label : {Image3, Image4, Label7, Label4, Label5, Label6})
        label->setFont(captionFont);
}

void TfrmCalc::ConnectHandlers() {
    ui::ConnectHandler(btCalcSf, &QPushButton::clicked, this, &TfrmCalc::btCalcSfClick);
    ui::ConnectHandler(dxEd, &QLineEdit::textChanged, this, &TfrmCalc::dxEdChange);
    ui::ConnectHandler(btEditTrans, &QPushButton::clicked, this, &TfrmCalc::btEditTransClick);
    ui::ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TfrmCalc::BitBtn1Click);
}

QLineEdit* TfrmCalc::Field(direction::VectorField field) const {
    switch (field) {
    case direction::VectorField::Theta:
        return dxtheta;
    case direction::VectorField::Phi:
        return dxf;
    case direction::VectorField::R:
        return dxR;
    case direction::VectorField::I:
        return dxi;
    case direction::VectorField::J:
        return dxj;
    case direction::VectorField::K:
        return dxk;
    }
    return nullptr;
}

direction::Direction TfrmCalc::SelectedDirection() const {
    // The tabs are in the order of the directions.
    return static_cast<direction::Direction>(tbSphera->TabIndex());
}

std::string TfrmCalc::FieldText(direction::VectorField field) const {
    return Field(field)->text().toStdString();
}

void TfrmCalc::SetFieldText(direction::VectorField field, const std::string& text) {
    QLineEdit* edit = Field(field);
    edit->setText(ui::ToQString(text));
    edit->repaint();
}

std::string TfrmCalc::LineText() const {
    return dxEd->text().toStdString();
}

void TfrmCalc::SetLineText(const std::string& text) {
    dxEd->setText(ui::ToQString(text));
    dxEd->repaint();
}

void TfrmCalc::ShowNotice(const std::string& text) {
    ShowNotice(ui::ToQString(text));
}
