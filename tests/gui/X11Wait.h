#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#include <xcb/xcb.h>

// Waits for the widget tests that run on a real X server (gui_x11).
namespace testing_gui {

// Generous: a busy machine can take seconds to map a window or pass a key on,
// and what never comes still fails.
inline constexpr int kX11WaitMilliseconds = 60000;

// Whether the X server has shown the widget's window (sent it an Expose).
inline bool IsExposed(const QWidget& widget) {
    const QWindow* window = widget.windowHandle();
    return window && window->isExposed();
}

// Returns once the X server has carried out every request the program made so
// far (a round trip on the program's own connection).
inline void SyncWithXServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace testing_gui
