#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

enum class BoxIcon { None, Error };

struct MessageBoxRequest {
    QString caption;
    QString text;
    BoxIcon icon;
};

// Every modal message box of the program goes through here: a box with the
// text, the caption, the icon and one OK button, shown until dismissed.
void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon);

// Tests replace how boxes are shown, so none ever blocks; returns the handler
// that was in place (empty for the real box).
using MessageBoxHandler = std::function<void(const MessageBoxRequest&)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace ui
