/*
 * A frameless line edit that paints its own one-pixel border over the base painting, darker while
 * focused, and can lower-case its text through a validator that rewrites every input it is given.
 */
#include "ui/ElFlatEdit.h"

#include "ui/ProgramLook.h"

#include <QPainter>
#include <QValidator>

namespace {

// Lower-cases input as it is typed or pasted; accepts everything.
class LowerCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toLower();
        return Acceptable;
    }
};

} // namespace

TElFlatEdit::TElFlatEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
}

void TElFlatEdit::SetLowerCase(bool lowerCase) {
    lowerCase_ = lowerCase;
    setValidator(lowerCase ? new LowerCaseValidator(this) : nullptr);
}

void TElFlatEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    ui::PaintWholePixels(painter, rect(), [this](QPainter& whole) {
        whole.setPen(palette().color(hasFocus() ? QPalette::Dark : QPalette::Mid));
        // The rectangle shrinks by one at right and bottom so the one-pixel outline lands on the
        // widget's last pixels instead of just past them.
        whole.drawRect(rect().adjusted(0, 0, -1, -1));
    });
}
