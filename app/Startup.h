#pragma once

#include <functional>

namespace ui {
class Application;
}

namespace app {

// The program's life around its windows: makes the application object, then
// builds the windows and runs the message loop with the given function. A
// failure there is reported in the standard error box while the application
// object still lives, and the program still ends with 0.
int RunProgram(int& argc, char** argv, const std::function<void(ui::Application&)>& windows);

} // namespace app
