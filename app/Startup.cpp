#include "app/Startup.h"

#include "ui/Application.h"
#include "ui/Handler.h"

namespace app {

int RunProgram(int& argc, char** argv, const std::function<void(ui::Application&)>& windows) {
    ui::Application application(argc, argv);
    // The program's name, not its file's: the error box's caption, the title
    // the desktop gives the main window, the name on the accessibility bus.
    QCoreApplication::setApplicationName(QStringLiteral("Ostrelle"));
    ui::RunHandler([&] { windows(application); });
    return 0;
}

} // namespace app
