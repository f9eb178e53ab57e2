/*
 * Exercises the TdxCalculator keypad and TdxCalcDisplay with simulated keys and mouse events on a
 * fake platform, which supplies the decimal separator and the clipboard. KeypadTest reproduces the
 * main window's setup: a 206 x 136 keypad with a single border, bound to a display through
 * SetAssociate, and a comma separator. Shown reads the display, while Centre and ClickButton aim
 * at the middle of a button's rectangle. Standalone tests cover the default layout, the base
 * keypad with no display, binding to a plain QLineEdit, display height and both decimal marks. The
 * overflow cases check that an error ends in a message box rather than an exception.
 */
#include "calculator/widgets/CalcDisplay.h"
#include "calculator/widgets/Calculator.h"
#include "platform/FakePlatform.h"
#include "tests/support/CalcTestInput.h"
#include "tests/support/MessageBoxes.h"
#include "ui/DefaultButton.h"
#include "ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace calculator;
using namespace calctest;

namespace {

// A keypad bound to its display, as in the main window: a one-pixel border,
// 206 x 136 outside, a comma as decimal separator.
class KeypadTest : public testing::Test {
protected:
    KeypadTest() {
        system.decimalSeparator = ',';
        window.resize(300, 250);
        display = new TdxCalcDisplay(&window);
        keypad = new TdxCalculator(&window);
        keypad->SetBorderStyle(bsSingle);
        keypad->setGeometry(0, 30, 206, 136);
        // Binding the display lets key and click results appear in Shown, and text set on the
        // display becomes the keypad's operand, as AnOverflowStopsAtTheKeypad relies on.
        keypad->SetAssociate(display);
        window.show();
    }

    QString Shown() const { return display->Text(); }
    QPoint Centre(TdxCalcButtonKind kind) const { return keypad->ButtonRect(kind).center(); }
    void ClickButton(TdxCalcButtonKind kind) { Click(keypad, Centre(kind)); }

    platform::ScopedFakePlatform system;
    QWidget window;
    TdxCalcDisplay* display;
    TdxCalculator* keypad;
};

TEST_F(KeypadTest, MainWindowSizeKeepsItsLayout) {
    EXPECT_EQ(keypad->size(), QSize(206, 136));
    // The one-pixel border takes 2 pixels off each dimension: 206 x 136 outside leaves 204 x 134
    // inside.
    EXPECT_EQ(keypad->contentsRect().size(), QSize(204, 134));
    const CalcMetrics& m = keypad->Metrics();
    EXPECT_EQ(m.buttonHeight, 22);
    EXPECT_EQ(m.buttonWidth, 28);
    EXPECT_EQ(m.topButtonWidth, 48);
    // Buttons lie inside the border.
    EXPECT_EQ(keypad->ButtonRect(cbMC).topLeft(), QPoint(5, 31));
    EXPECT_EQ(keypad->GetButtonKindAt(5, 31), cbMC);
}

TEST_F(KeypadTest, LargerKeypadSnapsToItsLayout) {
    // 302 x 202 is not kept. The keypad snaps to a size its layout gives, 306 x 203, with 33-pixel
    // buttons.
    keypad->resize(302, 202);
    EXPECT_EQ(keypad->Metrics().buttonHeight, 33);
    EXPECT_EQ(keypad->size(), QSize(306, 203));
}

TEST_F(KeypadTest, MousePressesOnlyWhenReleasedOverTheSameButton) {
    // Pressed and released outside: nothing.
    Mouse(keypad, QEvent::MouseButtonPress, Centre(cbNum5));
    EXPECT_TRUE(keypad->IsButtonDown(cbNum5));
    // Moving off while held raises the button, and releasing over 6 presses neither button.
    Mouse(keypad, QEvent::MouseMove, Centre(cbNum6), Qt::LeftButton);
    EXPECT_FALSE(keypad->IsButtonDown(cbNum5));
    Mouse(keypad, QEvent::MouseButtonRelease, Centre(cbNum6));
    EXPECT_EQ(Shown(), "0");

    // Moved back inside before the release: pressed.
    Mouse(keypad, QEvent::MouseButtonPress, Centre(cbNum5));
    Mouse(keypad, QEvent::MouseMove, QPoint(-20, -20), Qt::LeftButton);
    Mouse(keypad, QEvent::MouseMove, Centre(cbNum5), Qt::LeftButton);
    Mouse(keypad, QEvent::MouseButtonRelease, Centre(cbNum5));
    EXPECT_EQ(Shown(), "5");
    EXPECT_FALSE(keypad->IsButtonDown(cbNum5));

    // A press in a gap presses nothing.
    Click(keypad, QPoint(38, 71));
    EXPECT_EQ(Shown(), "5");
}

TEST_F(KeypadTest, RightButtonPressesNothing) {
    Click(keypad, Centre(cbNum7), Qt::RightButton);
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(keypad->IsButtonDown(cbNum7));
}

TEST_F(KeypadTest, QuickSecondClickIsASecondPress) {
    ClickButton(cbNum3);
    // The second click arrives as a double-click press but counts as a normal press, so 3 is
    // entered twice, giving 33.
    Mouse(keypad, QEvent::MouseButtonDblClick, Centre(cbNum3));
    Mouse(keypad, QEvent::MouseButtonRelease, Centre(cbNum3));
    EXPECT_EQ(Shown(), "33");
}

TEST_F(KeypadTest, HeldDigitTypesOnceAndHeldBackspaceRepeats) {
    // Auto-repeated presses of a held digit add nothing, so 5 appears once and the button stays
    // down until the real release.
    KeyDown(keypad, Qt::Key_5, "5");
    KeyDown(keypad, Qt::Key_5, "5", Qt::NoModifier, true);
    KeyUp(keypad, Qt::Key_5, "5", Qt::NoModifier, true); // auto-repeat pairs
    KeyDown(keypad, Qt::Key_5, "5", Qt::NoModifier, true);
    EXPECT_EQ(Shown(), "5");
    EXPECT_TRUE(keypad->IsButtonDown(cbNum5));
    KeyUp(keypad, Qt::Key_5, "5");
    EXPECT_FALSE(keypad->IsButtonDown(cbNum5));

    // From 5 the display reads 51234. One backspace press and two repeats delete three digits,
    // leaving 51.
    Type(keypad, "1234");
    KeyDown(keypad, Qt::Key_Backspace, "\b");
    KeyDown(keypad, Qt::Key_Backspace, "\b", Qt::NoModifier, true);
    KeyDown(keypad, Qt::Key_Backspace, "\b", Qt::NoModifier, true);
    EXPECT_EQ(Shown(), "51");
    KeyUp(keypad, Qt::Key_Backspace, "\b");
}

TEST_F(KeypadTest, AnotherKeyReleasesTheHeldButton) {
    KeyDown(keypad, Qt::Key_4, "4");
    // Pressing 2 while 4 is held raises 4 and holds 2. A later auto-repeat flagged for 4 therefore
    // counts as a new press, and 4, 2, 4 gives 424.
    KeyDown(keypad, Qt::Key_2, "2");
    EXPECT_FALSE(keypad->IsButtonDown(cbNum4));
    EXPECT_TRUE(keypad->IsButtonDown(cbNum2));
    KeyDown(keypad, Qt::Key_4, "4", Qt::NoModifier, true);
    EXPECT_EQ(Shown(), "424");
}

TEST_F(KeypadTest, KeyAndCharacterTablesReachTheEngine) {
    const struct {
        const char* name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QString shown;
        QString clipboard;
    } cases[] = {
        // Starting from 12,5 in the display, memory 0.
        {"C clears", Qt::Key_C, "c", Qt::NoModifier, "0", "9"},
        {"Ctrl+C copies", Qt::Key_C, "\x03", Qt::ControlModifier, "12,5", "12,5"},
        {"Ctrl+Insert copies", Qt::Key_Insert, "", Qt::ControlModifier, "12,5", "12,5"},
        {"Ctrl+Shift+Insert does nothing", Qt::Key_Insert, "",
         Qt::ControlModifier | Qt::ShiftModifier, "12,5", "9"},
        {"Shift+Insert pastes", Qt::Key_Insert, "", Qt::ShiftModifier, "9", "9"},
        {"Ctrl+V pastes", Qt::Key_V, "\x16", Qt::ControlModifier, "9", "9"},
        {"R is the reciprocal", Qt::Key_R, "r", Qt::NoModifier, "0,08", "9"},
        {"Ctrl+R recalls memory", Qt::Key_R, "\x12", Qt::ControlModifier, "0", "9"},
        // The same keys under the Russian layout.
        {"the C key clears", 0x0421, "с", Qt::NoModifier, "0", "9"},
        {"Ctrl and the C key copy", 0x0421, "с", Qt::ControlModifier, "12,5", "12,5"},
        {"Ctrl and the V key paste", 0x041C, "м", Qt::ControlModifier, "9", "9"},
        {"the R key is the reciprocal", 0x041A, "к", Qt::NoModifier, "0,08", "9"},
        {"a period adds no second mark", Qt::Key_Period, ".", Qt::NoModifier, "12,5", "9"},
        {"F9 changes the sign", Qt::Key_F9, "", Qt::NoModifier, "-12,5", "9"},
        {"@ is the root", Qt::Key_At, "@", Qt::NoModifier, "3,535533905933", "9"},
        {"Escape clears", Qt::Key_Escape, "\x1b", Qt::NoModifier, "0", "9"},
    };
    // Each case resets with Escape, puts 9 on the fake clipboard and types 12,5, then sends one
    // key. R gives 1 / 12.5 = 0,08, and @ gives the square root, shown as 3,535533905933. The
    // clipboard column shows whether the key copied 12,5 over the 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Key(keypad, Qt::Key_Escape, "\x1b");
        system.clipboard = "9";
        Type(keypad, "12,5");
        Key(keypad, c.key, c.text, c.modifiers);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(QString::fromStdString(system.clipboard), c.clipboard);
    }
}

// Under either regional separator both marks typed on the keyboard enter the
// fraction, and a number pasted with either mark is read whole.
TEST(KeypadDecimalMarks, KeyboardAndPasteTakeEitherMark) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        // Each pass builds its own fake platform and widgets, so the separator is set before the
        // keypad exists. Typed '2.5' and '2,5' both show 2 and 5 joined by the current separator,
        // and both pasted forms are read whole.
        platform::ScopedFakePlatform system;
        system.decimalSeparator = separator;
        QWidget window;
        auto* display = new TdxCalcDisplay(&window);
        auto* keypad = new TdxCalculator(&window);
        keypad->SetAssociate(display);
        const QString expected = QStringLiteral("2") + QChar(separator) + QStringLiteral("5");
        for (const char* typed : {"2.5", "2,5"}) {
            Key(keypad, Qt::Key_Escape, "\x1b");
            Type(keypad, typed);
            EXPECT_EQ(display->Text(), expected) << typed;
        }
        for (const char* pasted : {"0.502519", "0,502519"}) {
            Key(keypad, Qt::Key_Escape, "\x1b");
            system.clipboard = pasted;
            Key(keypad, Qt::Key_V, "\x16", Qt::ControlModifier);
            EXPECT_EQ(display->Text(),
                      QStringLiteral("0") + QChar(separator) + QStringLiteral("502519"))
                << pasted;
        }
    }
}

TEST_F(KeypadTest, EnterGoesToTheWindowsDefaultButtonFirst) {
    Type(keypad, "2+3");
    Key(keypad, Qt::Key_Return, "\r");
    // With no default button, Return computes 2 + 3 = 5.
    EXPECT_EQ(Shown(), "5");

    auto* button = new QPushButton(&window);
    ui::SetDefaultButton(&window, button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    Type(keypad, "+4");
    // Once the window has a default button, Return clicks it instead. The display stays at 4, the
    // last operand, so 5 + 4 is not computed.
    Key(keypad, Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shown(), "4");
}

TEST_F(KeypadTest, MemoryButtonsAreGrayedWhileMemoryIsZeroAndStillWork) {
    EXPECT_TRUE(keypad->Engine().IsButtonGrayed(cbMC));
    EXPECT_TRUE(keypad->Engine().IsButtonGrayed(cbMR));
    // MR still works while grayed and recalls zero.
    ClickButton(cbMR);
    EXPECT_EQ(Shown(), "0");
    Type(keypad, "7");
    ClickButton(cbMS);
    EXPECT_FALSE(keypad->Engine().IsButtonGrayed(cbMC));
    EXPECT_FALSE(keypad->Engine().IsButtonGrayed(cbMR));
    // A size change lays out again and clears the memory.
    keypad->resize(207, 137);
    keypad->resize(206, 136);
    EXPECT_TRUE(keypad->Engine().IsButtonGrayed(cbMR));
    EXPECT_EQ(Shown(), "7");
}

TEST_F(KeypadTest, ExtraFlatStyleTracksTheHotButton) {
    keypad->SetButtonStyle(bsExtraFlat);
    // In the extra-flat style, a move with no button or with the right button makes the button
    // under the cursor hot, and a gap sets cbNone.
    Mouse(keypad, QEvent::MouseMove, Centre(cbNum8), Qt::NoButton);
    EXPECT_EQ(keypad->HotButton(), cbNum8);
    Mouse(keypad, QEvent::MouseMove, QPoint(38, 71), Qt::NoButton);
    EXPECT_EQ(keypad->HotButton(), cbNone);
    Mouse(keypad, QEvent::MouseMove, Centre(cbNum1), Qt::RightButton);
    EXPECT_EQ(keypad->HotButton(), cbNum1);
    // A left press in a gap captures the mouse: the hot button stays.
    Mouse(keypad, QEvent::MouseButtonPress, QPoint(38, 71));
    Mouse(keypad, QEvent::MouseMove, Centre(cbNum2), Qt::LeftButton);
    EXPECT_EQ(keypad->HotButton(), cbNum1);
    Mouse(keypad, QEvent::MouseButtonRelease, Centre(cbNum2));
    Mouse(keypad, QEvent::MouseMove, Centre(cbAdd), Qt::NoButton);
    EXPECT_EQ(keypad->HotButton(), cbAdd);
    // Leaving the widget clears the hot button.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(keypad, &leave);
    EXPECT_EQ(keypad->HotButton(), cbNone);
}

TEST_F(KeypadTest, DecimalKeyFollowsTheRegionalSettingsAndItsCaptionTheNextLayout) {
    EXPECT_EQ(keypad->ButtonCaption(cbDecimal), ",");
    // Switching the separator to a point and sending LocaleChange changes what the decimal key
    // enters at once. Its caption keeps ',' until the next layout, which the resize to 306 x 203
    // forces.
    system.decimalSeparator = '.';
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(keypad, &change);
    // The comma typed enters the current separator, a point.
    Type(keypad, "12,5");
    EXPECT_EQ(Shown(), "12.5");
    EXPECT_EQ(keypad->ButtonCaption(cbDecimal), ",");
    keypad->resize(306, 203);
    EXPECT_EQ(keypad->ButtonCaption(cbDecimal), ".");
}

TEST(KeypadCreation, ButtonsAreLaidOutBeforeAnySizeChange) {
    platform::ScopedFakePlatform system;
    // A default-constructed keypad is already laid out at 207 x 137. There the top buttons are 47
    // wide, not the 48 seen at 206 x 136.
    const TdxCalculator keypad;
    EXPECT_EQ(keypad.size(), QSize(207, 137));
    EXPECT_EQ(keypad.Metrics().topButtonWidth, 47);
    EXPECT_EQ(keypad.ButtonRect(cbClear), QRect(153, 4, 47, 22));
    EXPECT_EQ(keypad.GetButtonKindAt(176, 15), cbClear);
    EXPECT_EQ(keypad.ButtonRect(cbEqual), QRect(172, 108, 28, 22));
}

// The keypad itself keeps no display text: the engine reads it empty, as 0.
TEST(Keypad, BaseHasNoDisplayText) {
    platform::ScopedFakePlatform system;
    TCustomdxCalculator keypad;
    std::string text = "x";
    keypad.GetEditValue(text);
    EXPECT_EQ(text, "");
    // Both clicks complete, yet the operand stays 0 and the state csFirst, because the 5 is read
    // back from an empty text.
    EXPECT_TRUE(keypad.Engine().ButtonClick(cbNum5).IsDone());
    EXPECT_TRUE(keypad.Engine().ButtonClick(cbAdd).IsDone());
    EXPECT_EQ(keypad.Engine().Operand(), 0);
    EXPECT_EQ(keypad.Engine().State(), csFirst);
}

TEST(KeypadAssociate, NonNumericTextBecomesZeroAndDestroyedControlIsForgotten) {
    platform::ScopedFakePlatform system;
    system.decimalSeparator = ',';
    const struct {
        const char* text;
        const char* after;
    } cases[] = {{"", "0"}, {"abc", "0"}, {"12,5", "12,5"}, {" 7 ", " 7 "}, {"1.5", "0"}};
    // Binding reads the field's text and rewrites any non-number as 0 under a comma separator.
    // Empty text, 'abc' and '1.5' become 0, while '12,5' and ' 7 ' stay as written.
    for (const auto& c : cases) {
        QLineEdit field(QString::fromUtf8(c.text));
        TdxCalculator keypad;
        keypad.SetAssociate(&field);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.after)) << c.text;
    }

    TdxCalculator keypad;
    std::string written;
    keypad.OnSetEditValue = [&written](TdxCalculator&, const std::string& value) {
        written = value;
    };
    {
        QLineEdit field(QStringLiteral("3"));
        // The field is destroyed at the end of the block, and the keypad forgets it. With no
        // associate, the keypad reads '0' and passes each written value to OnSetEditValue instead,
        // here '4'.
        keypad.SetAssociate(&field);
    }
    EXPECT_EQ(keypad.Associate(), nullptr);
    std::string shown;
    keypad.GetEditValue(shown);
    EXPECT_EQ(shown, "0");
    EXPECT_TRUE(keypad.Engine().ButtonClick(cbNum4).IsDone());
    EXPECT_EQ(written, "4");
}

TEST(CalcDisplay, HeightFollowsTheFont) {
    TdxCalcDisplay display;
    EXPECT_EQ(display.Text(), "0");
    // The display is 8 pixels taller than its font with the 3D look and 6 taller without it. The
    // 6-pixel margin still holds after a font change.
    EXPECT_EQ(display.height(), display.fontMetrics().height() + 8);
    display.SetCtl3D(false);
    EXPECT_EQ(display.height(), display.fontMetrics().height() + 6);
    QFont big = display.font();
    big.setPixelSize(30);
    display.setFont(big);
    EXPECT_EQ(display.height(), display.fontMetrics().height() + 6);
}

// An overflow met by a key or a click stops at the keypad: the error box
// shows it and nothing unwinds through Qt's own frames.
TEST_F(KeypadTest, AnOverflowStopsAtTheKeypad) {
    struct OverflowCase {
        const char* what;
        std::function<void()> equals;
    };
    const OverflowCase cases[] = {
        {"key =",
         [this] {
             QKeyEvent press = KeyPress(Qt::Key_Equal, QStringLiteral("="));
             DeliverBare(keypad, press);
         }},
        {"click on =",
         [this] {
             Mouse(keypad, QEvent::MouseButtonPress, Centre(cbEqual));
             // The press goes through Mouse, and only the release is delivered bare, as in the key
             // case.
             QMouseEvent release = MouseEvent(keypad, QEvent::MouseButtonRelease, Centre(cbEqual));
             DeliverBare(keypad, release);
         }},
    };
    // Each case restarts with Escape, puts 1E4931 in the display and types *99, so '=' must
    // compute a product beyond the extended range. The case must not throw and must show exactly
    // one error-icon box with the overflow message.
    for (const OverflowCase& c : cases) {
        const testing_gui::RecordedBoxes recorded;
        Key(keypad, Qt::Key_Escape, "\x1b");
        display->SetText(QStringLiteral("1E4931"));
        Type(keypad, "*99"); // beyond the extended range once multiplied
        EXPECT_NO_THROW(c.equals()) << c.what;
        ASSERT_EQ(recorded.boxes.size(), 1u) << c.what;
        EXPECT_EQ(recorded.boxes[0].text, QStringLiteral("Floating point overflow.")) << c.what;
        EXPECT_EQ(recorded.boxes[0].icon, ui::BoxIcon::Error) << c.what;
    }
}

} // namespace
