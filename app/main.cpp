#include "platform/linux/LinuxPlatform.h"
#include "ui/Application.h"

#include <QWidget>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    platform::LinuxPlatform systemPlatform;
    platform::Install(&systemPlatform);
    QWidget window;
    window.show();
    application.exec();
    return 0;
}
