// The first opening of the cutting window, which is built on that press of
// its toolbar button (with --prebuilt: built before, as start-up once did):
// prints the wall and CPU milliseconds from the press to the end of the
// window's first paint. Run under an X server with a session bus of its own
// (bench/startup does). Not part of the test suite.
#include "app/Unit1.h"
#include "cutting/window/Cuts.h"
#include "platform/SystemPlatform.h"
#include "ui/Application.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Ends the loop once the first paint of FormCuts has been handled and put on
// the screen: the zero timer runs after that event's handling is complete.
class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && watched == FormCuts && event->type() == QEvent::Paint) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    platform::SystemPlatform systemPlatform;
    platform::Install(&systemPlatform);
    TfrmCalc mainWindow;
    frmCalc = &mainWindow;
    std::unique_ptr<TFormCuts> prebuilt;
    if (argc > 1 && std::strcmp(argv[1], "--prebuilt") == 0) {
        prebuilt = std::make_unique<TFormCuts>();
        FormCuts = prebuilt.get();
    }
    mainWindow.show();
    // The main window first settles, as it has before a user can press anything.
    QTimer::singleShot(200, &application, &QCoreApplication::quit);
    application.exec();

    FirstPaintWatch watch;
    application.installEventFilter(&watch);
    QElapsedTimer wall;
    const double cpuBefore = CpuMilliseconds();
    wall.start();
    mainWindow.findChild<QToolButton*>(QStringLiteral("ToolButton6"))->click();
    application.exec();
    std::printf("%.2f %.2f\n", static_cast<double>(wall.nsecsElapsed()) / 1e6,
                CpuMilliseconds() - cpuBefore);
    return 0;
}
