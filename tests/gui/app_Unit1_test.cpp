#include "app/Unit1.h"
#include "platform/FakePlatform.h"
#include "tests/support/MessageBoxes.h"
#include "ui/ElFormCaption.h"
#include "ui/ProgramLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QLineEdit* Edit(const char* name) { return window.findChild<QLineEdit*>(name); }
    QString Text(const char* name) {
        return window.findChild<QWidget*>(name)->property("text").toString();
    }
    void SelectTab(int index) { window.findChild<QTabBar*>()->setCurrentIndex(index); }
    const TElTrayInfo& Notice() {
        return *window.findChild<TElTrayInfo*>(QStringLiteral("ElTrayInfo1"));
    }

    void TypeLine(const QString& text) {
        QLineEdit* line = Edit("dxEd");
        line->clear();
        line->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(line, &press);
        }
    }

    platform::ScopedFakePlatform platform;
    TfrmCalc window;
    testing_gui::RecordedBoxes recorded;
};

TEST_F(MainWindowTest, StartsWithTheInitialTexts) {
    for (const char* field : {"dxtheta", "dxf", "dxi", "dxj", "dxk", "dxResX"})
        EXPECT_EQ(Text(field), "0") << field;
    for (const char* field : {"dxR", "dxEd", "dxResY"})
        EXPECT_EQ(Text(field), "") << field;
    EXPECT_EQ(window.findChild<QTabBar*>()->currentIndex(), 0);
    EXPECT_EQ(window.size(), QSize(291, 392));
}

TEST_F(MainWindowTest, TheStatusBarShowsTheHintOfTheControlUnderThePointer) {
    const auto panels = window.findChild<QWidget*>("StatusBar1")->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_FALSE(panels[1]->text().isEmpty()); // the author line

    const auto pointer = [](QWidget* widget, QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(widget, &event);
    };
    const QString tabsHint = QStringLiteral("Панель сферических координат...");
    const struct {
        QWidget* widget;
        QEvent::Type event;
        QString hint;
    } moves[] = {
        {window.findChild<QWidget*>("btCalcSf"), QEvent::Enter, "Расчет сферических координат"},
        {window.findChild<QWidget*>("btCalcSf"), QEvent::Leave, tabsHint}, // back over the tabs
        {window.findChild<QWidget*>("dxi"), QEvent::Enter, "компонента i"},
        {window.findChild<QWidget*>("Label4"), QEvent::Enter, ""}, // a control without a hint
        {window.findChild<QTabBar*>(), QEvent::Enter, tabsHint},   // a part of a control
        {window.findChild<QWidget*>("dxResY"), QEvent::Enter, "y="},
        {&window, QEvent::Leave, ""},
    };
    for (const auto& move : moves) {
        pointer(move.widget, move.event);
        EXPECT_EQ(panels[0]->text(), move.hint) << move.widget->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, EnterInAFieldRunsTheCalculation) {
    Edit("dxtheta")->setText("90");
    Edit("dxf")->setText("90");
    Edit("dxtheta")->setFocus();
    QTest::keyClick(Edit("dxtheta"), Qt::Key_Return);
    EXPECT_EQ(Text("dxj"), "1.000000");
    EXPECT_EQ(Text("dxR"), "1.0000");
}

TEST_F(MainWindowTest, TypedLettersBecomeLowerCaseAndEveryChangeRecalculates) {
    SelectTab(1);
    TypeLine("1E-3 0 0");
    EXPECT_EQ(Text("dxEd"), "1e-3 0 0");
    EXPECT_EQ(Text("dxi"), "1.000000");
    EXPECT_EQ(Text("dxtheta"), "90.0000");

    TypeLine("(0;1;0)");
    EXPECT_EQ(Text("dxj"), "1.000000");
    EXPECT_EQ(Text("dxf"), "90.0000");

    SelectTab(0);
    TypeLine("30|60|5");
    EXPECT_EQ(Text("dxi"), "0.250000");
    EXPECT_EQ(Text("dxR"), "1.0000");
    TypeLine("ПРИВЕТ");
    EXPECT_EQ(Text("dxEd"), "привет");
}

TEST_F(MainWindowTest, TransferWritesTheLineAndAnEqualLineRunsNothing) {
    Edit("dxtheta")->setText("45");
    Edit("dxf")->setText("90");
    window.findChild<QPushButton*>("btCalcSf")->click();
    window.findChild<QPushButton*>("btEditTrans")->click();
    EXPECT_EQ(Text("dxEd"), "45.0000 90.0000 ");
    Edit("dxR")->setText("kept");
    window.findChild<QPushButton*>("btEditTrans")->click();
    EXPECT_EQ(Text("dxR"), "kept");
}

TEST_F(MainWindowTest, OverflowShowsTheErrorBoxAndKeepsTheFields) {
    SelectTab(1);
    Edit("dxi")->setText("1e200");
    Edit("dxtheta")->setText("7");
    window.findChild<QPushButton*>("btCalcSf")->click();
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, "Floating point overflow.");
    EXPECT_EQ(recorded.boxes[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(recorded.boxes[0].icon, ui::BoxIcon::Error);
    EXPECT_EQ(Text("dxi"), "1e200");
    EXPECT_EQ(Text("dxtheta"), "7");
}

// In the free-text line the overflow is told in the balloon, where it takes
// none of the keys typed next; "Расчет" tells it in the error box.
TEST_F(MainWindowTest, ANumberBeyondTheDoubleRangeIsAnOverflowWhereverItIsTyped) {
    Edit("dxEd")->setText("1e400 30");
    EXPECT_TRUE(recorded.boxes.empty());
    EXPECT_EQ(Notice().Message(), "Floating point overflow.");
    EXPECT_TRUE(Notice().Visible());
    EXPECT_EQ(Text("dxtheta"), "0");
    EXPECT_EQ(Text("dxf"), "0");
    Edit("dxtheta")->setText("1e400");
    window.findChild<QPushButton*>("btCalcSf")->click();
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, "Floating point overflow.");
    EXPECT_EQ(Text("dxtheta"), "1e400");
    EXPECT_EQ(Text("dxf"), "0");
}

// Typed key by key, "1e400 1 1" opens nothing modal at the "0" and loses no
// key after it; the fields keep what the last readable line gave.
TEST_F(MainWindowTest, TypingAnOverflowIntoTheLineOpensNoBoxAndLosesNoKey) {
    for (const int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        SelectTab(tab);
        TypeLine("1e400 1 1");
        EXPECT_TRUE(recorded.boxes.empty());
        EXPECT_EQ(Text("dxEd"), "1e400 1 1");
        EXPECT_EQ(Notice().Message(), "Floating point overflow.");
        EXPECT_TRUE(Notice().Visible());
        EXPECT_TRUE(Edit("dxEd")->hasFocus());
    }
    SelectTab(1);
    TypeLine("1e400 1 1");
    EXPECT_EQ(Text("dxi"), "1.000000"); // from "1e40"
    EXPECT_EQ(Text("dxtheta"), "90.0000");
}

TEST_F(MainWindowTest, AnEightyTwoCharacterLineIsReadWhole) {
    SelectTab(1);
    const QString half = "0.707106781186547524400844362104849039";
    TypeLine(half + " " + half + " -0.5");
    EXPECT_EQ(Text("dxEd").size(), 82);
    EXPECT_EQ(Text("dxk"), "-0.447214");
    EXPECT_EQ(Text("dxtheta"), "116.5651");
    EXPECT_TRUE(recorded.boxes.empty());
}

// Whether the field shows its whole text: the room a line edit gives its
// text is its contents rectangle less its text margins and the line's own
// margin of 2 pixels a side. (A text that fills the room exactly scrolls by
// one pixel for the cursor, which costs only the first glyph's side bearing.)
bool ShowsWholeText(const QLineEdit* edit) {
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->rect();
    panel.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit)
                          : 0;
    panel.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, edit)
                               .marginsRemoved(edit->textMargins());
    const int lineMargin = 2;
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= contents.width() - 2 * lineMargin;
}

// The pixel layout holds with the fonts the program is installed with: the
// widest values, every control's hint and the caption bar's text button.
TEST_F(MainWindowTest, EveryTextFitsItsControl) {
    const struct {
        const char* field;
        QString widest;
    } fields[] = {{"dxtheta", "-180.0000"},
                  {"dxf", "-180.0000"},
                  {"dxi", "-0.707107"},
                  {"dxj", "-0.707107"},
                  {"dxk", "-0.707107"}};
    for (const auto& f : fields) {
        Edit(f.field)->setText(f.widest);
        EXPECT_TRUE(ShowsWholeText(Edit(f.field))) << f.field;
    }

    // The free-text line's hint names the forms the line takes: it shows whole.
    const QLabel* hintPanel =
        window.findChild<QWidget*>("StatusBar1")->findChildren<QLabel*>().front();
    EXPECT_LE(hintPanel->fontMetrics().horizontalAdvance(Edit("dxEd")->toolTip()),
              hintPanel->contentsRect().width() - hintPanel->indent());

    const auto* caption = window.findChild<TElFormCaption*>();
    const auto rects = caption->ButtonRects();
    QFont bold = ui::ProgramFont();
    bold.setBold(true);
    const int air = 2 * 1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ASSERT_TRUE(rects[i].has_value()) << i;
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(caption->Buttons[i].Caption) + air,
                  rects[i]->width())
            << caption->Buttons[i].Caption.toStdString();
    }
}

TEST_F(MainWindowTest, NumberTextIgnoresTheProcessLocale) {
    // The application object has set the C library's locale from the
    // environment; under ru_RU.UTF-8 printf and strtod would use commas.
    SelectTab(1);
    Edit("dxi")->setText("0,6");
    Edit("dxj")->setText("0.8");
    window.findChild<QPushButton*>("btCalcSf")->click();
    EXPECT_EQ(Text("dxi"), "0.600000");
    EXPECT_EQ(Text("dxj"), "0.800000");
    EXPECT_EQ(Text("dxf"), "53.1301");
}

} // namespace
