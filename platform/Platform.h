#pragma once

#include <string>

namespace platform {

// The only door out of the program: everything that starts another program,
// talks to the desktop or reads the user's regional settings passes through
// here. Plain C++, so each system's implementation compiles on its own and
// tests replace it with a recording fake.
class Platform {
public:
    virtual ~Platform() = default;

    // Creates a process from a command line ("calc.exe", "explorer.exe", ...);
    // false when it could not be started. The process is not waited for.
    virtual bool CreateProcess(const std::string& commandLine) = 0;

    // Asks the desktop to open a program by its bare name ("winword",
    // "uedit32"); false when nothing was started. What is started is not
    // waited for.
    virtual bool ShellOpen(const std::string& name) = 0;

    // The system's About box; modal, returns when dismissed.
    virtual void ShellAbout(const std::string& appName, const std::string& otherText) = 0;

    // The system's default beep.
    virtual void Beep() = 0;

    // Plain-text clipboard.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // The user's regional settings.
    virtual char DecimalSeparator() = 0;
    virtual std::string CurrencySymbol() = 0;
};

// The platform in use; start-up installs the system's, tests install a fake.
Platform& Current();
Platform* Installed(); // null before start-up installs one
void Install(Platform* platform);

} // namespace platform
