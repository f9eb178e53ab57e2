#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>

// Button glyphs drawn by code: loading the desktop's icon theme for them
// would cost the program's start-up several milliseconds.
namespace ui {

// A transparent, antialiased picture of the given size, drawn by `draw`.
template <typename Draw> QPixmap Drawn(int width, int height, Draw&& draw) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

// An arrow from `from` to `to` with a filled head, in the painter's pen and brush.
void DrawArrow(QPainter& painter, QPointF from, QPointF to);

QIcon OkGlyph();          // the green check mark of OK buttons
QIcon RecalculateGlyph(); // two blue arrows in a circle: compute this again

} // namespace ui
