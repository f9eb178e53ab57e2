#include "app/Unit1.h"
#include "cutting/Cuts.h"
#include "platform/linux/LinuxPlatform.h"
#include "ui/Application.h"

#include <exception>

int main(int argc, char** argv) {
    try {
        ui::Application application(argc, argv);
        platform::LinuxPlatform systemPlatform;
        platform::Install(&systemPlatform);

        TfrmCalc mainWindow;
        frmCalc = &mainWindow;
        TFormCuts cuttingWindow;
        FormCuts = &cuttingWindow;

        mainWindow.show();
        application.exec();
    } catch (const std::exception& error) {
        ui::Application::ShowException(error.what());
    }
    return 0;
}
