#pragma once

class QLineEdit;

namespace ui {

// How a routine leaves a field for the user's next typing.
enum class FieldSelection { WholeText, CaretAtStart };

// Gives the field that selection now, and again each time its window gets
// the focus back, until the user acts on the field or moves the focus on: a
// message box that comes and goes in between (and the window manager's focus
// changes around it) must not leave the field otherwise.
void KeepSelection(QLineEdit* edit, FieldSelection selection);

} // namespace ui
