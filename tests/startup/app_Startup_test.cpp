#include "app/Startup.h"
#include "tests/support/MessageBoxes.h"
#include "ui/Application.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A window whose construction fails, as one that cannot get its resources does.
class FailingWindow : public QWidget {
public:
    explicit FailingWindow(const std::string& reason) { throw std::runtime_error(reason); }
};

struct ShownBox {
    ui::MessageBoxRequest request;
    bool applicationAlive;
    int loopLevel; // message loops running while the box is shown
};

// Start-up owns the application object, so this program has none of its own.
TEST(RunProgram, AFailingWindowIsReportedWhileTheApplicationLives) {
    struct FailureCase {
        const char* reason;
        const char* shown;
    };
    for (const FailureCase c : {FailureCase{"Out of system resources", "Out of system resources."},
                                FailureCase{"Cannot create window.", "Cannot create window."}}) {
        std::vector<ShownBox> boxes;
        const testing_gui::ScopedMessageBoxHandler recording(
            [&boxes](const ui::MessageBoxRequest& request) {
                boxes.push_back({request, qobject_cast<QApplication*>(qApp) != nullptr,
                                 QThread::currentThread()->loopLevel()});
            });
        char name[] = "ostrelle";
        char* argv[] = {name, nullptr};
        int argc = 1;
        // Runs (and ends) the message loop if start-up enters it after the failure.
        bool loopEntered = false;
        const int code = app::RunProgram(argc, argv, [&](ui::Application& application) {
            QTimer::singleShot(0, &application, [&] {
                loopEntered = true;
                QCoreApplication::quit();
            });
            FailingWindow window(c.reason);
            window.show();
            application.exec();
        });

        EXPECT_EQ(code, 0) << c.reason;
        ASSERT_EQ(boxes.size(), 1u) << c.reason;
        EXPECT_TRUE(boxes[0].applicationAlive) << c.reason;
        EXPECT_EQ(boxes[0].loopLevel, 0) << c.reason;
        EXPECT_FALSE(loopEntered) << c.reason;
        EXPECT_EQ(boxes[0].request.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(boxes[0].request.caption, QStringLiteral("Ostrelle")); // not the file name
        EXPECT_EQ(boxes[0].request.icon, ui::BoxIcon::Error);
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the application ends with the program";
    }
}

} // namespace
