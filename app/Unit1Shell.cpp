// The main window's shell: caption bar, tray icon, balloon and launcher.
#include "app/Unit1.h"

#include "cutting/window/Cuts.h"
#include "platform/Platform.h"
#include "ui/Handler.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

#include <array>
#include <exception>
#include <string>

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
    ElTrayInfo1->ShowTime = 3000;
    ElTrayInfo1->SetInfoType(titInformation);
    ElTrayInfo1->SetIsHTML(false);
    ElTrayInfo1->OnClick = [this](QObject* sender) { ElTrayInfo1Click(sender); };

    // Each handler runs as an event handler: what escapes it goes to the
    // standard error box.
    const auto handler = [this](void (TfrmCalc::*member)(QObject*)) {
        return
            [this, member](QObject* sender) { ui::RunHandler([&] { (this->*member)(sender); }); };
    };

    ElFormCaption1 = new TElFormCaption(this);
    ElFormCaption1->Title = QStringLiteral("Ostrelle");
    ElFormCaption1->Buttons = {
        {TCaptionGlyph::RedCross, QString(), handler(&TfrmCalc::ElFormCaption1Buttons0Click)},
        {TCaptionGlyph::WindowArrow, QString(), handler(&TfrmCalc::ElFormCaption1Buttons1Click)},
        {TCaptionGlyph::None, QStringLiteral("Калькулятор"),
         handler(&TfrmCalc::ElFormCaption1Buttons2Click)},
        {TCaptionGlyph::InfoSign, QString(), handler(&TfrmCalc::ElFormCaption1Buttons3Click)},
    };

    PopupMenuCalc = new QMenu(this);
    PopupMenuCalc->setToolTipsVisible(true);
    N1 = PopupMenuCalc->addAction(QStringLiteral("Восстановить "));
    N1->setToolTip(QStringLiteral("Восстановить Окно"));
    N2 = PopupMenuCalc->addSeparator();
    N3 = PopupMenuCalc->addAction(QStringLiteral("Закрыть"));
    N3->setToolTip(QStringLiteral("Закрыть программу"));
    connect(N1, &QAction::triggered, this, [this] { ui::RunHandler([this] { N1Click(N1); }); });
    connect(N3, &QAction::triggered, this,
            [this] { ui::RunHandler([this] { ElFormCaption1Buttons0Click(N3); }); });

    ElTrayIcon1 = new TElTrayIcon(this);
    ElTrayIcon1->Icon = windowIcon();
    ElTrayIcon1->Hint = QStringLiteral("Тарвиль");
    ElTrayIcon1->PopupMenu = PopupMenuCalc;
    ElTrayIcon1->OnClick = handler(&TfrmCalc::ElTrayIcon1Click);
    ElTrayIcon1->OnDblClick = handler(&TfrmCalc::N1Click);
    ElTrayIcon1->ShowLater();

    const std::array<std::pair<QToolButton*, void (TfrmCalc::*)(QObject*)>, 6> tools{{
        {ToolButton1, &TfrmCalc::ToolButton1Click},
        {ToolButton2, &TfrmCalc::ToolButton2Click},
        {ToolButton3, &TfrmCalc::ToolButton3Click},
        {ToolButton4, &TfrmCalc::ToolButton4Click},
        {ToolButton5, &TfrmCalc::ToolButton5Click},
        {ToolButton6, &TfrmCalc::ToolButton6Click},
    }};
    for (const auto& [button, member] : tools)
        connect(button, &QToolButton::clicked, this,
                [call = handler(member), button] { call(button); });
}

void TfrmCalc::ShowNotice(const QString& text) {
    ElTrayInfo1->SetMessage(text);
    ElTrayInfo1->Show();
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
    Guarded([] { platform::Current().ShellOpen("winword"); });
}

void TfrmCalc::ToolButton3Click(QObject* Sender) {
    Guarded([&] { LaunchTool(2, Sender); });
}

void TfrmCalc::ToolButton4Click(QObject*) {
    Guarded([] { platform::Current().ShellOpen("uedit32"); });
}

void TfrmCalc::ToolButton5Click(QObject* Sender) {
    LaunchTool(4, Sender);
}

void TfrmCalc::ToolButton6Click(QObject*) {
    BringToFront(*FormCuts);
}

void TfrmCalc::LaunchTool(int index, QObject*) {
    if (index < 0 || index >= static_cast<int>(kToolCommandLines.size()))
        return;
    if (!platform::Current().CreateProcess(kToolCommandLines[static_cast<std::size_t>(index)]))
        ShowNotice(QStringLiteral("CreateProcess failed;"));
}
