/*
 * Paints button glyphs with QPainter into transparent 16 by 16 pixmaps from Drawn and wraps each
 * as an icon; DrawArrow is a helper for glyphs with arrows.
 */
#include "ui/Glyphs.h"

#include <QPainterPath>

#include <cmath>

namespace ui {

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // d is the line's unit direction and n its perpendicular, so the head reaches 5 pixels back
    // from `to` and 2.5 pixels to each side.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawPolygon(QPolygonF({to, to - d * 5 + n * 2.5, to - d * 5 - n * 2.5}));
}

QIcon OkGlyph() {
    return QIcon(Drawn(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    }));
}

QIcon RecalculateGlyph() {
    return QIcon(Drawn(16, 16, [](QPainter& p) {
        const QColor blue(0, 70, 200);
        p.setPen(QPen(blue, 1.8));
        p.setBrush(Qt::NoBrush);
        const QRectF circle(2.5, 2.5, 11, 11);
        // Qt counts arc angles in sixteenths of a degree, so these are two 130-degree arcs with a
        // 50-degree gap between them on each side.
        p.drawArc(circle, 30 * 16, 130 * 16);
        p.drawArc(circle, 210 * 16, 130 * 16);
        p.setPen(QPen(blue, 1));
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({QPointF(13.8, 2.2), QPointF(14.2, 7.2), QPointF(9.6, 5.6)}));
        p.drawPolygon(QPolygonF({QPointF(2.2, 13.8), QPointF(1.8, 8.8), QPointF(6.4, 10.4)}));
    }));
}

} // namespace ui
