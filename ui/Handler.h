#pragma once

#include "ui/Application.h"

#include <exception>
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

} // namespace ui
