/*
 * Paints the window's pictures with QPainter instead of loading files: each public function hands
 * ui::Drawn a pixel size and a painting callback and wraps the result as an icon or pixmap. The
 * file-local Draw helpers each paint one 24 x 24 launcher picture, and ToolPicture picks the
 * helper by the Tool value. TAxesSketch repaints its axes on every paint event, scaled to the
 * widget's current size.
 */
#include "app/Pictures.h"

#include "ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pictures {
namespace {

using ui::DrawArrow;
using ui::Drawn;

// Starts from the painter's current font so its family stays; only the pixel size and boldness
// change, and they hold for everything drawn after it.
void SetFont(QPainter& p, int pixelSize, bool bold) {
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
}

void DrawExplorer(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(3, 3, 16, 12);
    p.setBrush(QColor(0, 128, 128));
    p.drawRect(5, 5, 12, 8);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(6, 17, 10, 2);
    p.drawRect(2, 19, 18, 3);
    p.setPen(QPen(Qt::red, 2.5));
    // Drawn last with a thick red pen, so the tick lies over the screen and the base.
    p.drawPolyline(QPolygon({QPoint(13, 10), QPoint(17, 15), QPoint(23, 3)}));
}

void DrawWordProcessor(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 15, 20);
    p.setPen(QColor(0, 0, 160));
    // y takes 12, 15 and 18, so three text lines are drawn below the blue block.
    for (int y = 12; y <= 19; y += 3)
        p.drawLine(8, y, 17, y);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(2, 3, 11, 8);
    p.setPen(Qt::white);
    SetFont(p, 9, true);
    // The rectangle is one pixel wider and taller than the block's, so the letter is centred on
    // the block together with its outline.
    p.drawText(QRect(2, 3, 12, 9), Qt::AlignCenter, QStringLiteral("W"));
}

void DrawNotepad(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(4, 4, 16, 18);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(4, 2, 16, 3);
    p.setPen(QColor(128, 128, 128));
    // y takes 9, 12, 15 and 18: four ruled lines under the dark header band.
    for (int y = 9; y <= 19; y += 3)
        p.drawLine(6, y, 18, y);
}

void DrawProgrammersEditor(QPainter& p) {
    // The focal point (8, 8) sits up and left of the centre (12, 12), so the light colour gathers
    // toward the top left of the disc.
    QRadialGradient gold(12, 12, 11, 8, 8);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(200, 150, 0));
    p.setPen(QColor(120, 90, 0));
    p.setBrush(gold);
    // A radius of 10.5 around 12 keeps the disc within 1.5 to 22.5, inside the 24-pixel picture.
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
}

void DrawPaint(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    QPainterPath eye;
    eye.moveTo(1, 10);
    eye.quadTo(10, 0, 19, 10);
    eye.quadTo(10, 20, 1, 10);
    p.drawPath(eye);
    p.setBrush(QColor(0, 100, 200));
    p.drawEllipse(QPointF(10, 10), 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 10), 1.5, 1.5);
    p.setPen(QPen(QColor(150, 90, 30), 2));
    p.drawLine(14, 22, 21, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    // The pen is off, so the red dot is fill only, placed just past the line's end at (21, 15).
    p.drawEllipse(QPointF(21.5, 14.5), 2, 2);
}

void DrawMillingCutter(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(9, 1, 6, 8); // shank
    p.setBrush(QColor(210, 210, 220));
    p.drawRect(7, 9, 10, 13); // fluted body
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    // y takes 9, 13 and 17, giving three rising strokes; the last runs from (7, 21) to (17, 17),
    // inside the body's rows 9 to 22.
    for (int y = 9; y <= 19; y += 4)
        p.drawLine(7, y + 4, 17, y);
}

} // namespace

QIcon ProgramIcon() {
    // The circle of radius 14 about (16, 16) leaves a 2-pixel margin; the red direction arrow is
    // drawn after the three black axes, so it lies over them.
    return QIcon(Drawn(32, 32, [](QPainter& p) {
        p.setPen(QColor(0, 0, 128));
        p.setBrush(QColor(255, 255, 192));
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::black);
        DrawArrow(p, {16, 16}, {16, 3});
        DrawArrow(p, {16, 16}, {29, 16});
        DrawArrow(p, {16, 16}, {7, 25});
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::red);
        DrawArrow(p, {16, 16}, {25, 7});
    }));
}

QPixmap TabPicture(const QString& text) {
    // The text is centred across the full 105 x 18 area, the same size the main window gives its
    // tab icons.
    return Drawn(105, 18, [&](QPainter& p) {
        SetFont(p, 11, true);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(0, 0, 105, 18), Qt::AlignCenter, text);
    });
}

QIcon ExclamationGlyph() {
    return QIcon(Drawn(16, 16, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawRoundedRect(QRectF(6, 1, 4, 10), 1.5, 1.5);
        p.drawEllipse(QRectF(6, 12, 4, 3.5));
    }));
}

QIcon TransferGlyph() {
    // Each letter gets one 14-pixel half. The green arrow over "a" points down, from y 1 to 4, and
    // the one under "b" points up, from y 17 to 14.
    return QIcon(Drawn(28, 18, [](QPainter& p) {
        SetFont(p, 11, true);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(0, 0, 14, 18), Qt::AlignCenter, QStringLiteral("a"));
        p.drawText(QRect(14, 0, 14, 18), Qt::AlignCenter, QStringLiteral("b"));
        p.setPen(QColor(0, 128, 0));
        p.setBrush(QColor(0, 128, 0));
        DrawArrow(p, {7, 1}, {7, 4});
        DrawArrow(p, {21, 17}, {21, 14});
    }));
}

QIcon ToolPicture(Tool tool) {
    switch (tool) {
    case Tool::Explorer:
        return QIcon(Drawn(24, 24, DrawExplorer));
    case Tool::WordProcessor:
        return QIcon(Drawn(24, 24, DrawWordProcessor));
    case Tool::Notepad:
        return QIcon(Drawn(24, 24, DrawNotepad));
    case Tool::ProgrammersEditor:
        return QIcon(Drawn(24, 24, DrawProgrammersEditor));
    case Tool::Paint:
        return QIcon(Drawn(24, 24, DrawPaint));
    case Tool::MillingCutter:
        return QIcon(Drawn(24, 24, DrawMillingCutter));
    }
    // Reached only for a value outside the six enumerators; it gives a null icon.
    return {};
}

} // namespace pictures

void TAxesSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The origin sits left of centre and below the middle; a 200 x 150 widget puts it at (84, 93).
    const QPointF origin(width() * 0.42, height() * 0.62);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    // z runs straight up to 8 pixels from the top, y to 6 pixels from the right edge, and x toward
    // the lower left corner, drawing the x axis obliquely.
    const QPointF z(origin.x(), 8), y(width() - 6.0, origin.y()), x(10, height() - 8.0);
    const auto arrow = [&](QPointF to) { ui::DrawArrow(p, origin, to); };
    arrow(z);
    arrow(y);
    arrow(x);
    p.drawText(QPointF(z.x() + 4, z.y() + 8), QStringLiteral("z"));
    p.drawText(QPointF(y.x() - 8, y.y() - 4), QStringLiteral("y"));
    p.drawText(QPointF(x.x() + 6, x.y()), QStringLiteral("x"));

    // The direction, its projection into the x-y plane, and the two angles.
    const QPointF tip(origin.x() + 32, origin.y() - 40);
    // The foot shares the tip's x, so the dashed drop from tip to foot is vertical and 52 pixels
    // long.
    const QPointF foot(origin.x() + 32, origin.y() + 12);
    p.setPen(QPen(Qt::red, 1.5));
    p.setBrush(Qt::red);
    arrow(tip);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(origin, foot);
    p.drawLine(tip, foot);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 200), 1));
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
    // arc starts straight up along z and turns 38 degrees clockwise, close to the tip's own angle
    // from vertical, atan(32 / 40), about 38.7 degrees.
    p.drawArc(QRectF(origin.x() - 22, origin.y() - 22, 44, 44), 90 * 16, -38 * 16);
    p.drawText(QPointF(origin.x() + 4, origin.y() - 26), QStringLiteral("θ"));
    p.setPen(QPen(QColor(0, 128, 0), 1));
    // The 32 x 20 ellipse is flattened to suggest the x-y plane; its arc starts at 225 degrees,
    // toward the x axis, and turns 100 degrees anticlockwise round under the origin toward the
    // foot.
    p.drawArc(QRectF(origin.x() - 16, origin.y() - 10, 32, 20), 225 * 16, 100 * 16);
    p.drawText(QPointF(origin.x() - 8, origin.y() + 22), QStringLiteral("φ"));
}
