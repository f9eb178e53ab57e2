#include "app/Startup.h"
#include "app/Unit1.h"
#include "platform/SystemPlatform.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, [](ui::Application& application) {
        platform::SystemPlatform systemPlatform;
        platform::Install(&systemPlatform);

        // The cutting window FormCuts is built when it is first shown.
        TfrmCalc mainWindow;
        frmCalc = &mainWindow;

        mainWindow.show();
        application.exec();
    });
}
