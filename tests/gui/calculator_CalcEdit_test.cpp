/*
 * Drives a TdxCalcEdit field and its drop-down TdxPopupCalculator with simulated keys and mouse
 * events on a fake platform, and checks what the popup writes back to the field. The DropDownTest
 * fixture builds a shown window that holds the field and a plain QLineEdit. The decimal separator
 * is a comma. Open sets the field text, clears the field's modified flag and drops the popup down,
 * so each test can tell whether the popup wrote anything. The popup is created on the first
 * drop-down, and the same object comes back on later openings. Error cases capture message boxes
 * and expect no exception to leave the widget.
 */
#include "calculator/widgets/CalcEdit.h"
#include "calculator/widgets/PopupCalculator.h"
#include "common/Errors.h"
#include "platform/FakePlatform.h"
#include "tests/support/CalcTestInput.h"
#include "tests/support/MessageBoxes.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace calculator;
using namespace calctest;

namespace {

// A vector field in a window, with the main window's drop-down settings.
class DropDownTest : public testing::Test {
protected:
    DropDownTest() {
        system.decimalSeparator = ',';
        window.resize(300, 300);
        field = new TdxCalcEdit(&window);
        field->setGeometry(10, 10, 120, 21);
        field->SetPopupBorder(pbFlat);
        field->SetButtonStyle(bsExtraFlat);
        field->SetShowButtonFrame(true);
        // The plain edit near the bottom gives PressOutsideClosesAndOnTheButtonDoesNotReopen a
        // point that lies outside both the field and the popup.
        other = new QLineEdit(&window);
        other->setGeometry(10, 250, 120, 21);
        window.show();
        field->setFocus();
    }

    // Clearing the modified flag after setText lets isModified mean "the popup wrote". For
    // example, Escape alone leaves '12' unmodified, while typing 7 and then Escape leaves '7'
    // modified.
    TdxPopupCalculator* Open(const QString& text) {
        field->setText(text);
        field->setModified(false);
        field->DropDown();
        return field->popupCalculator();
    }
    // The pointer is checked first because popupCalculator stays null until the first DropDown, as
    // OpensBelowTheFieldWithItsSettings asserts.
    bool IsOpen() const {
        return field->popupCalculator() && field->popupCalculator()->isVisible();
    }
    void ClickButton(TdxPopupCalculator* popup, TdxCalcButtonKind kind) {
        Click(popup, popup->ButtonRect(kind).center());
    }

    platform::ScopedFakePlatform system;
    QWidget window;
    TdxCalcEdit* field;
    QLineEdit* other;
};

TEST_F(DropDownTest, OpensBelowTheFieldWithItsSettings) {
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(field->popupCalculator(), nullptr); // created on first use
    TdxPopupCalculator* popup = Open("12");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(field->droppedDown());
    // The popup's top-left corner sits at the field's bottom-left corner, in screen coordinates.
    EXPECT_EQ(popup->pos(), field->mapToGlobal(QPoint(0, field->height())));
    // 206 x 136 is the keypad size the main window uses, which KeypadTest checks as well.
    EXPECT_EQ(popup->size(), QSize(206, 136));
    EXPECT_EQ(popup->ButtonStyle(), bsExtraFlat);
    EXPECT_TRUE(popup->ShowButtonFrame());
    EXPECT_FALSE(popup->ShowFocusRect());
    EXPECT_EQ(popup->focusPolicy(), Qt::NoFocus);
    field->DropDown(); // already open: nothing
    EXPECT_TRUE(IsOpen());
}

TEST_F(DropDownTest, KeySequencesEditTheFieldText) {
    const struct {
        const char* name;
        QString keys;
        int closingKey;
        QString left;
        bool modified;
    } cases[] = {
        {"+ 3 Enter computes and closes", "+3", Qt::Key_Return, "15", true},
        {"7 Escape keeps 7", "7", Qt::Key_Escape, "7", true},
        {"Escape alone changes nothing", "", Qt::Key_Escape, "12", false},
        {"Back first starts from 0", "\b", Qt::Key_Escape, "0", true},
        {"an error left behind becomes 0", "/0=", Qt::Key_Escape, "0", true},
        {"F4 closes", "*2=", Qt::Key_F4, "24", true},
    };
    // Each case reopens on '12'. For the first case, 12 + 3 then Return writes 15 and closes.
    // '/0=' leaves an error in the keypad, and closing turns it into 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TdxPopupCalculator* popup = Open("12");
        Type(popup, c.keys);
        EXPECT_TRUE(IsOpen());
        // Only Return carries a text, '\r'; Escape and F4 are sent as bare keys.
        Key(popup, c.closingKey, c.closingKey == Qt::Key_Return ? "\r" : "");
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(field->droppedDown());
        EXPECT_EQ(field->text(), c.left);
        EXPECT_EQ(field->isModified(), c.modified);
    }
}

TEST_F(DropDownTest, ErrorShowsWhileOpen) {
    TdxPopupCalculator* popup = Open("12");
    Type(popup, "/0=");
    EXPECT_EQ(field->text(), "Error");
    // While the popup is open the field shows the keypad's 'Error'. Hiding the popup replaces it
    // with 0.
    popup->HidePopup();
    EXPECT_EQ(field->text(), "0");
}

TEST_F(DropDownTest, OpeningKeysAndClosingKeys) {
    // Alt+Down and Alt+Up each open the popup from the field and close it from the popup. F4 opens
    // it. Alt+F4 on the field leaves it closed. A click on the drop-down button opens it.
    Key(field, Qt::Key_Down, "", Qt::AltModifier);
    EXPECT_TRUE(IsOpen());
    Key(field->popupCalculator(), Qt::Key_Up, "", Qt::AltModifier);
    EXPECT_FALSE(IsOpen());
    Key(field, Qt::Key_Up, "", Qt::AltModifier);
    EXPECT_TRUE(IsOpen());
    Key(field->popupCalculator(), Qt::Key_Down, "", Qt::AltModifier);
    EXPECT_FALSE(IsOpen());
    Key(field, Qt::Key_F4);
    EXPECT_TRUE(IsOpen());
    field->popupCalculator()->HidePopup();
    Key(field, Qt::Key_F4, "", Qt::AltModifier);
    EXPECT_FALSE(IsOpen());
    Click(field, field->dropDownButtonRect().center());
    EXPECT_TRUE(IsOpen());
}

TEST_F(DropDownTest, MemoryNeverSurvivesAnOpening) {
    TdxPopupCalculator* popup = Open("12");
    // Memory starts at zero, so MC is grayed. Ctrl+M stores 12, which ungrays MC and MR.
    EXPECT_TRUE(popup->Engine().IsButtonGrayed(cbMC));
    Key(popup, Qt::Key_M, "\x0d", Qt::ControlModifier); // Ctrl+M: MS
    EXPECT_FALSE(popup->Engine().IsButtonGrayed(cbMC));
    EXPECT_FALSE(popup->Engine().IsButtonGrayed(cbMR));
    Key(popup, Qt::Key_Escape);
    // The old pointer is still used because reopening reuses the same popup. Its memory is reset,
    // so MC and MR are grayed again.
    Open("12");
    EXPECT_TRUE(popup->Engine().IsButtonGrayed(cbMC));
    EXPECT_TRUE(popup->Engine().IsButtonGrayed(cbMR));
    // No pending operation either: = leaves the text as it is.
    Type(popup, "=");
    EXPECT_EQ(field->text(), "12");
}

TEST_F(DropDownTest, EnterComputesAfterReopeningWithOnlyTheMouseUsed) {
    TdxPopupCalculator* popup = Open("1");
    Type(popup, "+2");
    KeyDown(popup, Qt::Key_Return, "\r"); // the release goes to the field
    EXPECT_EQ(field->text(), "3");
    EXPECT_FALSE(IsOpen());
    // The second session uses only mouse clicks before Return. 3 + 4 still computes to 7, even
    // though no key was typed since reopening.
    Open("3");
    ClickButton(popup, cbAdd);
    ClickButton(popup, cbNum4);
    KeyDown(popup, Qt::Key_Return, "\r");
    EXPECT_EQ(field->text(), "7");
}

// The field holds the keypad's settings once: one changed while the keypad
// exists reaches it, as does a new font of the field.
TEST_F(DropDownTest, SettingsChangedAfterTheFirstOpeningReachTheKeypad) {
    TdxPopupCalculator* popup = Open("1");
    Key(popup, Qt::Key_Escape);
    field->SetButtonStyle(bsFlat);
    field->SetShowButtonFrame(false);
    field->SetPrecision(5);
    field->SetBeepOnError(false);
    QFont font = field->font();
    font.setBold(!font.bold());
    field->setFont(font);
    // Open returns the same popup, so each change made while it was closed must reach the existing
    // object: style, frame, precision 5, no beep and the toggled bold font.
    ASSERT_EQ(Open("1"), popup);
    EXPECT_EQ(popup->ButtonStyle(), bsFlat);
    EXPECT_FALSE(popup->ShowButtonFrame());
    EXPECT_EQ(popup->Engine().Precision(), 5);
    EXPECT_FALSE(popup->Engine().BeepOnError());
    EXPECT_EQ(popup->font(), font);
}

TEST_F(DropDownTest, QuickCloseClosesOnTypedEquals) {
    TdxPopupCalculator* popup = Open("2");
    // Without quick close, typing '=' writes 2 * 3 = 6 and the popup stays open. With quick close,
    // 2 * 4 = 8 is written and the popup closes.
    Type(popup, "*3=");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(field->text(), "6");
    Key(popup, Qt::Key_Escape);
    field->SetQuickClose(true);
    Open("2");
    Type(popup, "*4=");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(field->text(), "8");
}

TEST_F(DropDownTest, ReadOnlyFieldDoesNotOpenAndIsNotWritten) {
    field->setReadOnly(true);
    // A read-only field ignores DropDown. When the field is made read-only after opening, the
    // digit 9 typed in the popup is not written, so '5' stays.
    field->DropDown();
    EXPECT_FALSE(IsOpen());
    field->setReadOnly(false);
    TdxPopupCalculator* popup = Open("5");
    field->setReadOnly(true);
    Type(popup, "9");
    EXPECT_EQ(field->text(), "5");
}

TEST_F(DropDownTest, PressOutsideClosesAndOnTheButtonDoesNotReopen) {
    TdxPopupCalculator* popup = Open("5");
    const QPoint onButton =
        popup->mapFromGlobal(field->mapToGlobal(field->dropDownButtonRect().center()));
    // onButton is the centre of the field's drop-down button, mapped into popup coordinates. A
    // press there closes the popup and sets WA_NoMouseReplay, so the press is not replayed onto
    // the button to open it again. Reopening clears the flag. A press on the other edit closes the
    // popup without setting it.
    Mouse(popup, QEvent::MouseButtonPress, onButton);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(popup->testAttribute(Qt::WA_NoMouseReplay));
    Open("5");
    EXPECT_FALSE(popup->testAttribute(Qt::WA_NoMouseReplay));
    Mouse(popup, QEvent::MouseButtonPress, popup->mapFromGlobal(other->mapToGlobal(QPoint(5, 5))));
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(popup->testAttribute(Qt::WA_NoMouseReplay));
}

TEST_F(DropDownTest, ErrorWhileWritingClosesTheKeypadFirst) {
    // The error unwinds through QLineEdit::setText, whose frames (QtWidgets is
    // built without exceptions) run no destructors: the texts they hold stay
    // allocated. Nothing in the program throws there; this test does.
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler textsLostInQt;
#endif
    TdxPopupCalculator* popup = Open("5");
    bool openWhenThrown = false;
    // The handler records IsOpen at the moment the field text changes, then throws. Clicking 7
    // writes the text, so the throw leaves ButtonClick. The popup was still open when the text
    // changed and is closed once the exception has left.
    QObject::connect(field, &QLineEdit::textChanged, [this, &openWhenThrown](const QString&) {
        openWhenThrown = IsOpen();
        throw std::runtime_error("write refused");
    });
    EXPECT_THROW((void)popup->Engine().ButtonClick(cbNum7), std::runtime_error);
    EXPECT_TRUE(openWhenThrown);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DropDownTest, NonNumericFieldTextReachesTheErrorBox) {
    TdxPopupCalculator* popup = Open("abc");
    const std::vector<ui::MessageBoxRequest> boxes =
        testing_gui::BoxesShownBy([&] { Type(popup, "+"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid floating point value.");
    // A digit replaces the text.
    Type(popup, "4");
    EXPECT_EQ(field->text(), "4");
}

// The field reads a point and a comma alike; the keypad takes its text under
// either regional separator and writes its result with its own.
TEST_F(DropDownTest, TheKeypadTakesTheFieldTextWithEitherDecimalMark) {
    const struct {
        char separator;
        const char* field;
        const char* keys;
        const char* left;
    } cases[] = {
        {',', "99.0000", "+1=", "100"},
        {',', "99.0000", "+0,5=", "99,5"},
        {',', "0.500000", "*3=", "1,5"},
        {',', "12,5", "*2=", "25"},
        {',', "7", "1.5=", "1,5"}, // a point typed is the decimal key too
        {',', "99.0000", "+1,5.5=", "100,55"},
        {'.', "12,5", "*2=", "25"},
        {'.', "99.0000", "-0.5=", "98.5"},
    };
    // recorded collects every box shown across all cases, and none is expected.
    const testing_gui::RecordedBoxes recorded;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.separator) + " " + c.field + " " + c.keys);
        system.decimalSeparator = c.separator;
        // Each case reopens on the case's field text, then sends LocaleChange so the popup rereads
        // the separator set just before. With a comma, '+1,5.5=' gives 99 + 1.55 = 100,55: the
        // typed point is a decimal key too, and the second mark adds nothing.
        TdxPopupCalculator* popup = Open(QString::fromUtf8(c.field));
        QEvent regionalSettingsChanged(QEvent::LocaleChange);
        QApplication::sendEvent(popup, &regionalSettingsChanged);
        Type(popup, QString::fromUtf8(c.keys));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.left));
        popup->HidePopup();
    }
    EXPECT_TRUE(recorded.boxes.empty());
}

TEST_F(DropDownTest, PlacementStaysOnTheScreen) {
    const QRect area = field->screen()->availableGeometry();
    // Putting the window's corner 60 pixels left of and 40 above the bottom-right of the available
    // area leaves no room for the 206 x 136 popup below the field. Even so, the popup's whole
    // frame must fit inside the area.
    window.move(area.right() - 60, area.bottom() - 40);
    field->SetPopupAlignment(paRight);
    TdxPopupCalculator* popup = Open("1");
    EXPECT_TRUE(area.contains(popup->frameGeometry()))
        << popup->pos().x() << "," << popup->pos().y() << " in " << area.width() << "x"
        << area.height() << " field " << field->mapToGlobal(QPoint(0, 0)).x() << ","
        << field->mapToGlobal(QPoint(0, 0)).y();
}

// A key or a click on the drop-down that meets a conversion error, in the
// keypad or while the field opens it, stops at the widget: the error box shows
// it and nothing unwinds through Qt's own frames.
TEST_F(DropDownTest, ErrorsStopAtTheDropDown) {
    const char* const notANumber = "'abc' is not a valid floating point value.";
    struct ErrorCase {
        const char* what;
        std::function<void()> act;
    };
    // onButton is taken in field coordinates, for presses delivered straight to the field.
    const auto onButton = [this] { return field->dropDownButtonRect().center(); };
    // failOpening connects a handler to the field's dropDown signal that throws a ConvertError, so
    // opening fails. Each field case disconnects it afterwards so that later cases open normally.
    const auto failOpening = [this] {
        return QObject::connect(field, &TdxInplaceCalcEdit::dropDown, [] {
            throw common::ConvertError("'abc' is not a valid floating point value");
        });
    };
    const ErrorCase cases[] = {
        {"keypad key +",
         [this] {
             QKeyEvent plus = KeyPress(Qt::Key_Plus, QStringLiteral("+"));
             // Opening on 'abc' makes the '+' key convert that text and fail inside the keypad.
             DeliverBare(Open("abc"), plus);
         }},
        {"keypad click on +",
         [this] {
             TdxPopupCalculator* popup = Open("abc");
             const QPoint at = popup->ButtonRect(cbAdd).center();
             Mouse(popup, QEvent::MouseButtonPress, at);
             // The press goes through Mouse, and only the release, which completes the button
             // press, is delivered bare.
             QMouseEvent release = MouseEvent(popup, QEvent::MouseButtonRelease, at);
             DeliverBare(popup, release);
         }},
        {"field key F4",
         [&] {
             const auto failing = failOpening();
             QKeyEvent f4 = KeyPress(Qt::Key_F4);
             DeliverBare(field, f4);
             QObject::disconnect(failing);
         }},
        {"field click on the button",
         [&] {
             const auto failing = failOpening();
             QMouseEvent press = MouseEvent(field, QEvent::MouseButtonPress, onButton());
             DeliverBare(field, press);
             QObject::disconnect(failing);
         }},
        {"field double click on the button",
         [&] {
             const auto failing = failOpening();
             QMouseEvent twice = MouseEvent(field, QEvent::MouseButtonDblClick, onButton());
             DeliverBare(field, twice);
             QObject::disconnect(failing);
         }},
    };
    // No case may throw, and each must show exactly one box with the conversion message. An open
    // popup is hidden before the next case.
    for (const ErrorCase& c : cases) {
        const std::vector<ui::MessageBoxRequest> boxes =
            testing_gui::BoxesShownBy([&] { EXPECT_NO_THROW(c.act()) << c.what; });
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, QString::fromLatin1(notANumber)) << c.what;
        if (field->popupCalculator())
            field->popupCalculator()->HidePopup();
    }
}

} // namespace
