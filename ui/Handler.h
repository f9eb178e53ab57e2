#pragma once

#include "common/Outcome.h"
#include "ui/Application.h"

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// Runs an event handler and reports what escapes it in the standard error
// box, so no exception unwinds through Qt's own frames.
template <typename Handler> void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        Application::ShowException(error.what());
    }
}

// What a handler does with the outcome of the routine it ran: a fault goes to
// the standard error box; a routine that stopped has told the user why itself.
inline void Report(const common::Outcome& outcome) {
    if (outcome.IsFault())
        Application::ShowException(outcome.Text());
}

// A window's handler member as a callable that runs it as an event handler.
// Its arguments (a sender, for the handlers that take one) go to the member;
// this is the form for hooks that call back rather than signal (the tray
// icon's clicks, the caption bar's buttons).
template <typename Window, typename Member> auto Handler(Window* window, Member member) {
    return [window, member](auto... arguments) {
        RunHandler([&] { std::invoke(member, window, arguments...); });
    };
}

// Connects a control's signal to a window's handler member, run as an event
// handler. A handler that takes a sender is given the control.
template <typename Control, typename Signal, typename Window, typename Member>
QMetaObject::Connection ConnectHandler(Control* control, Signal signal, Window* window,
                                       Member member) {
    if constexpr (std::is_invocable_v<Member, Window*, QObject*>)
        return QObject::connect(control, signal, window,
                                [control, handler = Handler(window, member)] {
                                    handler(static_cast<QObject*>(control));
                                });
    else
        return QObject::connect(control, signal, window,
                                [handler = Handler(window, member)] { handler(); });
}

} // namespace ui
