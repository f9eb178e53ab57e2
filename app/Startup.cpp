#include "app/Startup.h"

#include "ui/Application.h"
#include "ui/Handler.h"

namespace app {

int RunProgram(int& argc, char** argv, const std::function<void(ui::Application&)>& windows) {
    ui::Application application(argc, argv);
    ui::RunHandler([&] { windows(application); });
    return 0;
}

} // namespace app
