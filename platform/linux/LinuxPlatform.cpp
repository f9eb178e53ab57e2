#include "platform/SystemPlatform.h"

#include "platform/linux/DesktopRoles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <dlfcn.h>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <optional>

namespace platform {
namespace {

bool StartCommandLine(const std::string& commandLine) {
    QStringList arguments = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

// GIO is loaded the first time a default application is asked for, not at
// start-up: linking it costs every start several milliseconds and a megabyte.
struct Gio {
    decltype(&g_app_info_get_default_for_type) defaultForType;
    decltype(&g_desktop_app_info_new_from_filename) fromDesktopEntry;
    decltype(&g_app_info_launch) launch;
    decltype(&g_file_new_for_path) fileForPath;
    decltype(&g_object_unref) unref;
    decltype(&g_list_append) listAppend;
    decltype(&g_list_free) listFree;
    decltype(&g_error_free) errorFree;

    static const Gio* Load() {
        static const std::optional<Gio> gio = Open();
        return gio ? &*gio : nullptr;
    }

private:
    static std::optional<Gio> Open() {
        void* library = dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Gio gio{};
        const bool complete =
            Bind(library, "g_app_info_get_default_for_type", gio.defaultForType) &&
            Bind(library, "g_desktop_app_info_new_from_filename", gio.fromDesktopEntry) &&
            Bind(library, "g_app_info_launch", gio.launch) &&
            Bind(library, "g_file_new_for_path", gio.fileForPath) &&
            Bind(library, "g_object_unref", gio.unref) &&
            Bind(library, "g_list_append", gio.listAppend) &&
            Bind(library, "g_list_free", gio.listFree) &&
            Bind(library, "g_error_free", gio.errorFree);
        if (!complete)
            return std::nullopt;
        return gio;
    }

    template <typename Function>
    static bool Bind(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }
};

// Starts an application as its desktop entry says: a program that needs a
// terminal runs in the desktop's, and fails to start where there is none. The
// application is released.
bool LaunchApplication(const Gio& gio, GAppInfo* application, bool openHomeFolder) {
    GFile* home = nullptr;
    GList* files = nullptr;
    if (openHomeFolder) {
        home = gio.fileForPath(QDir::homePath().toLocal8Bit().constData());
        files = gio.listAppend(files, home);
    }
    GError* error = nullptr;
    const bool started = gio.launch(application, files, nullptr, &error);
    if (error)
        gio.errorFree(error);
    gio.listFree(files);
    if (home)
        gio.unref(home);
    gio.unref(application);
    return started;
}

// The desktop's default application for a content type, through its own
// registry of defaults (mimeapps.list and the desktop entries).
bool LaunchDefaultFor(const std::string& contentType, bool openHomeFolder) {
    const Gio* gio = Gio::Load();
    GAppInfo* application = gio ? gio->defaultForType(contentType.c_str(), FALSE) : nullptr;
    return application && LaunchApplication(*gio, application, openHomeFolder);
}

// An installed application that the desktop's menu shows under the category.
bool LaunchOfCategory(const std::string& category) {
    const Gio* gio = Gio::Load();
    const auto entry =
        gio ? FindApplicationOfCategory(category, ApplicationFolders()) : std::nullopt;
    // A desktop entry's application is the application of its interface (an
    // unchecked cast: the checked one would link GObject's type system).
    GAppInfo* application =
        entry ? reinterpret_cast<GAppInfo*>(gio->fromDesktopEntry(entry->c_str())) : nullptr;
    return application && LaunchApplication(*gio, application, false);
}

bool Launch(DesktopRole role) {
    const RoleTarget target = TargetOf(role);
    for (const std::string& program : target.programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromStdString(program));
        if (!path.isEmpty())
            return QProcess::startDetached(path, {});
    }
    if (!target.contentType.empty())
        return LaunchDefaultFor(target.contentType, target.openHomeFolder);
    return !target.category.empty() && LaunchOfCategory(target.category);
}

} // namespace

bool SystemPlatform::CreateProcess(const std::string& commandLine) {
    if (const auto role = RoleOfCommandLine(commandLine))
        return Launch(*role);
    return StartCommandLine(commandLine);
}

bool SystemPlatform::ShellOpen(const std::string& name) {
    if (const auto role = RoleOfShellName(name))
        return Launch(*role);
    return StartCommandLine(name);
}

void SystemPlatform::ShellAbout(const std::string& appName, const std::string& otherText) {
    // The box is modal for the window it was asked from, so a second click
    // there cannot stack a second box; every other window, the tray menu
    // among them, stays usable. It returns when dismissed.
    const QString name = QString::fromStdString(appName);
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, name, name + u'\n' + QString::fromStdString(otherText),
                    QMessageBox::Ok, owner);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    QEventLoop untilDismissed;
    QObject::connect(&box, &QMessageBox::finished, &untilDismissed, &QEventLoop::quit);
    box.show();
    untilDismissed.exec();
}

void SystemPlatform::Beep() {
    QApplication::beep();
}

std::string SystemPlatform::ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void SystemPlatform::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

char SystemPlatform::DecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    return separator.size() == 1 && separator[0].unicode() < 128 ? separator[0].toLatin1() : '.';
}

std::string SystemPlatform::CurrencySymbol() {
    return QLocale::system().currencySymbol().toStdString();
}

} // namespace platform
