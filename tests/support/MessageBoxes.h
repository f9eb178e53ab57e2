#pragma once

#include "ui/MessageBox.h"

#include <functional>
#include <utility>
#include <vector>

// How a widget test has the program's message boxes shown: each holder puts
// its way in place for its own lifetime and gives the previous one back, so
// no box blocks a test and no test leaks its way into the next.
namespace testing_gui {

class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(ui::MessageBoxHandler handler)
        : previous_(ui::SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { ui::SetMessageBoxHandler(std::move(previous_)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    ui::MessageBoxHandler previous_;
};

// Records the boxes instead of showing them.
class RecordedBoxes {
public:
    std::vector<ui::MessageBoxRequest> boxes;

private:
    ScopedMessageBoxHandler handler_{
        [this](const ui::MessageBoxRequest& request) { boxes.push_back(request); }};
};

// The boxes the action showed; those after it are shown the previous way.
inline std::vector<ui::MessageBoxRequest> BoxesShownBy(const std::function<void()>& action) {
    const RecordedBoxes recorded;
    action();
    return recorded.boxes;
}

// Shows the real, modal boxes (for tests that look at the box itself).
class RealMessageBoxes {
    ScopedMessageBoxHandler handler_{{}};
};

// Swallows every box unseen.
class IgnoredMessageBoxes {
    ScopedMessageBoxHandler handler_{[](const ui::MessageBoxRequest&) {}};
};

} // namespace testing_gui
