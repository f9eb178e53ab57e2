#include "ui/ElFormCaption.h"

#include "tests/support/X11Wait.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

using testing_gui::IsExposed;
using testing_gui::kX11WaitMilliseconds;
using testing_gui::ProgramConnection;
using testing_gui::SyncWithWindowManager;
using testing_gui::SyncWithXServer;

// Where the X server has the window now, whatever Qt has heard of it yet.
QPoint ServerPosition(const QWidget& window) {
    SyncWithXServer();
    xcb_connection_t* connection = ProgramConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root,
                                      0, 0),
            nullptr),
        &std::free);
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
}

bool Xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList MoveTo(QPoint point) {
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

// Counts the presses the caption bar has been given; the second of two quick
// ones comes as a double click.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            ++presses;
        return false;
    }
};

// Under a real X server and window manager: a press and release on the caption
// bar as quick as a touchpad tap ends there; the window does not follow the
// pointer afterwards, however often it is done. A drag still moves it.
TEST(ElFormCaptionX11, AQuickClickEndsTheMoveWithItsRelease) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a real X server (run by the gui_x11 test)";
    QWidget form;
    auto* caption = new TElFormCaption(&form);
    caption->Title = QStringLiteral("Ostrelle");
    PressCounter counter;
    caption->installEventFilter(&counter);
    form.setGeometry(200, 200, 291, 200);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsExposed(form); }, kX11WaitMilliseconds));
    ASSERT_TRUE(SyncWithWindowManager()) << "the window manager does not answer";

    const QPoint start = ServerPosition(form);
    const QPoint onBar = start + caption->geometry().topLeft() + QPoint(40, 9);
    for (int round = 0; round < 25; ++round) {
        ASSERT_TRUE(Xdotool(MoveTo(onBar) << QStringLiteral("click") << QStringLiteral("1")))
            << "xdotool is missing";
        // The program has taken the press and asked what it asks in answer,
        // and the window manager has done what it was asked, before the
        // pointer goes away.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return counter.presses == round + 1; }, kX11WaitMilliseconds));
        QApplication::processEvents();
        ASSERT_TRUE(SyncWithWindowManager());
        ASSERT_TRUE(Xdotool(MoveTo(onBar + QPoint(120, 90))));
        ASSERT_TRUE(SyncWithWindowManager());
        const QPoint after = ServerPosition(form);
        if (after != start) {
            ADD_FAILURE() << "round " << round << ": the window followed the pointer to "
                          << after.x() << ", " << after.y();
            Xdotool({QStringLiteral("click"), QStringLiteral("1")}); // end the move
            return;
        }
    }

    // A drag moves the window by as much as the pointer.
    ASSERT_TRUE(Xdotool(MoveTo(onBar) << QStringLiteral("mousedown") << QStringLiteral("1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.presses == 26; }, kX11WaitMilliseconds));
    for (const QPoint step : {QPoint(10, 5), QPoint(40, 30)})
        ASSERT_TRUE(Xdotool(MoveTo(onBar + step)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            SyncWithWindowManager();
            return ServerPosition(form) == start + QPoint(40, 30);
        },
        kX11WaitMilliseconds));
    ASSERT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(SyncWithWindowManager());
    ASSERT_TRUE(Xdotool(MoveTo(onBar + QPoint(100, 100))));
    ASSERT_TRUE(SyncWithWindowManager());
    EXPECT_EQ(ServerPosition(form), start + QPoint(40, 30));
}

} // namespace
