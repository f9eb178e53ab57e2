/*
 * A line edit that paints a drop-down button over its right edge and opens a keypad popup under
 * it. The popup is created on the first DropDown and kept. It gets the field's settings when made,
 * and again through SettingsChanged on each change, and its font follows the field's. DropDown
 * resolves the border, lays the keypad out again, places it on the screen and shows it. The
 * popup's closedUp signal runs ClosedUp, which clears the dropped-down state and turns an error
 * text into 0.
 */
#include "calculator/widgets/CalcEdit.h"

#include "calculator/engine/CalcEngine.h"
#include "calculator/widgets/PopupCalculator.h"
#include "ui/Handler.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <qdrawutil.h>

TdxInplaceCalcEdit::TdxInplaceCalcEdit(QWidget* parent) : QLineEdit(parent) {}

QRect TdxInplaceCalcEdit::dropDownButtonRect() const {
    const int inset = hasFrame() ? 2 : 0;
    const int buttonHeight = height() - 2 * inset;
    // The button is two pixels narrower than it is tall, held between 12 and 17. A 22-pixel field
    // with a frame gives a height of 18 and a width of 16; taller fields stop at 17.
    const int buttonWidth = qBound(12, buttonHeight - 2, 17);
    return QRect(width() - inset - buttonWidth, inset, buttonWidth, buttonHeight);
}

void TdxInplaceCalcEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The right text margin keeps typed text from running under the button, and it must follow the
    // button width as the height changes.
    setTextMargins(0, 0, dropDownButtonRect().width(), 0);
}

void TdxInplaceCalcEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QRect button = dropDownButtonRect();
    painter.fillRect(button, palette().color(QPalette::Button));
    // Drawn sunken while the keypad is open.
    qDrawWinButton(&painter, button, palette(), droppedDown_);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = button.adjusted(3, 4, -3, -4);
    arrow.palette.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void TdxInplaceCalcEdit::keyPressEvent(QKeyEvent* event) {
    ui::RunHandler([&] {
        const int key = event->key();
        const bool alt = event->modifiers().testFlag(Qt::AltModifier);
        // Alt+Down, Alt+Up and plain F4 open the keypad; Alt+F4 and every other key go to the line
        // edit.
        if ((alt && (key == Qt::Key_Down || key == Qt::Key_Up)) || (!alt && key == Qt::Key_F4)) {
            DropDown();
            return;
        }
        QLineEdit::keyPressEvent(event);
    });
}

void TdxInplaceCalcEdit::mousePressEvent(QMouseEvent* event) {
    ui::RunHandler([&] {
        if (event->button() == Qt::LeftButton &&
            dropDownButtonRect().contains(event->position().toPoint())) {
            DropDown();
            return;
        }
        QLineEdit::mousePressEvent(event);
    });
}

void TdxInplaceCalcEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    ui::RunHandler([&] {
        // A double click on the button is handled as a second press, so it opens the keypad
        // instead of reaching the line edit's text handling.
        if (dropDownButtonRect().contains(event->position().toPoint())) {
            mousePressEvent(event);
            return;
        }
        QLineEdit::mouseDoubleClickEvent(event);
    });
}

void TdxInplaceCalcEdit::SetBeepOnError(bool on) {
    settings_.beepOnError = on;
    SettingsChanged();
}

void TdxInplaceCalcEdit::SetButtonStyle(TdxButtonStyle style) {
    settings_.buttonStyle = style;
    SettingsChanged();
}

void TdxInplaceCalcEdit::SetPrecision(std::uint8_t precision) {
    settings_.precision = precision;
    SettingsChanged();
}

void TdxInplaceCalcEdit::SetShowButtonFrame(bool on) {
    settings_.showButtonFrame = on;
    SettingsChanged();
}

void TdxInplaceCalcEdit::SettingsChanged() {
    if (popup_)
        popup_->ApplySettings();
}

// The keypad is a window of its own, so it does not inherit the field's font.
void TdxInplaceCalcEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && popup_)
        popup_->setFont(font());
}

TdxPopupBorder TdxInplaceCalcEdit::EffectivePopupBorder() const {
    if (settings_.popupBorder != pbDefault)
        return settings_.popupBorder;
    // pbDefault follows the field: a framed field gets the 3D border, a frameless one a single
    // line.
    return hasFrame() ? pbFrame3D : pbSingle;
}

void TdxInplaceCalcEdit::CreatePopup() {
    popup_ = new TdxPopupCalculator(this, settings_);
    popup_->setFont(font());
    connect(popup_, &TdxPopupCalculator::closedUp, this, &TdxInplaceCalcEdit::ClosedUp);
    // A press that closes the keypad on the drop-down button must not open
    // it again at once.
    connect(popup_, &TdxPopupCalculator::pressedOutside, this, [this](QPoint global) {
        // Any outside press off the drop-down button is still replayed to the widget under it.
        popup_->setAttribute(Qt::WA_NoMouseReplay,
                             dropDownButtonRect().contains(mapFromGlobal(global)));
    });
}

void TdxInplaceCalcEdit::DropDown() {
    if (droppedDown_ || isReadOnly())
        return;
    if (!popup_)
        CreatePopup();
    Q_EMIT dropDown();

    // Resolved at each opening: pbDefault follows the field's frame as it is now.
    popup_->SetPopupBorder(EffectivePopupBorder());
    // Cleared after the previous closing, so the next outside press is judged afresh.
    popup_->setAttribute(Qt::WA_NoMouseReplay, false);
    // A fresh engine at every opening: nothing pending, memory 0.
    popup_->Relayout();
    PlacePopup();

    droppedDown_ = true;
    // Repaints the drop-down button sunken.
    update(dropDownButtonRect());
    popup_->show();
}

void TdxInplaceCalcEdit::PlacePopup() {
    const QSize size = popup_->size();
    const QPoint fieldTop = mapToGlobal(QPoint(0, 0));
    int x = fieldTop.x();
    // paRight lines up the right edges, paCenter centres the keypad on the field, and any other
    // value lines up the left edges.
    if (settings_.popupAlignment == paRight)
        x += width() - size.width();
    else if (settings_.popupAlignment == paCenter)
        x += (width() - size.width()) / 2;
    int y = fieldTop.y() + height();

    // Kept on the screen: moved left or right, and above the field when
    // there is no room below it.
    const QRect area = screen()->availableGeometry();
    // The right clamp is applied first and the left one last, so a keypad wider than the area
    // starts at its left edge.
    x = qMax(area.left(), qMin(x, area.right() + 1 - size.width()));
    // Example: field top at 680, height 20, keypad 137 tall, area bottom at 767. Since 700 + 137 >
    // 768, the keypad moves above the field, to 543.
    if (y + size.height() > area.bottom() + 1)
        y = fieldTop.y() - size.height();
    // When neither side has room, the top clamp wins.
    y = qMax(area.top(), y);
    popup_->move(x, y);
}

void TdxInplaceCalcEdit::ClosedUp() {
    // When the keypad closes while another application is active, the field does not take the
    // focus.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        setFocus(Qt::PopupFocusReason);
    droppedDown_ = false;
    update(dropDownButtonRect());
    // An error text left by the keypad becomes 0 and is marked as a user edit.
    if (text() == QLatin1String(calculator::sdxCalcError)) {
        setText(QStringLiteral("0"));
        setModified(true);
    }
}

TCustomdxCalcEdit::TCustomdxCalcEdit(QWidget* parent) : TdxInplaceCalcEdit(parent) {
    setText(QStringLiteral("0"));
}
