#include "ui/MessageBox.h"

#include <QMessageBox>

#include <utility>

namespace ui {
namespace {

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

void ShowRealBox(QWidget* parent, const MessageBoxRequest& request) {
    QMessageBox box(request.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    request.caption, request.text, QMessageBox::Ok, parent);
    box.exec();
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
