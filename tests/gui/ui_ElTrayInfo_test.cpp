#include "ui/ElTrayInfo.h"

#include "tests/support/X11Wait.h"
#include "ui/ElTrayIcon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using testing_gui::HasInputFocus;
using testing_gui::IsExposed;
using testing_gui::kX11WaitMilliseconds;
using testing_gui::SyncWithWindowManager;

struct PlacementCase {
    const char* desktop;
    QRect screen;
    QRect workArea;
    QPoint expected; // for a 200 x 30 notice
};

TEST(PlaceNotice, SitsBesideThePanelInTheWorkAreaCorner) {
    const QSize size(200, 30);
    const PlacementCase cases[] = {
        // Right edge on the work area's right, lower edge on the panel's top.
        {"panel at the bottom", {0, 0, 1280, 1024}, {0, 0, 1280, 984}, {1080, 954}},
        // Left edge on the panel's right, lower edge on the work area's bottom.
        {"panel on the left", {0, 0, 1280, 1024}, {60, 0, 1220, 1024}, {60, 994}},
        {"panel at the top", {0, 0, 1280, 1024}, {0, 28, 1280, 996}, {1080, 28}},
        {"panel on the right", {0, 0, 1280, 1024}, {0, 0, 1230, 1024}, {1030, 994}},
        {"no panel", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {1080, 994}},
        // A top bar and a thicker dock at the bottom: the dock is the panel.
        {"top bar and bottom dock", {0, 0, 1280, 1024}, {0, 24, 1280, 952}, {1080, 946}},
        {"second screen, panel at the bottom",
         {1280, 0, 1920, 1080},
         {1280, 0, 1920, 1040},
         {3000, 1010}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::PlaceNotice(c.screen, c.workArea, size), c.expected) << c.desktop;
}

struct IconPlacementCase {
    const char* desktop;
    QRect screen;
    QRect workArea;
    QRect icon;      // the program's icon in the notification area
    QPoint expected; // for a 200 x 30 notice
};

// Where the desktop tells where the program's icon is, the notice sits beside
// it, inside the work area, on the side away from the screen's edge.
TEST(PlaceNotice, SitsBesideTheTrayIconWhereItsPlaceIsKnown) {
    const QSize size(200, 30);
    const QRect screen(0, 0, 1280, 1024);
    const IconPlacementCase cases[] = {
        {"tray at the top right", screen, {0, 28, 1280, 996}, {1200, 2, 24, 24}, {1024, 28}},
        // A panel that keeps no strip of the screen for itself.
        {"top panel over the work area", screen, screen, {1200, 2, 24, 24}, {1024, 26}},
        {"tray at the top left", screen, {0, 28, 1280, 996}, {10, 2, 24, 24}, {10, 28}},
        {"tray at the bottom right", screen, {0, 0, 1280, 984}, {1100, 990, 24, 24}, {924, 954}},
        {"tray on the left, high up", screen, {60, 0, 1220, 1024}, {18, 100, 24, 24}, {60, 100}},
        {"tray on the right, low down",
         screen,
         {0, 0, 1230, 1024},
         {1240, 900, 24, 24},
         {1030, 894}},
        {"second screen, tray at its top right",
         {1280, 0, 1920, 1080},
         {1280, 32, 1920, 1048},
         {3160, 4, 24, 24},
         {2984, 32}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::PlaceNotice(c.screen, c.workArea, size, c.icon), c.expected) << c.desktop;
    // No place, or one on no screen, is no place: the panel decides.
    for (const QRect& unknown : {QRect(), QRect(5000, 5000, 24, 24)})
        EXPECT_EQ(ui::PlaceNotice(screen, {0, 28, 1280, 996}, size, unknown), QPoint(1080, 28));
}

// What a label with this text and format shows, as plain text.
QString Shown(const QLabel& label) {
    if (label.textFormat() == Qt::PlainText)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

class ElTrayInfo : public ::testing::Test {
protected:
    TElTrayInfo info;
    int shows = 0;
    int clicks = 0;

    void SetUp() override {
        info.OnShow = [this](QObject* sender) {
            EXPECT_EQ(sender, &info);
            ++shows;
        };
    }
};

TEST_F(ElTrayInfo, ShowsTheMessageAsWrittenWithOrWithoutMarkup) {
    const QString message = QString::fromUtf8("Vc <= 0 и z < 1 & D>0\nвторая строка");
    for (const bool html : {false, true}) {
        info.SetIsHTML(html);
        info.SetMessage(message);
        info.Show();
        EXPECT_EQ(Shown(*info.Form()->InfoLabel), message) << "markup " << html;
    }
    info.SetMessage(QStringLiteral("<b>bold</b>"));
    info.Show();
    EXPECT_EQ(Shown(*info.Form()->InfoLabel), QStringLiteral("bold"));
}

TEST_F(ElTrayInfo, IsSizedAroundItsLabelAndPlacedByThePanel) {
    info.SetMessage(QStringLiteral("CreateProcess failed;"));
    info.Show();
    const TTrayInfoForm& form = *info.Form();
    const QSize label = form.InfoLabel->size();
    EXPECT_EQ(form.size(), QSize(38 + label.width(), std::max(20, label.height() + 4)));
    EXPECT_EQ(form.InfoLabel->pos(), QPoint(28, 2));
    EXPECT_EQ(form.Image1->geometry(), QRect(4, 2, 16, 16));
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(form.pos(),
              ui::PlaceNotice(screen->geometry(), screen->availableGeometry(), form.size()));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::ToolTip));
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
}

std::optional<QRect> IconAtTheTopRight() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QRect(screen.right() - 40, screen.top() + 2, 24, 24);
}

TEST_F(ElTrayInfo, IsPlacedBesideTheTrayIconWhereTheDesktopTellsItsPlace) {
    const auto previous = TElTrayIcon::SetPlaceCheck(&IconAtTheTopRight);
    info.SetMessage(QStringLiteral("CreateProcess failed;"));
    info.Show();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint beside = ui::PlaceNotice(screen->geometry(), screen->availableGeometry(),
                                          info.Form()->size(), IconAtTheTopRight());
    EXPECT_EQ(info.Form()->pos(), beside);
    EXPECT_LT(info.Form()->geometry().bottom(), screen->geometry().center().y());
    EXPECT_EQ(TElTrayIcon::SetPlaceCheck(previous), &IconAtTheTopRight);
}

TEST_F(ElTrayInfo, HidesItselfAfterItsShowTime) {
    info.ShowTime = 60;
    info.SetMessage(QStringLiteral("x"));
    info.Show();
    EXPECT_TRUE(info.Visible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !info.Visible(); }));
}

TEST_F(ElTrayInfo, ZeroShowTimeKeepsItUp) {
    info.SetMessage(QStringLiteral("x"));
    info.Show();
    EXPECT_FALSE(info.Form()->Timer->isActive());
    // A balloon of the shortest show time, shown after it, has hidden itself.
    TElTrayInfo brief;
    brief.ShowTime = 1;
    brief.SetMessage(QStringLiteral("brief"));
    brief.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !brief.Visible(); }));
    EXPECT_TRUE(info.Visible());
}

TEST_F(ElTrayInfo, TheSecondOfTwoNoticesStaysItsFullTime) {
    info.ShowTime = 3000;
    info.SetMessage(QStringLiteral("first"));
    info.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.Form()->Timer->remainingTime() < 2700; }));
    info.SetMessage(QStringLiteral("second"));
    info.Show();
    EXPECT_EQ(info.Form()->InfoLabel->text(), QStringLiteral("second"));
    EXPECT_GT(info.Form()->Timer->remainingTime(), 2700);
    EXPECT_TRUE(info.Visible());
}

TEST_F(ElTrayInfo, ANewMessageWhileUpShowsAgainAnEqualOneDoesNot) {
    info.SetMessage(QStringLiteral("a"));
    EXPECT_EQ(shows, 0) << "setting the message alone shows nothing";
    info.Show();
    info.SetMessage(QStringLiteral("a"));
    EXPECT_EQ(shows, 1);
    info.SetMessage(QStringLiteral("b"));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(info.Form()->InfoLabel->text(), QStringLiteral("b"));
    info.SetInfoType(titError);
    EXPECT_EQ(shows, 3);
}

void SendMouse(QWidget* target, QEvent::Type type) {
    const QPoint inside(2, 2);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, inside, inside, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST_F(ElTrayInfo, AClickAnywhereOnItReachesOnClick) {
    int doubleClicks = 0;
    info.OnClick = [this](QObject*) { ++clicks; };
    info.OnDblClick = [&](QObject*) { ++doubleClicks; };
    info.SetMessage(QStringLiteral("click me"));
    info.Show();
    const TTrayInfoForm& form = *info.Form();
    using E = QEvent;
    struct ClickCase {
        const char* what;
        QWidget* target;
        std::vector<QEvent::Type> events;
        int clicks;
        int doubleClicks;
    };
    const ClickCase cases[] = {
        {"click on the label", form.InfoLabel, {E::MouseButtonPress, E::MouseButtonRelease}, 1, 0},
        {"click on the icon", form.Image1, {E::MouseButtonPress, E::MouseButtonRelease}, 1, 0},
        {"click on the panel", form.Panel1, {E::MouseButtonPress, E::MouseButtonRelease}, 1, 0},
        // The second release of a double click is no second click.
        {"double click",
         form.InfoLabel,
         {E::MouseButtonPress, E::MouseButtonRelease, E::MouseButtonDblClick,
          E::MouseButtonRelease},
         1,
         1},
    };
    for (const ClickCase& c : cases) {
        clicks = doubleClicks = 0;
        for (const QEvent::Type type : c.events)
            SendMouse(c.target, type);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(doubleClicks, c.doubleClicks) << c.what;
    }
}

TEST(ElTrayInfoLifetime, DestroyedWhileUpHidesWithoutCallingBack) {
    int hides = 0;
    {
        TElTrayInfo info;
        info.OnHide = [&](QObject*) { ++hides; };
        info.SetMessage(QStringLiteral("x"));
        info.Show();
    }
    EXPECT_EQ(hides, 0);
}

// Under a real X server: typing goes on into the field while a notice appears.
TEST(ElTrayInfoX11, TypingKeepsTheFocusWhileANoticeAppears) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a real X server (run by the gui_x11 test)";
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    window.resize(300, 60);
    window.show();
    window.activateWindow();
    // Active on the X server's word, once the window manager has acted on the
    // map and on the request to activate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsExposed(window); }, kX11WaitMilliseconds));
    ASSERT_TRUE(SyncWithWindowManager()) << "the window manager does not answer";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return edit->hasFocus() && window.isActiveWindow() && HasInputFocus(window); },
        kX11WaitMilliseconds));

    auto type = [](const char* text) {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("type"), QStringLiteral("--delay"),
                                  QStringLiteral("20"), QString::fromLatin1(text)});
    };
    ASSERT_EQ(type("ab"), 0) << "xdotool is missing";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return edit->text() == QStringLiteral("ab"); }, kX11WaitMilliseconds))
        << edit->text().toStdString();

    TElTrayInfo info;
    // Up for the whole test however slow the machine: the focus is in question here.
    info.ShowTime = 600000;
    info.SetMessage(QStringLiteral("CreateProcess failed;"));
    info.Show();
    // The notice is on the screen, and the server and the window manager have
    // carried out all that showing it asked for (a focus change, if any)
    // before the keys come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsExposed(*info.Form()); }, kX11WaitMilliseconds));
    ASSERT_TRUE(SyncWithWindowManager()) << "the window manager does not answer";
    ASSERT_TRUE(info.Visible());
    ASSERT_EQ(type("cd"), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == QStringLiteral("abcd"); },
                                kX11WaitMilliseconds))
        << edit->text().toStdString();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_TRUE(info.Visible());
}

} // namespace
