#pragma once

#include "ui/ElTrayInfo.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace ui {

// Where the caption buttons go: right-aligned from the bar's right edge, the
// first of the widths at the far right. A button that would reach past the
// bar's left edge gets no place and is not drawn.
std::vector<std::optional<QRect>> LayoutCaptionButtons(int barWidth, int barHeight,
                                                       const std::vector<int>& buttonWidths);

} // namespace ui

enum class TCaptionGlyph { None, RedCross, WindowArrow, InfoSign };

struct TCaptionButton {
    TCaptionGlyph Glyph = TCaptionGlyph::None;
    QString Caption; // shown where there is no glyph
    TNotifyEvent OnClick;
};

// The window's own caption bar, painted over the top of a frameless window:
// the title at the left, a gradient while the window is active, the buttons
// at the right. Dragging it moves the window; the window's edges stay
// resizable.
class TElFormCaption : public QWidget {
    Q_OBJECT

public:
    // Takes the form's system frame away; call before the form is shown.
    explicit TElFormCaption(QWidget* form);

    QString Title;
    std::vector<TCaptionButton> Buttons;

    // The places of the buttons at the bar's present size.
    std::vector<std::optional<QRect>> ButtonRects() const;

    // Thickness of the edge by which the frameless window is resized, and
    // the bar's height.
    static constexpr int kBorder = 4;
    static constexpr int kHeight = 18;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ButtonAt(QPoint position) const;
    void PaintButton(QPainter& painter, int index, const QRect& rect) const;
    void FollowForm();
    bool HandleEdgeMouse(QEvent* event);

    QWidget* form_;
    int pressedButton_ = -1;
    std::optional<QPoint> moveOffset_; // the pointer from the form's corner while moving
    bool systemMove_ = false;          // the compositor moves the form
};
