#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace testing_gui {

// Runs the event loop until the condition holds or the time is up; returns
// whether it holds. Prefer QTest::qWaitFor: this loop stays only for the
// toolbar's key commands, which do not come through while QTest::qWaitFor
// waits for them (cause not yet found).
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace testing_gui
