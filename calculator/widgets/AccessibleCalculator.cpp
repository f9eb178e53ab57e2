/*
 * Exposes the calculator widgets to screen readers and other assistive tools. A factory keyed on
 * the widget class name builds an interface for a keypad or a display, and InstallAccessibility
 * registers that factory. The keypad interface presents each painted key as a child button whose
 * index is the button kind. It reads names, rectangles, grey state and down state from the keypad
 * and presses keys through its engine. The display interface reports its text as the value and as
 * read-only text with no selection, and works out character boxes from font metrics.
 */
#include "calculator/widgets/AccessibleCalculator.h"

#include "calculator/widgets/CalcDisplay.h"
#include "calculator/widgets/CustomCalculator.h"
#include "ui/AccessibleButtons.h"
#include "ui/Handler.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace calculator {
namespace {

// Child index and TdxCalcButtonKind are the same number, so index 0 is Back and index
// kCalcButtonCount - 1 is Equal.
class AccessibleKeypad : public ui::AccessibleButtonPanel {
public:
    explicit AccessibleKeypad(TCustomdxCalculator* keypad)
        : ui::AccessibleButtonPanel(keypad, QAccessible::Grouping) {}

    // The drop-down keypad is a window of its own.
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Grouping;
    }

    QString text(QAccessible::Text kind) const override {
        QString text = ui::AccessibleButtonPanel::text(kind);
        // A keypad with no accessible name of its own still gets a fixed name for screen readers.
        if (kind == QAccessible::Name && text.isEmpty())
            text = QStringLiteral("Калькулятор");
        return text;
    }

    int ButtonCount() const override { return kCalcButtonCount; }
    QString ButtonName(int index) const override { return Keypad()->ButtonCaption(Kind(index)); }
    QRect ButtonRect(int index) const override { return Keypad()->ButtonRect(Kind(index)); }
    // Uses the same engine grey state that DrawButtonFace paints, so a greyed key is reported
    // unavailable.
    bool ButtonUnavailable(int index) const override {
        return Keypad()->Engine().IsButtonGrayed(Kind(index));
    }
    bool ButtonDown(int index) const override { return Keypad()->IsButtonDown(Kind(index)); }
    // A press from an assistive tool goes straight to the engine, without the down-state repaint a
    // key or mouse press gets; the outcome is handed to ui::Report.
    void PressButton(int index) override {
        ui::Report(Keypad()->Engine().ButtonClick(Kind(index)));
    }

private:
    static TdxCalcButtonKind Kind(int index) { return static_cast<TdxCalcButtonKind>(index); }
    TCustomdxCalculator* Keypad() const { return static_cast<TCustomdxCalculator*>(widget()); }
};

// The display reads as text that changes with every key; nothing in it is
// selectable or editable.
class AccessibleDisplay : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDisplay(TdxCalcDisplay* display)
        : QAccessibleWidget(display, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Display()->Text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        // endOffset - startOffset is the length; mid trims a range that runs past the end.
        return Display()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Display()->Text().size()); }
    // There is no caret, so the position is given as the end of the text.
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The text is drawn right-aligned in the contents rectangle.
    QRect characterRect(int offset) const override {
        const QString shown = Display()->Text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Display()->font());
        const QRect contents = Display()->contentsRect();
        // The text ends at the right of the contents rectangle, so a character starts at that
        // edge, minus the whole text width, plus the width of the characters before it. Example:
        // contents right at 99, text "12" 14 px wide, each digit 7 px: offset 1 starts at 100 - 14
        // + 7 = 93.
        const int left = contents.right() + 1 - metrics.horizontalAdvance(shown) +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect box(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)),
                        contents.height());
        // Accessibility rectangles are in screen coordinates, so the box is moved by the display's
        // global origin.
        return box.translated(Display()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        // Linear scan of the character boxes; a point in the empty left part of the display, or
        // outside it, gives -1.
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        return {};
    }

private:
    TdxCalcDisplay* Display() const { return static_cast<TdxCalcDisplay*>(widget()); }
};

QAccessibleInterface* CalculatorFactory(const QString& className, QObject* object) {
    // Both interfaces wrap the object as a widget, so a non-widget object gets no interface from
    // this factory.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1StringView("TCustomdxCalculator"))
        return new AccessibleKeypad(static_cast<TCustomdxCalculator*>(object));
    if (className == QLatin1StringView("TdxCalcDisplay"))
        return new AccessibleDisplay(static_cast<TdxCalcDisplay*>(object));
    return nullptr;
}

} // namespace

// Both the keypad and the display constructors call this, so it runs before either widget is first
// queried.
void InstallAccessibility() {
    ui::InstallAccessibleFactory(CalculatorFactory);
}

} // namespace calculator
