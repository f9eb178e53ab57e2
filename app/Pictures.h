#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// The main window's pictures, drawn at start-up rather than loaded, so no
// image plugin is needed.
namespace pictures {

QIcon ProgramIcon();                     // 32 x 32: a direction arrow over the axes
QPixmap TabPicture(const QString& text); // 105 x 18: a tab's conversion direction
QIcon ExclamationGlyph();                // the note button
QIcon TransferGlyph();                   // fields to line: two letters with arrows

// The tab pictures were drawn 105 x 20; at 18 the tab strip keeps the height
// the window's layout gives it.

// The launcher's pictures, 24 x 24, in button order.
enum class Tool { Explorer, WordProcessor, Notepad, ProgrammersEditor, Paint, MillingCutter };
QIcon ToolPicture(Tool tool);

} // namespace pictures

// Sketch of the axes x, y, z with Theta measured from z and Phi in the x-y plane.
class TAxesSketch : public QWidget {
    Q_OBJECT

public:
    explicit TAxesSketch(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
