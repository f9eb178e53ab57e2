#pragma once

class QAbstractButton;
class QWidget;

namespace ui {

// Makes `button` the window's default button: Enter pressed in a control that
// does not take Enter for itself clicks it.
void SetDefaultButton(QWidget* window, QAbstractButton* button);

} // namespace ui
