#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>
#include <string_view>

class QMessageBox;

namespace ui {

// The application object: one per run. It catches what escapes an event
// handler and reports it in the standard error box instead of ending the
// program; it gives the program its own look (ui/ProgramLook.h) and keeps it
// when the desktop changes its own later; it speaks Russian in Qt's own texts.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard error box: the application title as caption, an error icon,
    // and the text as ErrorMessage gives it.
    static void ShowException(std::string_view text);

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<QTranslator> qtTexts_;
};

// What the standard error box says for an error's text: the text with a point
// added at the end when it has none.
QString ErrorMessage(std::string_view text);

// Qt's own Russian texts (context menus, standard buttons) from the first of
// the catalogue files that loads; none when none does.
std::unique_ptr<QTranslator> LoadFirstCatalogue(const QStringList& files);

// Where Qt's Russian catalogue is looked for: beside the Qt the program runs
// on, then in the program's resources (a static build has no Qt folder).
QStringList QtCatalogueFiles();

// The width a box needs to show its whole caption in a window manager's title
// bar: the caption in a bold title font, and room for the bar's buttons.
int CaptionWidth(const QString& caption);

// Widens a box, before it is shown, to at least its caption's width.
void FitCaption(QMessageBox& box);

} // namespace ui
