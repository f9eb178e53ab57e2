#pragma once

#include "platform/Platform.h"

namespace platform {

// The program's door out on the system it runs on: the system's own calls on
// Windows (windows/WindowsPlatform.cpp), the desktop's programs and defaults
// on Linux (linux/LinuxPlatform.cpp).
class SystemPlatform : public Platform {
public:
    bool CreateProcess(const std::string& commandLine) override;
    bool ShellOpen(const std::string& name) override;
    void ShellAbout(const std::string& appName, const std::string& otherText) override;
    void Beep() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    char DecimalSeparator() override;
    std::string CurrencySymbol() override;
};

} // namespace platform
