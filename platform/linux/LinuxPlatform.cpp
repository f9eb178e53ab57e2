#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>

namespace platform {

bool LinuxPlatform::CreateProcess(const std::string& commandLine) {
    QStringList arguments = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

void LinuxPlatform::ShellOpen(const std::string& name) {
    CreateProcess(name);
}

void LinuxPlatform::ShellAbout(const std::string& appName, const std::string& otherText) {
    QMessageBox::about(nullptr, QString::fromStdString(appName), QString::fromStdString(otherText));
}

void LinuxPlatform::Beep() {
    QApplication::beep();
}

std::string LinuxPlatform::ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void LinuxPlatform::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

char LinuxPlatform::DecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    return separator.size() == 1 && separator[0].unicode() < 128 ? separator[0].toLatin1() : '.';
}

std::string LinuxPlatform::CurrencySymbol() {
    return QLocale::system().currencySymbol().toStdString();
}

} // namespace platform
