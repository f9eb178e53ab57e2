/*
 * Builds synthetic key and mouse events and hands them to a widget synchronously with
 * QApplication::sendEvent, so each call's effects are complete when it returns. Key and Type are
 * built on KeyDown and KeyUp, and Click is built on Mouse. KeyPress and MouseEvent only construct
 * events. A test passes those to DeliverBare, which calls the widget's event() with no application
 * dispatch around it. Mouse and MouseEvent work out the held-buttons state from the event type.
 */
#pragma once

// Synthetic keyboard and mouse input for the calculator widget tests.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace calctest {

inline void KeyDown(QWidget* target, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    // The text is what the widget receives as typed characters; the empty default makes the event
    // carry only the key code.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

inline void KeyUp(QWidget* target, int key, const QString& text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

inline void Key(QWidget* target, int key, const QString& text = {},
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Press then release with the same modifiers; neither is marked auto-repeat.
    KeyDown(target, key, text, modifiers);
    KeyUp(target, key, text, modifiers);
}

// Types each character as a key press and release.
inline void Type(QWidget* target, const QString& characters) {
    for (const QChar character : characters) {
        // A backspace character maps to Qt::Key_Backspace. Any other character uses its upper-case
        // code point as the key, because Qt letter keys are upper-case: 'a' sends Qt::Key_A with
        // text "a".
        const int key = character == u'\b' ? int(Qt::Key_Backspace) : character.toUpper().unicode();
        Key(target, key, QString(character));
    }
}

inline void Mouse(QWidget* target, QEvent::Type type, QPoint at,
                  Qt::MouseButton button = Qt::LeftButton) {
    // Held buttons: on press, the button itself; on move, the button unless NoButton is passed for
    // a plain hover; on release, none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                  : type == QEvent::MouseMove && button != Qt::NoButton
                                      ? Qt::MouseButtons(button)
                                      : Qt::MouseButtons(Qt::NoButton);
    // Move events carry no triggering button, so NoButton is passed for them; the global position
    // comes from mapping `at` through the widget.
    QMouseEvent event(type, at, target->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Hands an event straight to the widget's own handlers, with no application
// object around them: whatever escapes them reaches the caller, as it would
// reach Qt's own frames.
inline void DeliverBare(QWidget* target, QEvent& event) {
    // QWidget::event is protected while QObject::event is public, so the cast allows the virtual
    // call from outside; no event filters or QApplication::notify run around it.
    static_cast<QObject*>(target)->event(&event);
}

inline QKeyEvent KeyPress(int key, const QString& text = {},
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

inline QMouseEvent MouseEvent(QWidget* target, QEvent::Type type, QPoint at) {
    // The left button is held except on release, as in a left-button drag.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
    return QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
}

inline void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(target, QEvent::MouseButtonPress, at, button);
    Mouse(target, QEvent::MouseButtonRelease, at, button);
}

} // namespace calctest
