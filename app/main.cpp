#include "app/Unit1.h"
#include "cutting/window/Cuts.h"
#include "platform/SystemPlatform.h"
#include "ui/Application.h"

#include <exception>

int main(int argc, char** argv) {
    try {
        ui::Application application(argc, argv);
        platform::SystemPlatform systemPlatform;
        platform::Install(&systemPlatform);

        TfrmCalc mainWindow;
        frmCalc = &mainWindow;
        TFormCuts cuttingWindow;
        FormCuts = &cuttingWindow;
        // Closing the cutting window while the main one sits in the tray must
        // not end the program.
        cuttingWindow.setAttribute(Qt::WA_QuitOnClose, false);

        mainWindow.show();
        application.exec();
    } catch (const std::exception& error) {
        ui::Application::ShowException(error.what());
    }
    return 0;
}
