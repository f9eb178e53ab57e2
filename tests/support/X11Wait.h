#pragma once

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <poll.h>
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

inline xcb_connection_t* ProgramConnection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Returns once the X server has carried out every request the program made so
// far (a round trip on the program's own connection).
inline void SyncWithXServer() {
    xcb_connection_t* connection = ProgramConnection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Whether the X server's input focus is on the widget's window.
inline bool HasInputFocus(const QWidget& widget) {
    xcb_connection_t* connection = ProgramConnection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    return focus && focus->focus == widget.winId();
}

namespace x11_detail {

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Waits on the connection for a property change of the window.
inline bool AwaitPropertyChange(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, QDeadlineTimer deadline) {
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            const bool awaited = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                 change->window == window && change->atom == property;
            std::free(event);
            if (awaited)
                return true;
        }
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (xcb_connection_has_error(connection) ||
            poll(&readable, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            return false;
    }
}

} // namespace x11_detail

// Returns once the window manager has handled everything the X server told it
// so far (a window's map, the program's request to activate it, and the focus
// changes it makes in answer); false when it does not answer in time. The
// window manager answers a request for a window's frame sizes in turn with
// the events before it.
inline bool SyncWithWindowManager(int milliseconds = kX11WaitMilliseconds) {
    SyncWithXServer();
    const QDeadlineTimer deadline(milliseconds);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return false;
    xcb_connection_t* c = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t extents = x11_detail::Atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = x11_detail::Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    return x11_detail::AwaitPropertyChange(c, probe, extents, deadline);
}

} // namespace testing_gui
