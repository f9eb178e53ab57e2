#include "app/Startup.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"

#include <QApplication>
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
        const ui::MessageBoxHandler previous =
            ui::SetMessageBoxHandler([&boxes](const ui::MessageBoxRequest& request) {
                boxes.push_back({request, qobject_cast<QApplication*>(qApp) != nullptr});
            });
        char name[] = "ostrelle";
        char* argv[] = {name, nullptr};
        int argc = 1;
        const int code = app::RunProgram(argc, argv, [&c](ui::Application& application) {
            FailingWindow window(c.reason);
            window.show();
            application.exec();
        });
        ui::SetMessageBoxHandler(previous);

        EXPECT_EQ(code, 0) << c.reason;
        ASSERT_EQ(boxes.size(), 1u) << c.reason;
        EXPECT_TRUE(boxes[0].applicationAlive) << c.reason;
        EXPECT_EQ(boxes[0].request.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(boxes[0].request.caption, QStringLiteral("ostrelle"));
        EXPECT_EQ(boxes[0].request.icon, ui::BoxIcon::Error);
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the application ends with the program";
    }
}

} // namespace
