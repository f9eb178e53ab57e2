/*
 * Starts the program: the command line, without the program name, is first checked for the
 * program's own options, and an answered line ends with its status. Otherwise RunProgram runs the
 * lambda, which installs the system platform, builds the main window, publishes it through frmCalc
 * and runs the message loop.
 */
#include "app/Options.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "platform/SystemPlatform.h"
#include "ui/Application.h"

#include <iostream>

int main(int argc, char** argv) {
    if (const auto answered = app::AnswerOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                 std::cout, std::cerr))
        return *answered;

    return app::RunProgram(argc, argv, [](ui::Application& application) {
        // The platform object and the main window are locals of the lambda, so both live until
        // exec returns.
        platform::SystemPlatform systemPlatform;
        platform::Install(&systemPlatform);

        // The cutting window FormCuts is built when it is first shown.
        TfrmCalc mainWindow;
        frmCalc = &mainWindow;

        mainWindow.show();
        application.exec();
    });
}
