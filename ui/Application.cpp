#include "ui/Application.h"

#include "ui/MessageBox.h"

#include <QFontDatabase>

#include <exception>

namespace ui {
namespace {

// "MS Sans Serif" 8 pt (11 px) where the system has it. The windows are laid
// out for its narrow letters, so a sans serif of the same width (Arial's
// metrics) comes next, and the system's own sans serif last.
QFont ProgramFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), font.family()});
    font.setPixelSize(11);
    return font;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setFont(ProgramFont());
    // Only the close commands and the main window's own closing end the
    // program: a box dismissed while the main window sits in the tray must
    // not count as the last window closed.
    setQuitOnLastWindowClosed(false);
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
