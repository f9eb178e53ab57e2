#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace ui {
namespace {

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

// The box blocks the window it speaks for (the active one when none is
// named) but no other: the tray icon's menu stays usable while it is up.
void ShowRealBox(QWidget* parent, const MessageBoxRequest& request) {
    QWidget* owner = parent ? parent->window() : QApplication::activeWindow();
    QMessageBox box(request.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    request.caption, request.text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    // The window it spoke for takes the focus back, rather than whichever
    // window the window manager falls back to when the box goes.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace

void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
    const MessageBoxRequest request{caption, text, icon};
    if (CurrentHandler())
        CurrentHandler()(request);
    else
        ShowRealBox(parent, request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace ui
