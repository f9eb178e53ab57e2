#include "ui/Application.h"

#include "ui/MessageBox.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <exception>

namespace ui {
namespace {

// "MS Sans Serif" 8 pt where the system has it, else the system's sans serif
// at the same pixel height (11 px).
QFont ProgramFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    if (!QFontInfo(font).exactMatch()) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(11);
    }
    return font;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setFont(ProgramFont());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
    return false;
}

void Application::ShowException(std::string_view text) {
    QString message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (!message.endsWith(u'.'))
        message += u'.';
    // The title is the executable's name without its extension, Qt's default.
    ShowMessageBox(nullptr, applicationName(), message, BoxIcon::Error);
}

} // namespace ui
