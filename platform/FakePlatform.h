#pragma once

#include "platform/Platform.h"

#include <string>
#include <vector>

namespace platform {

// Records every request instead of carrying it out; tests set the answers.
class FakePlatform : public Platform {
public:
    struct Call {
        std::string what; // "CreateProcess", "ShellOpen", "ShellAbout", "Beep", "SetClipboardText"
        std::string argument;
        bool operator==(const Call&) const = default;
    };

    bool CreateProcess(const std::string& commandLine) override;
    bool ShellOpen(const std::string& name) override;
    void ShellAbout(const std::string& appName, const std::string& otherText) override;
    void Beep() override;
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override;
    char DecimalSeparator() override { return decimalSeparator; }
    std::string CurrencySymbol() override { return currencySymbol; }

    int BeepCount() const;

    std::vector<Call> calls;
    bool processStarts = true;
    bool shellOpens = true;
    std::string clipboard;
    char decimalSeparator = '.';
    std::string currencySymbol = "$";
};

// Installs a fake for the lifetime of a test and restores the previous platform.
class ScopedFakePlatform : public FakePlatform {
public:
    ScopedFakePlatform();
    ~ScopedFakePlatform() override;

private:
    Platform* previous_;
};

} // namespace platform
