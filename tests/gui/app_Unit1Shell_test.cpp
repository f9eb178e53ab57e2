#include "app/Unit1.h"
#include "cutting/window/Cuts.h"
#include "platform/FakePlatform.h"
#include "platform/SystemPlatform.h"
#include "tests/support/MessageBoxes.h"
#include "ui/Application.h"
#include "ui/ElFormCaption.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using platform::FakePlatform;

// A platform whose starts throw, as a failing framework call would.
class ThrowingPlatform : public platform::ScopedFakePlatform {
public:
    bool CreateProcess(const std::string& commandLine) override {
        ScopedFakePlatform::CreateProcess(commandLine);
        throw std::runtime_error("start refused");
    }
    bool ShellOpen(const std::string& name) override {
        ScopedFakePlatform::ShellOpen(name);
        throw std::runtime_error("open refused");
    }
};

bool TrayPresent() {
    return true;
}
bool TrayAbsent() {
    return false;
}

class ShellTest : public testing::Test {
public:
    ShellTest() {
        previousTrayCheck_ = TElTrayIcon::SetAvailabilityCheck(&TrayPresent);
        FormCuts = &cuts;
        window.show();
    }
    ~ShellTest() override {
        FormCuts = nullptr;
        TElTrayIcon::SetAvailabilityCheck(previousTrayCheck_);
    }

    // A part of the window built in code, found by its name as a control is.
    template <typename Object> Object* Part(const char* name) {
        auto* part = window.findChild<Object*>(QLatin1StringView(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    TElFormCaption* Caption() { return Part<TElFormCaption>("ElFormCaption1"); }
    TElTrayIcon* TrayIcon() { return Part<TElTrayIcon>("ElTrayIcon1"); }
    TElTrayInfo* Balloon() { return Part<TElTrayInfo>("ElTrayInfo1"); }

    QToolButton* Tool(int number) {
        return window.findChild<QToolButton*>(QStringLiteral("ToolButton%1").arg(number));
    }

    void ClickCaptionButton(int index) {
        const auto rects = Caption()->ButtonRects();
        ASSERT_TRUE(rects.at(static_cast<std::size_t>(index)).has_value());
        QTest::mouseClick(Caption(), Qt::LeftButton, {},
                          rects[static_cast<std::size_t>(index)]->center());
    }

    // As the window system delivers it, so a modal box can block it.
    void ClickCaptionButtonThroughTheWindow(int index) {
        const auto rects = Caption()->ButtonRects();
        ASSERT_TRUE(rects.at(static_cast<std::size_t>(index)).has_value());
        const QPoint centre = rects[static_cast<std::size_t>(index)]->center();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          Caption()->mapTo(&window, centre));
    }

    std::map<QString, QString> FieldTexts() {
        std::map<QString, QString> texts;
        for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
            texts[edit->objectName()] = edit->text();
        return texts;
    }

    QString Notice() {
        return Balloon()->Visible() ? Balloon()->Form()->InfoLabel->text() : QString();
    }

    TFormCuts cuts;
    TfrmCalc window;
    testing_gui::RecordedBoxes recorded;

private:
    TElTrayIcon::AvailabilityCheck previousTrayCheck_;
};

struct ActionCase {
    const char* control;
    std::function<void(ShellTest&)> press;
    FakePlatform::Call request;
    const char* noticeOnFailure; // nullptr: a failure shows nothing
};

// Ending the program ends the application's own loop, as in the program: run
// the press inside it and return the loop's exit code. Left outside a loop,
// the request to end would cut short every later modal loop of the suite.
int RunToExit(const std::function<void()>& press) {
    QTimer::singleShot(0, press);
    return QApplication::exec();
}

const std::vector<ActionCase>& Actions() {
    static const std::vector<ActionCase> actions = {
        {"ToolButton1",
         [](ShellTest& t) { t.Tool(1)->click(); },
         {"CreateProcess", "explorer.exe"},
         "CreateProcess failed;"},
        {"ToolButton2",
         [](ShellTest& t) { t.Tool(2)->click(); },
         {"ShellOpen", "winword"},
         "ShellExecute failed; winword"},
        {"ToolButton3",
         [](ShellTest& t) { t.Tool(3)->click(); },
         {"CreateProcess", "notepad.exe"},
         "CreateProcess failed;"},
        {"ToolButton4",
         [](ShellTest& t) { t.Tool(4)->click(); },
         {"ShellOpen", "uedit32"},
         "ShellExecute failed; uedit32"},
        {"ToolButton5",
         [](ShellTest& t) { t.Tool(5)->click(); },
         {"CreateProcess", "mspaint.exe"},
         "CreateProcess failed;"},
        {"caption button 2",
         [](ShellTest& t) { t.ClickCaptionButton(2); },
         {"CreateProcess", "calc.exe"},
         "CreateProcess failed; calc.exe  "},
        {"caption button 3",
         [](ShellTest& t) { t.ClickCaptionButton(3); },
         {"ShellAbout", "Quorvane|© Ostrelle"},
         nullptr},
        {"caption button 0",
         [](ShellTest& t) { EXPECT_EQ(RunToExit([&t] { t.ClickCaptionButton(0); }), 0); },
         {"Beep", ""},
         nullptr},
        {"menu Закрыть",
         [](ShellTest& t) { EXPECT_EQ(RunToExit([&t] { t.Part<QAction>("N3")->trigger(); }), 0); },
         {"Beep", ""},
         nullptr},
    };
    return actions;
}

TEST_F(ShellTest, EachControlRequestsExactlyItsCommand) {
    for (const bool starts : {true, false}) {
        for (const ActionCase& action : Actions()) {
            platform::ScopedFakePlatform fake;
            fake.processStarts = starts;
            fake.shellOpens = starts;
            Balloon()->Hide();
            const auto fieldsBefore = FieldTexts();
            action.press(*this);
            EXPECT_EQ(fake.calls, std::vector<FakePlatform::Call>{action.request})
                << action.control;
            // Every start that did not start a program says so.
            const bool failed = !starts && (action.request.what == "CreateProcess" ||
                                            action.request.what == "ShellOpen");
            EXPECT_EQ(Notice(), failed ? QString::fromUtf8(action.noticeOnFailure) : QString())
                << action.control << " starts " << starts;
            EXPECT_EQ(FieldTexts(), fieldsBefore) << action.control;
            EXPECT_TRUE(window.isVisible()) << action.control;
        }
    }
    EXPECT_TRUE(recorded.boxes.empty());
}

TEST_F(ShellTest, AFailureNoticeIsTheWindowsBalloonForThreeSeconds) {
    platform::ScopedFakePlatform fake;
    fake.processStarts = false;
    Tool(1)->click();
    EXPECT_EQ(Balloon()->ShowTime, 3000u);
    EXPECT_EQ(Balloon()->InfoType(), titInformation);
    EXPECT_FALSE(Balloon()->IsHTML());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Balloon()->Form()->Timer->remainingTime() < 2700; }));
    ClickCaptionButton(2);
    EXPECT_EQ(Notice(), QStringLiteral("CreateProcess failed; calc.exe  "));
    EXPECT_GT(Balloon()->Form()->Timer->remainingTime(), 2700);
}

TEST_F(ShellTest, ClickingTheBalloonHidesIt) {
    window.ShowNotice(QStringLiteral("note"));
    ASSERT_EQ(Notice(), QStringLiteral("note"));
    QTest::mouseClick(Balloon()->Form(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(Balloon()->Visible());
}

TEST_F(ShellTest, LaunchToolIgnoresIndexesOutsideItsTable) {
    platform::ScopedFakePlatform fake;
    fake.processStarts = false;
    for (const int index : {5, 6, -1, 1000})
        window.LaunchTool(index, nullptr);
    for (int number = 7; number <= 10; ++number)
        Tool(number)->click();
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_FALSE(Balloon()->Visible());
    window.LaunchTool(3, nullptr);
    EXPECT_EQ(fake.calls.back().argument, "C:\\Program Files\\UltraEdit\\uedit32.exe");
}

TEST_F(ShellTest, OnlyTheGuardedStartsDropTheirErrors) {
    struct GuardCase {
        int button;
        bool reported;
    };
    for (const GuardCase c : {GuardCase{1, true}, GuardCase{2, false}, GuardCase{3, false},
                              GuardCase{4, false}, GuardCase{5, true}}) {
        ThrowingPlatform throwing;
        recorded.boxes.clear();
        Tool(c.button)->click();
        EXPECT_EQ(recorded.boxes.size(), c.reported ? 1u : 0u) << "ToolButton" << c.button;
        EXPECT_EQ(throwing.calls.size(), 1u) << "ToolButton" << c.button;
    }
}

TEST_F(ShellTest, ToolButton6BringsTheCuttingWindowToTheFront) {
    cuts.setWindowTitle(QStringLiteral("kept"));
    Tool(6)->click();
    EXPECT_TRUE(cuts.isVisible());
    Tool(6)->click();
    EXPECT_TRUE(cuts.isVisible());
    cuts.showMinimized();
    Tool(6)->click();
    EXPECT_TRUE(cuts.isVisible());
    EXPECT_FALSE(cuts.isMinimized());
    EXPECT_EQ(cuts.windowTitle(), QStringLiteral("kept"));
}

// Ctrl and a digit press the toolbar button of that number, wherever the
// focus is in the window (a field, the keypad), and type nothing there; the
// buttons show no hint of it.
TEST_F(ShellTest, CtrlAndTheButtonsNumberPressesEachToolbarCommand) {
    const std::vector<FakePlatform::Call> commands = {{"CreateProcess", "explorer.exe"},
                                                      {"ShellOpen", "winword"},
                                                      {"CreateProcess", "notepad.exe"},
                                                      {"ShellOpen", "uedit32"},
                                                      {"CreateProcess", "mspaint.exe"}};
    for (const char* focus : {"dxEd", "dxCalculator1"}) {
        SCOPED_TRACE(focus);
        platform::ScopedFakePlatform fake;
        QApplication::setActiveWindow(&window);
        window.findChild<QWidget*>(QLatin1StringView(focus))->setFocus();
        for (int number = 1; number <= 5; ++number) {
            QTest::keyClick(&window, static_cast<Qt::Key>(Qt::Key_0 + number), Qt::ControlModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return fake.calls.size() == static_cast<std::size_t>(number);
            })) << "Ctrl+"
                << number;
        }
        EXPECT_EQ(fake.calls, commands);
        QTest::keyClick(&window, Qt::Key_6, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return cuts.isVisible() && QApplication::activeWindow() == &cuts;
        })) << "Ctrl+6";
        cuts.hide();
        EXPECT_EQ(Part<QLineEdit>("dxEd")->text(), QString());
        EXPECT_EQ(Part<QWidget>("dxResX")->property("text").toString(), QStringLiteral("0"));
    }
    for (int number = 1; number <= 10; ++number) {
        EXPECT_TRUE(Tool(number)->toolTip().isEmpty()) << number;
        EXPECT_EQ(Tool(number)->toolButtonStyle(), Qt::ToolButtonIconOnly) << number;
        // Buttons 7 to 10 have no command and no key.
        EXPECT_EQ(Tool(number)->shortcut().isEmpty(), number > 6) << number;
    }
}

// As the program starts: no cutting window until the button asks for one.
// It is built hidden then, shown as the one FormCuts, kept with its texts
// when closed and shown again, and gone with the main window.
TEST(CuttingWindowOnDemand, TheFirstPressBuildsTheWindowAndLaterPressesShowIt) {
    ASSERT_EQ(FormCuts, nullptr);
    {
        TfrmCalc window;
        window.show();
        auto* button = window.findChild<QToolButton*>(QStringLiteral("ToolButton6"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(FormCuts, nullptr);
        button->click();
        ASSERT_NE(FormCuts, nullptr);
        const QPointer<TFormCuts> built = FormCuts;
        EXPECT_TRUE(built->isVisible());
        EXPECT_EQ(built->windowTitle(), QStringLiteral("Режимы резания"));
        auto* diameter = built->findChild<QComboBox*>(QStringLiteral("BaseD"));
        ASSERT_NE(diameter, nullptr);
        diameter->setCurrentText(QStringLiteral("25"));
        built->close();
        EXPECT_FALSE(built->isVisible());
        button->click();
        EXPECT_EQ(FormCuts, built.data());
        EXPECT_TRUE(built->isVisible());
        EXPECT_EQ(diameter->currentText(), QStringLiteral("25"));
    }
    EXPECT_EQ(FormCuts, nullptr);
}

TEST_F(ShellTest, HidingIntoTheTrayAndRestoring) {
    const QRect geometry = window.geometry();
    Part<QAction>("N1")->trigger(); // visible: only brought to the front
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), geometry);

    ClickCaptionButton(1);
    EXPECT_FALSE(window.isVisible());
    Part<QAction>("N1")->trigger();
    EXPECT_TRUE(window.isVisible());

    ClickCaptionButton(1);
    TrayIcon()->OnClick(nullptr);
    EXPECT_TRUE(window.isVisible());
    ClickCaptionButton(1);
    TrayIcon()->OnDblClick(nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), geometry);
}

TEST_F(ShellTest, WithoutANotificationAreaButton1Minimises) {
    TElTrayIcon::SetAvailabilityCheck(&TrayAbsent);
    ClickCaptionButton(1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    Part<QAction>("N1")->trigger();
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(ShellTest, TheTrayMenuAndCaption) {
    EXPECT_EQ(TrayIcon()->Hint, QStringLiteral("Тарвиль"));
    const auto actions = Part<QMenu>("PopupMenuCalc")->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Восстановить "));
    EXPECT_EQ(actions[0]->toolTip(), QStringLiteral("Восстановить Окно"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(actions[2]->toolTip(), QStringLiteral("Закрыть программу"));
    EXPECT_EQ(Caption()->Title, QStringLiteral("Ostrelle"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The caption bar sits where the window's client area leaves room for it.
    EXPECT_EQ(Caption()->geometry(), QRect(4, 4, 283, 18));
}

TEST_F(ShellTest, TheResizeShapeShowsOnlyAtTheEdges) {
    ASSERT_EQ(window.size(), QSize(291, 392));
    struct ShapeCase {
        QPoint at;
        Qt::CursorShape shape;
    };
    // One move after the other: leaving an edge straight into the window's
    // panels takes the resize shape away again.
    for (const ShapeCase c :
         {ShapeCase{{1, 200}, Qt::SizeHorCursor}, ShapeCase{{150, 200}, Qt::ArrowCursor},
          ShapeCase{{289, 390}, Qt::SizeFDiagCursor}, ShapeCase{{280, 380}, Qt::ArrowCursor},
          ShapeCase{{150, 1}, Qt::SizeVerCursor}, ShapeCase{{150, 12}, Qt::ArrowCursor},
          ShapeCase{{289, 2}, Qt::SizeBDiagCursor}}) {
        QTest::mouseMove(&window, c.at);
        EXPECT_EQ(window.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST(LayoutCaptionButtons, RightAlignedAndDroppedWhenTheyNoLongerFit) {
    const std::vector<int> widths{16, 16, 70, 16};
    const auto wide = ui::LayoutCaptionButtons(283, 18, widths);
    EXPECT_EQ(wide[0], QRect(265, 2, 16, 14)); // button 0 at the far right
    EXPECT_EQ(wide[1], QRect(247, 2, 16, 14));
    EXPECT_EQ(wide[2], QRect(175, 2, 70, 14));
    EXPECT_EQ(wide[3], QRect(157, 2, 16, 14));

    struct FitCase {
        int width;
        int placed;
    };
    for (const FitCase c : {FitCase{283, 4}, FitCase{128, 4}, FitCase{127, 3}, FitCase{38, 2},
                            FitCase{37, 1}, FitCase{20, 1}, FitCase{19, 0}, FitCase{0, 0}}) {
        const auto rects = ui::LayoutCaptionButtons(c.width, 18, widths);
        const auto placed = std::count_if(rects.begin(), rects.end(),
                                          [](const auto& rect) { return rect.has_value(); });
        EXPECT_EQ(placed, c.placed) << "bar width " << c.width;
        for (std::size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(rects[i].has_value(), static_cast<int>(i) < c.placed) << c.width;
    }
}

// The system's own About box on top of the recording fake, and the real
// message boxes instead of the recording seam.
class RealBoxes : public platform::ScopedFakePlatform {
public:
    void ShellAbout(const std::string& appName, const std::string& otherText) override {
        platform::SystemPlatform().ShellAbout(appName, otherText);
    }

private:
    testing_gui::RealMessageBoxes realBoxes_;
};

std::vector<QMessageBox*> VisibleBoxes() {
    std::vector<QMessageBox*> visible;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            visible.push_back(box);
    return visible;
}

// Counts the requests to end the program that reach the application object
// while it lives.
class QuitRequests : public QObject {
public:
    QuitRequests() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == qApp && event->type() == QEvent::Quit)
            ++count;
        return false;
    }
};

// What a run of the application's loop returns when nothing else ended it.
constexpr int kStillRunning = 7;

// Runs the opening of a box inside the application's loop; while the box is
// up, `whileUp` acts and then OK is pressed on every box up. Returns the
// loop's exit code: kStillRunning unless something ended the program.
int RunWithBox(const std::function<void()>& open, const std::function<void()>& whileUp) {
    bool acted = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (acted || VisibleBoxes().empty())
            return;
        acted = true;
        // Taken before acting: a box goes out of sight with the window it belongs to.
        std::vector<QPointer<QMessageBox>> up;
        for (QMessageBox* box : VisibleBoxes())
            up.emplace_back(box);
        whileUp();
        for (const QPointer<QMessageBox>& box : up)
            if (box)
                box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    return RunToExit([&] {
        open();
        EXPECT_TRUE(acted);
        QTimer::singleShot(0, [] { QCoreApplication::exit(kStillRunning); });
    });
}

// No box ends the program: not the About box nor an error box, whether it
// belongs to the main window or to none, also when the main window went into
// the tray while it was up.
TEST_F(ShellTest, NoBoxEndsTheProgram) {
    struct BoxCase {
        const char* what;
        bool hiddenBefore; // the main window in the tray before the box opens
        std::function<void(ShellTest&)> open;
    };
    const BoxCase cases[] = {
        {"About box", false, [](ShellTest& t) { t.ClickCaptionButton(3); }},
        {"box of the main window", false,
         [](ShellTest& t) {
             ui::ShowMessageBox(&t.window, QStringLiteral("Ostrelle"), QStringLiteral("x"),
                                ui::BoxIcon::None);
         }},
        {"error box while no window of ours is active", true,
         [](ShellTest&) { ui::Application::ShowException("Floating point overflow"); }},
    };
    for (const BoxCase& c : cases) {
        RealBoxes real;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); })) << c.what;
        if (c.hiddenBefore) {
            Caption()->Buttons[1].OnClick(nullptr);
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeWindow(); })) << c.what;
        }
        QuitRequests quits;
        const int code =
            RunWithBox([&] { c.open(*this); }, [this] { Caption()->Buttons[1].OnClick(nullptr); });
        EXPECT_EQ(code, kStillRunning) << c.what;
        EXPECT_EQ(quits.count, 0) << c.what;
        EXPECT_TRUE(VisibleBoxes().empty()) << c.what;
        EXPECT_FALSE(window.isVisible()) << c.what; // still in the tray, texts kept
    }
}

// The About box is modal for the main window: a second click on its caption
// button while it is up opens no second box.
TEST_F(ShellTest, TheAboutBoxDoesNotStack) {
    RealBoxes real;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    std::size_t boxesAfterSecondClick = 0;
    bool clickedAgain = false;
    // The second click runs from its own timer: a box it stacked would hold
    // it in that box's loop, where the counting timer still runs.
    QTimer counter;
    counter.setInterval(5);
    QObject::connect(&counter, &QTimer::timeout, [&] {
        if (!clickedAgain || boxesAfterSecondClick)
            return;
        boxesAfterSecondClick = VisibleBoxes().size();
        for (QMessageBox* box : VisibleBoxes())
            box->button(QMessageBox::Ok)->click();
    });
    counter.start();
    const int code =
        RunWithBox([this] { ClickCaptionButton(3); },
                   [&] {
                       clickedAgain = true;
                       ClickCaptionButtonThroughTheWindow(3);
                       EXPECT_TRUE(QTest::qWaitFor([&] { return boxesAfterSecondClick; }));
                   });
    EXPECT_EQ(code, kStillRunning);
    EXPECT_EQ(boxesAfterSecondClick, 1u);
}

} // namespace
