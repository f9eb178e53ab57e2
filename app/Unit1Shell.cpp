// The main window's shell: caption bar, tray icon, balloon and launcher.
#include "app/Unit1.h"
#include "ui_Unit1.h"

#include "cutting/window/Cuts.h"
#include "platform/Platform.h"
#include "ui/Handler.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

#include <array>
#include <exception>

namespace {

// The launcher's command lines; only entries 0, 2 and 4 have a button.
constexpr std::array<const char*, 5> kToolCommandLines = {
    "explorer.exe", "winword.exe", "notepad.exe", "C:\\Program Files\\UltraEdit\\uedit32.exe",
    "mspaint.exe"};

// Word processor, text editor and programmer's editor may fail in ways that
// are nobody's business but theirs: such a failure is dropped.
template <typename Start> void Guarded(Start&& start) {
    try {
        start();
    } catch (const std::exception&) {
    }
}

// Asks the desktop to open a program by its bare name; when nothing starts,
// the window's balloon says so, as for a command line that does not start.
void OpenByShell(TfrmCalc& window, const char* name) {
    if (!platform::Current().ShellOpen(name))
        window.ShowNotice(QStringLiteral("ShellExecute failed; ") + QLatin1StringView(name));
}

// Shows a window in front of the others, also one the user has minimised.
void BringToFront(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void TfrmCalc::SetUpShell() {
    ElTrayInfo1 = new TElTrayInfo(this);
    ElTrayInfo1->setObjectName(QStringLiteral("ElTrayInfo1"));
    ui::SetUpNotice(*ElTrayInfo1, false);
    ElTrayInfo1->OnClick = ui::Handler(this, &TfrmCalc::ElTrayInfo1Click);

    ElFormCaption1 = new TElFormCaption(this);
    ElFormCaption1->setObjectName(QStringLiteral("ElFormCaption1"));
    ElFormCaption1->Title = QStringLiteral("Ostrelle");
    ElFormCaption1->Buttons = {
        {TCaptionGlyph::RedCross, QString(),
         ui::Handler(this, &TfrmCalc::ElFormCaption1Buttons0Click)},
        {TCaptionGlyph::WindowArrow, QString(),
         ui::Handler(this, &TfrmCalc::ElFormCaption1Buttons1Click)},
        {TCaptionGlyph::None, QStringLiteral("Калькулятор"),
         ui::Handler(this, &TfrmCalc::ElFormCaption1Buttons2Click)},
        {TCaptionGlyph::InfoSign, QString(),
         ui::Handler(this, &TfrmCalc::ElFormCaption1Buttons3Click)},
    };

    PopupMenuCalc = new QMenu(this);
    PopupMenuCalc->setObjectName(QStringLiteral("PopupMenuCalc"));
    PopupMenuCalc->setToolTipsVisible(true);
    N1 = PopupMenuCalc->addAction(QStringLiteral("Восстановить "));
    N1->setObjectName(QStringLiteral("N1"));
    N1->setToolTip(QStringLiteral("Восстановить Окно"));
    N2 = PopupMenuCalc->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenuCalc->addAction(QStringLiteral("Закрыть"));
    N3->setObjectName(QStringLiteral("N3"));
    N3->setToolTip(QStringLiteral("Закрыть программу"));
    ui::ConnectHandler(N1, &QAction::triggered, this, &TfrmCalc::N1Click);
    ui::ConnectHandler(N3, &QAction::triggered, this, &TfrmCalc::ElFormCaption1Buttons0Click);

    ElTrayIcon1 = new TElTrayIcon(this);
    ElTrayIcon1->setObjectName(QStringLiteral("ElTrayIcon1"));
    ElTrayIcon1->Icon = windowIcon();
    ElTrayIcon1->Hint = QStringLiteral("Тарвиль");
    ElTrayIcon1->PopupMenu = PopupMenuCalc;
    ElTrayIcon1->OnClick = ui::Handler(this, &TfrmCalc::ElTrayIcon1Click);
    ElTrayIcon1->OnDblClick = ui::Handler(this, &TfrmCalc::N1Click);
    ElTrayIcon1->ShowLater();

    // Ctrl and the button's number: the digit row types the same under the
    // Russian and the English layout, and neither the fields nor the keypad
    // take Ctrl with a digit. The buttons show no hint of it.
    const std::array<QToolButton*, 6> commands = {controls_->ToolButton1, controls_->ToolButton2,
                                                  controls_->ToolButton3, controls_->ToolButton4,
                                                  controls_->ToolButton5, controls_->ToolButton6};
    for (std::size_t i = 0; i < commands.size(); ++i)
        commands[i]->setShortcut(
            QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_1 + int(i))));
    ui::ConnectHandler(controls_->ToolButton1, &QToolButton::clicked, this,
                       &TfrmCalc::ToolButton1Click);
    ui::ConnectHandler(controls_->ToolButton2, &QToolButton::clicked, this,
                       &TfrmCalc::ToolButton2Click);
    ui::ConnectHandler(controls_->ToolButton3, &QToolButton::clicked, this,
                       &TfrmCalc::ToolButton3Click);
    ui::ConnectHandler(controls_->ToolButton4, &QToolButton::clicked, this,
                       &TfrmCalc::ToolButton4Click);
    ui::ConnectHandler(controls_->ToolButton5, &QToolButton::clicked, this,
                       &TfrmCalc::ToolButton5Click);
    ui::ConnectHandler(controls_->ToolButton6, &QToolButton::clicked, this,
                       &TfrmCalc::ToolButton6Click);
}

void TfrmCalc::ShowNotice(const QString& text) {
    ui::ShowNotice(*ElTrayInfo1, text);
}

void TfrmCalc::ElFormCaption1Buttons0Click(QObject*) {
    platform::Current().Beep();
    QCoreApplication::processEvents();
    // exit, not quit: a window that only hides on close must not cancel it.
    QCoreApplication::exit(0);
}

// The main window closed by the desktop (its window menu, a session's end)
// ends the message loop as the close commands do, only without the beep.
void TfrmCalc::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    QCoreApplication::exit(0);
}

void TfrmCalc::ElFormCaption1Buttons1Click(QObject*) {
    // Without a notification area a hidden window could never come back.
    if (ElTrayIcon1->Available())
        hide();
    else
        showMinimized();
}

void TfrmCalc::ElFormCaption1Buttons2Click(QObject*) {
    if (!platform::Current().CreateProcess("calc.exe"))
        ShowNotice(QStringLiteral("CreateProcess failed; calc.exe  "));
}

void TfrmCalc::ElFormCaption1Buttons3Click(QObject*) {
    platform::Current().ShellAbout("Quorvane", AuthorLine().toStdString());
}

void TfrmCalc::N1Click(QObject*) {
    BringToFront(*this);
}

void TfrmCalc::ElTrayIcon1Click(QObject* Sender) {
    N1Click(Sender);
}

void TfrmCalc::ElTrayInfo1Click(QObject*) {
    ElTrayInfo1->Hide();
}

void TfrmCalc::ToolButton1Click(QObject* Sender) {
    LaunchTool(0, Sender);
}

void TfrmCalc::ToolButton2Click(QObject*) {
    Guarded([this] { OpenByShell(*this, "winword"); });
}

void TfrmCalc::ToolButton3Click(QObject* Sender) {
    Guarded([&] { LaunchTool(2, Sender); });
}

void TfrmCalc::ToolButton4Click(QObject*) {
    Guarded([this] { OpenByShell(*this, "uedit32"); });
}

void TfrmCalc::ToolButton5Click(QObject* Sender) {
    LaunchTool(4, Sender);
}

void TfrmCalc::ToolButton6Click(QObject*) {
    BringToFront(CuttingWindow());
}

// The cutting window stays hidden, and nothing of it can be seen or reached,
// until its toolbar button first asks for it: it is built then, so start-up
// does not wait for it. A window that is already there is taken as it is.
TFormCuts& TfrmCalc::CuttingWindow() {
    if (!FormCuts) {
        ownCuttingWindow_ = std::make_unique<TFormCuts>();
        FormCuts = ownCuttingWindow_.get();
    }
    return *FormCuts;
}

TfrmCalc::~TfrmCalc() {
    if (FormCuts == ownCuttingWindow_.get())
        FormCuts = nullptr;
}

void TfrmCalc::LaunchTool(int index, QObject*) {
    if (index < 0 || index >= static_cast<int>(kToolCommandLines.size()))
        return;
    if (!platform::Current().CreateProcess(kToolCommandLines[static_cast<std::size_t>(index)]))
        ShowNotice(QStringLiteral("CreateProcess failed;"));
}
