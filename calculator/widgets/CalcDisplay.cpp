/*
 * A framed, read-only, one-line display. SetText stores the text, repaints it and announces the
 * change. The frame look sets the line width. AdjustHeight keeps the height at the font height
 * plus an allowance for the look, after every look, size or font change.
 */
#include "calculator/widgets/CalcDisplay.h"

#include "calculator/widgets/AccessibleCalculator.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <utility>

TdxCalcDisplay::TdxCalcDisplay(QWidget* parent) : QFrame(parent) {
    calculator::InstallAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::NoFocus);
    SetCtl3D(true);
    // Sets the width only; SetCtl3D above has already fixed the height.
    resize(100, height());
}

void TdxCalcDisplay::SetText(const QString& text) {
    // An unchanged text neither repaints nor sends an accessibility event.
    if (text == text_)
        return;
    const QString old = std::exchange(text_, text);
    update();
    // A screen reader speaks each new result.
    QAccessibleTextUpdateEvent changed(this, 0, old, text_);
    QAccessible::updateAccessibility(&changed);
}

void TdxCalcDisplay::SetCtl3D(bool on) {
    ctl3D_ = on;
    setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
    setLineWidth(on ? 2 : 1);
    AdjustHeight();
}

void TdxCalcDisplay::AdjustHeight() {
    // Eight (or six) system border heights of one pixel around the text.
    const int allowance = ctl3D_ ? 8 : 6;
    const int wanted = fontMetrics().height() + allowance;
    // Without this check every resizeEvent would resize again; with it, the second pass finds the
    // height right and stops.
    if (height() != wanted)
        resize(width(), wanted);
}

void TdxCalcDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(contentsRect(),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs,
                     text_);
}

void TdxCalcDisplay::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    AdjustHeight();
}

void TdxCalcDisplay::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustHeight();
}
