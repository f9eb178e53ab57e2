#include "ui/Application.h"

#include "ui/MessageBox.h"
#include "ui/ProgramLook.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>
#include <exception>

namespace ui {
namespace {

// Before the application object exists: a desktop's platform plugin (qt6ct,
// KDE's) then leaves the program's fonts and colours alone.
int& WithoutDesktopSettings(int& argc) {
    QGuiApplication::setDesktopSettingsAware(false);
    return argc;
}

// Room for a title bar's icon and its buttons beside the caption.
constexpr int kTitleBarButtons = 120;

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(WithoutDesktopSettings(argc), argv),
      qtTexts_(LoadFirstCatalogue(QtCatalogueFiles())) {
    setStyle(new ProgramStyle);
    setPalette(ProgramPalette());
    setFont(ProgramFont());
    if (qtTexts_)
        installTranslator(qtTexts_.get());
    // Only the close commands and the main window's own closing end the
    // program: a box dismissed while the main window sits in the tray must
    // not count as the last window closed.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QMessageBox*>(receiver))
                FitCaption(*box);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
    return false;
}

// A desktop plugin that sets its font or palette for the whole application
// after start-up is answered with the program's own again.
bool Application::event(QEvent* event) {
    const bool handled = QApplication::event(event);
    if (event->type() == QEvent::ApplicationFontChange && font() != ProgramFont())
        setFont(ProgramFont());
    if (event->type() == QEvent::ApplicationPaletteChange && palette() != ProgramPalette())
        setPalette(ProgramPalette());
    return handled;
}

void Application::ShowException(std::string_view text) {
    ShowMessageBox(nullptr, applicationName(), ErrorMessage(text), BoxIcon::Error);
}

QString ErrorMessage(std::string_view text) {
    QString message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (!message.endsWith(u'.'))
        message += u'.';
    return message;
}

std::unique_ptr<QTranslator> LoadFirstCatalogue(const QStringList& files) {
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file))
            return translator;
    }
    return nullptr;
}

QStringList QtCatalogueFiles() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm"),
            QStringLiteral(":/i18n/qtbase_ru.qm")};
}

int CaptionWidth(const QString& caption) {
    QFont desktopTitle = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    desktopTitle.setBold(true);
    const int text = std::max(QFontMetrics(desktopTitle).horizontalAdvance(caption),
                              QFontMetrics(CaptionBarFont()).horizontalAdvance(caption));
    return text + kTitleBarButtons;
}

void FitCaption(QMessageBox& box) {
    // The box sizes itself to its layout when shown; a spacer across the
    // layout's columns holds it open.
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    layout->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                    QSizePolicy::Fixed),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace ui
