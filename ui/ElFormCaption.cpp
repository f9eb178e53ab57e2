/*
 * Draws a caption bar across the top of a frameless form and lets the form be moved and resized
 * without a system frame. The bar follows the form's width through an event filter on the form,
 * repaints on activation changes, and on each Show also filters the form's native window, whose
 * mouse events come before any child's, so the kBorder strip sets resize cursors and starts system
 * resizes. Button places are recomputed by LayoutCaptionButtons at every paint, hit test and
 * release, so they match the bar's current width. A left press on a button marks it pressed; its
 * OnClick fires only if the release lands on that same button.
 */
#include "ui/ElFormCaption.h"

#include "ui/AccessibleButtons.h"
#include "ui/ProgramLook.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace ui {

std::vector<std::optional<QRect>> LayoutCaptionButtons(int barWidth, int barHeight,
                                                       const std::vector<int>& buttonWidths) {
    // Example: bar 100 by 18, widths {16, 40, 90}: right starts at 98, first rect (82,2,16,14),
    // right 80; second rect (40,2,40,14), right 38; third left is -52, below the inset, so no
    // place, and since right only shrinks, every later button is left out too.
    constexpr int kGap = 2;
    constexpr int kInset = 2;
    std::vector<std::optional<QRect>> rects;
    int right = barWidth - kInset;
    for (const int width : buttonWidths) {
        const int left = right - width;
        if (left < kInset) {
            rects.emplace_back();
        } else {
            rects.emplace_back(QRect(left, kInset, width, barHeight - 2 * kInset));
        }
        right = left - kGap;
    }
    return rects;
}

} // namespace ui

namespace {

Qt::Edges ResizeEdgesAt(const QSize& size, QPoint position, int border) {
    Qt::Edges edges;
    // Corners combine two edges: size 200 by 100, border 4, point (198,2) gives Right and Top.
    if (position.x() < border)
        edges |= Qt::LeftEdge;
    if (position.x() >= size.width() - border)
        edges |= Qt::RightEdge;
    if (position.y() < border)
        edges |= Qt::TopEdge;
    if (position.y() >= size.height() - border)
        edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape ResizeCursor(Qt::Edges edges) {
    // Only exact two-edge corners get diagonal shapes; any other set holding a side edge gets the
    // horizontal shape, one with only top or bottom the vertical one, and an empty set the arrow.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    if (edges & (Qt::TopEdge | Qt::BottomEdge))
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// The glyphs are drawn, centred in the button: a red cross of 8 x 8, a small
// window with a blue arrow at its upper right of 10 x 10, a blue information
// sign of 10 x 10.
void DrawGlyph(QPainter& painter, TCaptionGlyph glyph, const QRect& button) {
    // Saving and restoring keeps the antialiasing, pen and brush set here from reaching the button
    // faces and title drawn afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(button).center();
    switch (glyph) {
    case TCaptionGlyph::RedCross: {
        const QRectF box(centre - QPointF(4, 4), QSizeF(8, 8));
        painter.setPen(QPen(QColor(220, 0, 0), 2, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
    case TCaptionGlyph::WindowArrow: {
        const QRectF box(centre - QPointF(5, 5), QSizeF(10, 10));
        const QRectF window(box.left(), box.top() + 3, 7, 7);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(window.adjusted(0.5, 0.5, -0.5, -0.5));
        // The top two rows of the small window are filled black as its title bar.
        painter.fillRect(QRectF(window.left(), window.top(), window.width(), 2), Qt::black);
        painter.setPen(QPen(QColor(0, 0, 255), 1.5));
        // The shaft runs from inside the small window to the box's upper-right corner; the two
        // short strokes from that corner form the arrowhead.
        painter.drawLine(QPointF(box.left() + 4, box.top() + 6), box.topRight());
        painter.drawLine(box.topRight(), box.topRight() + QPointF(-3.5, 0));
        painter.drawLine(box.topRight(), box.topRight() + QPointF(0, 3.5));
        break;
    }
    case TCaptionGlyph::InfoSign: {
        const QRectF box(centre - QPointF(5, 5), QSizeF(10, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 255));
        painter.drawEllipse(box);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(centre.x() - 1, box.top() + 1.5, 2, 2));
        painter.drawRect(QRectF(centre.x() - 1, box.top() + 4.5, 2, 4.5));
        break;
    }
    case TCaptionGlyph::None:
        break;
    }
    painter.restore();
}

} // namespace

TElFormCaption::TElFormCaption(QWidget* form) : QWidget(form), form_(form) {
    ui::InstallCaptionAccessibility();
    form_->setWindowFlag(Qt::FramelessWindowHint);
    // The filter on the form keeps the bar placed on later resizes and repainted on activation
    // changes; FollowForm places it once now for the current size.
    form_->installEventFilter(this);
    setFont(ui::CaptionBarFont());
    // paintEvent fills the whole bar in both branches, so no background needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowForm();
}

std::vector<std::optional<QRect>> TElFormCaption::ButtonRects() const {
    const QFontMetrics metrics(ui::ProgramFont());
    std::vector<int> widths;
    for (const TCaptionButton& button : Buttons)
        widths.push_back(button.Glyph == TCaptionGlyph::None
                             ? metrics.horizontalAdvance(button.Caption) + 8
                             : 16);
    return ui::LayoutCaptionButtons(width(), height(), widths);
}

// Returns the index in Buttons of the placed button under position, or -1; buttons left without a
// place never match.
int TElFormCaption::ButtonAt(QPoint position) const {
    const auto rects = ButtonRects();
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i] && rects[i]->contains(position))
            return static_cast<int>(i);
    return -1;
}

void TElFormCaption::FollowForm() {
    // The bar sits kBorder in from the form's left, top and right so the edge strip stays free for
    // resizing; the width is clamped at 0 for a form narrower than two borders, and raise keeps
    // the bar above the form's other children.
    setGeometry(kBorder, kBorder, std::max(0, form_->width() - 2 * kBorder), kHeight);
    raise();
}

void TElFormCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool active = form_->isActiveWindow();
    if (active) {
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, QColor(128, 128, 128));
        gradient.setColorAt(1, QColor(0, 255, 0));
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), palette().color(QPalette::Inactive, QPalette::Dark));
    }

    const auto rects = ButtonRects();
    // The title ends before the leftmost placed button; titleRight stays at the bar's width when
    // no button has a place.
    int titleRight = width();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i])
            continue;
        PaintButton(painter, static_cast<int>(i), *rects[i]);
        titleRight = std::min(titleRight, rects[i]->left());
    }

    painter.setFont(font());
    painter.setPen(active ? QColor(Qt::white)
                          : palette().color(QPalette::Inactive, QPalette::Light));
    // The title starts 4 pixels in and stops 2 before that edge: titleRight 82 gives a 76-pixel
    // area, and text that does not fit is elided at the right.
    const QRect titleRect(4, 0, std::max(0, titleRight - 6), height());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(Title, Qt::ElideRight, titleRect.width()));
}

void TElFormCaption::PaintButton(QPainter& painter, int index, const QRect& rect) const {
    const TCaptionButton& button = Buttons[static_cast<std::size_t>(index)];
    // A pressed button shows sunken only while the pointer is still over it, so dragging off
    // raises it again; mouse moves repaint the bar for this.
    const bool sunken = index == pressedButton_ && rect.contains(mapFromGlobal(QCursor::pos()));
    qDrawWinButton(&painter, rect, palette(), sunken, &palette().brush(QPalette::Button));
    // The face shifts one pixel down and right while sunken.
    const QRect face = sunken ? rect.translated(1, 1) : rect;
    if (button.Glyph != TCaptionGlyph::None) {
        DrawGlyph(painter, button.Glyph, face);
        return;
    }
    // The text button is sized by the program's font and drawn in its bold
    // weight, as it always has been.
    QFont captionFont = ui::ProgramFont();
    captionFont.setBold(true);
    painter.save();
    painter.setFont(captionFont);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(face, Qt::AlignCenter, button.Caption);
    painter.restore();
}

void TElFormCaption::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressedButton_ = ButtonAt(event->position().toPoint());
    if (pressedButton_ >= 0) {
        update();
        return;
    }
    // The move begins when the pointer moves with the button held.
    moveOffset_ = event->globalPosition().toPoint() - form_->pos();
    // Cleared on each press so that on Wayland the compositor is asked again for this drag.
    systemMove_ = false;
}

void TElFormCaption::mouseMoveEvent(QMouseEvent* event) {
    // With no move in progress or the left button no longer held, a move only repaints, so a
    // pressed button's sunken look follows the pointer.
    if (!moveOffset_ || !(event->buttons() & Qt::LeftButton)) {
        if (pressedButton_ >= 0)
            update();
        return;
    }
    // Where the program may place its windows, it moves the form itself while
    // the button is held, so the move ends with the release however quick the
    // click; handing the move to the window manager as well would leave its
    // move and ours racing. Only where the compositor alone places windows
    // (Wayland) is it asked to move the form, once the button is known to be
    // held.
    if (systemMove_)
        return;
    if (!QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) {
        // The offset from the press keeps the pointer on the same spot of the form: press at
        // (300,210) with the form at (250,200) gives (50,10), and the pointer at (400,260) moves
        // the form to (350,250).
        form_->move(event->globalPosition().toPoint() - *moveOffset_);
        return;
    }
    QWindow* window = form_->windowHandle();
    // If the compositor refuses or there is no native window, systemMove_ stays false and the next
    // move asks again.
    systemMove_ = window && window->startSystemMove();
}

void TElFormCaption::mouseReleaseEvent(QMouseEvent* event) {
    // Any release ends a drag move, whichever button it was.
    moveOffset_.reset();
    // The pressed state is reset before OnClick runs, so the bar is at rest whatever the handler
    // does.
    const int pressed = std::exchange(pressedButton_, -1);
    if (pressed < 0)
        return;
    update();
    // A release outside the pressed button, or over another one, cancels the click.
    if (ButtonAt(event->position().toPoint()) != pressed)
        return;
    const TNotifyEvent& onClick = Buttons[static_cast<std::size_t>(pressed)].OnClick;
    if (onClick)
        onClick(this);
}

bool TElFormCaption::HandleEdgeMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The native window of a top-level form reports positions in the form's own coordinates.
    const Qt::Edges edges = ResizeEdgesAt(form_->size(), mouse->position().toPoint(), kBorder);
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        // Every move, also over the form's children, sets the shape: they
        // take the form's, and would keep a resize shape left from the edge.
        form_->setCursor(ResizeCursor(edges));
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && edges)
        return form_->windowHandle()->startSystemResize(edges);
    return false;
}

bool TElFormCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_) {
        switch (event->type()) {
        case QEvent::Resize:
            FollowForm();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            update();
            break;
        case QEvent::Show:
            // The window sees the mouse before any child does.
            if (QWindow* window = form_->windowHandle())
                window->installEventFilter(this);
            break;
        default:
            break;
        }
        // Form events are never consumed, so the form still handles its own resize, show and
        // activation.
        return false;
    }
    // Native window events arrive only after a Show installed this filter; only moves and presses
    // are looked at.
    if (watched == form_->windowHandle() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress))
        return HandleEdgeMouse(event);
    return false;
}
