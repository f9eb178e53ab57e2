#pragma once

#include <QFont>
#include <QPalette>
#include <QProxyStyle>

#include <functional>

// The windows are laid out in pixels and drawn in the colours of one light
// look; they keep that look whatever the desktop asks for (a dark colour
// scheme, a general font of its own, another widget style). Each font is
// looked up once, on first use, and then only copied.
namespace ui {

// The program's general font: "MS Sans Serif" at 11 pixels where the system
// has it, else the first sans serif of the same narrow metrics.
const QFont& ProgramFont();

// The caption bar's title: the system's own sans serif (as the font
// configuration names it, not as a desktop setting replaces it), bold, 11 pixels.
const QFont& CaptionBarFont();

// The light palette the windows are drawn for, with every colour set, so that
// nothing of a desktop's palette fills in.
const QPalette& ProgramPalette();

// Fusion, with frame lines that stay whole at fractional scale factors.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Draws `paint` (logical pixels of `area`) so that each logical pixel it sets
// covers at least one whole device pixel. At a fractional scale factor a one
// pixel line drawn straight can fall between device pixels and vanish; here
// it is drawn at scale 1 and enlarged without smoothing. Whole scale factors
// draw straight.
void PaintWholePixels(QPainter& painter, const QRect& area,
                      const std::function<void(QPainter&)>& paint);

} // namespace ui
