/*
 * Builds the main window from the generated form and then finishes it in code: binds the vector
 * fields by object name, sets pictures, fonts, keypad, tabs and status bar, connects the handlers
 * and builds the shell. The window is also the vector panel's view: `panel_` does the work on each
 * click or edit and reads and writes the controls back through FieldText, SetFieldText, LineText,
 * SetLineText and ShowNotice. Notices reach the balloon that SetUpShell creates, so anything that
 * may show one needs SetUpShell to have run.
 */
#include "app/Unit1.h"

#include "app/Pictures.h"
#include "cutting/window/Cuts.h"
#include "ui/AccessibleButtons.h"
#include "ui/DefaultButton.h"
#include "ui/Glyphs.h"
#include "ui/Handler.h"
#include "ui/TextConversion.h"
#include "ui/WindowPlacement.h"
#include "ui_Unit1.h"
#include "vector/VectorFields.h"

#include <QAccessibleWidget>
#include <QTabBar>
#include <QToolButton>

// Set by main to the window living on its stack; stays null until then.
TfrmCalc* frmCalc = nullptr;

namespace {

// The window draws its own caption, but to a screen reader it is a window
// like any other, named "Ostrelle" in its description.
QAccessibleInterface* MainWindowFactory(const QString& className, QObject* object) {
    // The object is checked to be a widget before the static_cast; every other class gets no
    // interface from this factory.
    if (className == QLatin1StringView("TfrmCalc") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The toolbar's blank places, with no picture, run nothing: a screen reader
// passes them by, as Tab does, and finds the commands alone.
class AccessibleToolBar : public QAccessibleWidget {
public:
    explicit AccessibleToolBar(QWidget* toolbar)
        : QAccessibleWidget(toolbar, QAccessible::ToolBar) {}

    // The command list is rebuilt on every call, so a button that gains or loses its icon is
    // counted or dropped at once.
    int childCount() const override { return static_cast<int>(Commands().size()); }
    // An index outside 0 to count - 1 gets no interface.
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> commands = Commands();
        return index >= 0 && index < commands.size()
                   ? QAccessible::queryAccessibleInterface(commands[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Gives -1 for a null child, a non-widget, or a widget that is not one of the commands,
        // since indexOf finds nothing then.
        return child && child->object() && child->object()->isWidgetType()
                   ? static_cast<int>(Commands().indexOf(static_cast<QWidget*>(child->object())))
                   : -1;
    }

private:
    QList<QWidget*> Commands() const {
        QList<QWidget*> commands;
        // Only direct children are taken, in child order, so the child indexes follow the
        // toolbar's own button order.
        for (QToolButton* button : widget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (!button->icon().isNull())
                commands << button;
        return commands;
    }
};

QAccessibleInterface* ToolBarFactory(const QString& className, QObject* object) {
    // Both class and object name must match, so every other frame keeps its default interface.
    if (className == QLatin1StringView("QFrame") &&
        object->objectName() == QLatin1StringView("ToolBar1"))
        return new AccessibleToolBar(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

TfrmCalc::TfrmCalc(QWidget* owner) : QWidget(owner), controls_(std::make_unique<Ui::TfrmCalc>()) {
    ui::InstallAccessibleFactory(MainWindowFactory);
    ui::InstallAccessibleFactory(ToolBarFactory);
    controls_->setupUi(this);
    // BindFields finds controls by object name, so it must follow setupUi; a name that finds
    // nothing leaves a null slot that Field asserts on.
    BindFields();
    setWindowTitle(QString());
    setWindowIcon(pictures::ProgramIcon());
    SetUpPictures();
    SetUpFonts();
    SetUpCalculator();

    for (TElFlatEdit* silver : {controls_->dxR, controls_->dxResY}) {
        QPalette palette = silver->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        silver->setPalette(palette);
    }
    controls_->dxEd->SetLowerCase(true);

    // Each tab's caption is a point beside the picture of its direction; a
    // screen reader names the tab by the direction.
    QTabBar* tabs = controls_->tbSphera->tabBar();
    // The icon size equals TabPicture's 105 x 18, so the pictures are not scaled.
    tabs->setIconSize(QSize(105, 18));
    for (const QString& direction :
         {QStringLiteral("(φ, θ, r)->(i,j,k)"), QStringLiteral("(i,j,k)->(φ, θ, r)")}) {
        // Tabs are added in the order of the directions, which SelectedDirection relies on when it
        // casts the index.
        const int index = tabs->addTab(pictures::TabPicture(direction), QStringLiteral("."));
        tabs->setAccessibleTabName(index, direction);
    }
    controls_->tbSphera->SetTabIndex(0);

    // Panel 0 is 150 pixels wide and panel 1, which holds the author line, is 50.
    controls_->StatusBar1->SetPanelWidths({150, 50});
    controls_->StatusBar1->SetPanelText(1, AuthorLine());
    controls_->StatusBar1->showHintsOf(this);

    ui::SetDefaultButton(this, controls_->btCalcSf);
    ConnectHandlers();
    SetUpShell();

    // Centring comes last, after every step that can change the window's size.
    ui::CentreOnScreen(*this);
}

const QString& TfrmCalc::AuthorLine() {
    // A function-local static, built on the first call and shared by the status panel and the
    // About box.
    static const QString line = QStringLiteral("© Ostrelle");
    return line;
}

void TfrmCalc::SetUpPictures() {
    using pictures::Tool;
    controls_->BitBtn1->setIcon(pictures::ExclamationGlyph());
    controls_->btCalcSf->setIcon(ui::OkGlyph());
    controls_->btEditTrans->setIcon(pictures::TransferGlyph());
    controls_->btEditTrans->setIconSize(QSize(28, 18));
    // The two arrays are parallel: tools[i] goes on buttons[i], and both hold six entries, so the
    // loop's bound fits either.
    const Tool tools[] = {Tool::Explorer,          Tool::WordProcessor, Tool::Notepad,
                          Tool::ProgrammersEditor, Tool::Paint,         Tool::MillingCutter};
    QToolButton* buttons[] = {controls_->ToolButton1, controls_->ToolButton2,
                              controls_->ToolButton3, controls_->ToolButton4,
                              controls_->ToolButton5, controls_->ToolButton6};
    for (std::size_t i = 0; i < std::size(tools); ++i)
        buttons[i]->setIcon(pictures::ToolPicture(tools[i]));
}

// The keypad computes into its display; the vector fields drop down flat
// extra-flat keypads.
void TfrmCalc::SetUpCalculator() {
    controls_->dxCalculator1->SetBorderStyle(bsSingle);
    controls_->dxCalculator1->SetAssociate(controls_->dxResX);
    for (TdxCalcEdit* field :
         {controls_->dxtheta, controls_->dxf, controls_->dxi, controls_->dxj, controls_->dxk}) {
        field->SetPopupBorder(pbFlat);
        field->SetButtonStyle(bsExtraFlat);
        field->SetShowButtonFrame(true);
    }
}

void TfrmCalc::SetUpFonts() {
    QFont captionFont = font();
    captionFont.setPixelSize(13);
    captionFont.setBold(true);
    // Image3 and Image4 are labels too and get the same bold 13-pixel font as the captions.
    for (QLabel* label : {controls_->Image3, controls_->Image4, controls_->Label7,
                          controls_->Label4, controls_->Label5, controls_->Label6})
        label->setFont(captionFont);
}

void TfrmCalc::ConnectHandlers() {
    ui::ConnectHandler(controls_->btCalcSf, &QPushButton::clicked, this, &TfrmCalc::btCalcSfClick);
    connect(controls_->dxEd, &QLineEdit::textChanged, this, &TfrmCalc::dxEdChange);
    ui::ConnectHandler(controls_->btEditTrans, &QPushButton::clicked, this,
                       &TfrmCalc::btEditTransClick);
    ui::ConnectHandler(controls_->BitBtn1, &QPushButton::clicked, this, &TfrmCalc::BitBtn1Click);
}

void TfrmCalc::btCalcSfClick() {
    // The panel's result goes to ui::Report.
    ui::Report(panel_.btCalcSfClick());
}
// The line is read as the user types into it: what it cannot take is told in
// the balloon, where no box takes the keys typed next.
void TfrmCalc::dxEdChange() {
    // The first lambda does the panel's work; the second puts any message it yields into the
    // balloon instead of a box.
    ui::RunTyped([this] { return panel_.dxEdChange(); },
                 [this](const QString& message) { ShowNotice(message); });
}
void TfrmCalc::btEditTransClick() {
    panel_.btEditTransClick();
}
void TfrmCalc::BitBtn1Click() {
    panel_.BitBtn1Click();
}

// Each field is the window's control of the name the vector panel gives it.
void TfrmCalc::BindFields() {
    // Each entry fills the slot of its field's enum value; a repeated field would overwrite the
    // earlier control.
    for (const direction::VectorFieldNames& names : direction::kVectorFieldNames)
        fields_[static_cast<std::size_t>(names.field)] = findChild<QLineEdit*>(
            QLatin1StringView(names.control.data(), static_cast<qsizetype>(names.control.size())));
}

QLineEdit* TfrmCalc::Field(direction::VectorField field) const {
    QLineEdit* edit = fields_[static_cast<std::size_t>(field)];
    // The assertion works only in debug builds; a release build hands back the null pointer.
    Q_ASSERT(edit);
    return edit;
}

direction::Direction TfrmCalc::SelectedDirection() const {
    // The tabs are in the order of the directions.
    return static_cast<direction::Direction>(controls_->tbSphera->TabIndex());
}

std::string TfrmCalc::FieldText(direction::VectorField field) const {
    return Field(field)->text().toStdString();
}

void TfrmCalc::SetFieldText(direction::VectorField field, const std::string& text) {
    QLineEdit* edit = Field(field);
    edit->setText(ui::ToQString(text));
    // repaint draws the new text at once instead of waiting for the event loop to run again.
    edit->repaint();
}

std::string TfrmCalc::LineText() const {
    return controls_->dxEd->text().toStdString();
}

void TfrmCalc::SetLineText(const std::string& text) {
    controls_->dxEd->setText(ui::ToQString(text));
    controls_->dxEd->repaint();
}

void TfrmCalc::ShowNotice(const std::string& text) {
    // Converts the text and hands it to the QString overload, which uses the balloon SetUpShell
    // creates.
    ShowNotice(ui::ToQString(text));
}
