#include "platform/SystemPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The About box names the program above the further text, returns when
// dismissed and, having no owner, blocks no window (the tray menu stays
// usable while it is up).
TEST(LinuxPlatform, AboutBoxReturnsWhenDismissedAndBlocksNoWindow) {
    QString shown;
    bool blocking = true;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            shown = box->windowTitle() + u'|' + box->text();
            blocking = QApplication::activeModalWidget() != nullptr;
            box->accept();
        }
    });
    platform::SystemPlatform().ShellAbout("Quorvane", "© Ostrelle");
    EXPECT_EQ(shown, QString::fromUtf8("Quorvane|Quorvane\n© Ostrelle"));
    EXPECT_FALSE(blocking);
}

} // namespace
