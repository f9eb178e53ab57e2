#pragma once

class QWidget;

namespace ui {

// Moves a window to the centre of the primary screen's work area.
void CentreOnScreen(QWidget& window);

} // namespace ui
