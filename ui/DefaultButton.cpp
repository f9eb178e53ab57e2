/*
 * Gives a window a default button by filtering the window's key presses: a plain Enter or keypad
 * Enter that reaches the window while the button is enabled clicks the button and is consumed, so
 * the window never sees it.
 */
#include "ui/DefaultButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui {
namespace {

// Sees the key presses that the focused control passed on to its window.
class DefaultButtonFilter : public QObject {
public:
    DefaultButtonFilter(QWidget* window, QAbstractButton* button)
        : QObject(window), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Any modifier other than the keypad flag, such as Shift or Ctrl with Enter, lets the
        // press pass through untouched.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) || !button_->isEnabled())
            return false;
        button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

} // namespace

void SetDefaultButton(QWidget* window, QAbstractButton* button) {
    window->installEventFilter(new DefaultButtonFilter(window, button));
}

} // namespace ui
