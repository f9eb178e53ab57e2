#pragma once

#include <QApplication>

#include <string_view>

namespace ui {

// The application object: one per run. It catches what escapes an event
// handler and reports it in the standard error box instead of ending the
// program, and it sets the program-wide font.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard error box: the application title as caption, an error icon,
    // and the text with a point added at the end when it has none.
    static void ShowException(std::string_view text);
};

} // namespace ui
