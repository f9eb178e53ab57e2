#include "app/Startup.h"
#include "app/Unit1.h"
#include "cutting/window/Cuts.h"
#include "platform/SystemPlatform.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, [](ui::Application& application) {
        platform::SystemPlatform systemPlatform;
        platform::Install(&systemPlatform);

        TfrmCalc mainWindow;
        frmCalc = &mainWindow;
        TFormCuts cuttingWindow;
        FormCuts = &cuttingWindow;

        mainWindow.show();
        application.exec();
    });
}
