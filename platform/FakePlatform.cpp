/*
 * Each request appends a Call with its name and argument to calls, then answers from the fields a
 * test has set. ScopedFakePlatform installs itself on construction and reinstalls whatever was
 * installed before it on destruction.
 */
#include "platform/FakePlatform.h"

#include <algorithm>

namespace platform {

bool FakePlatform::CreateProcess(const std::string& commandLine) {
    calls.push_back({"CreateProcess", commandLine});
    return processStarts;
}

bool FakePlatform::ShellOpen(const std::string& name) {
    calls.push_back({"ShellOpen", name});
    return shellOpens;
}

void FakePlatform::ShellAbout(const std::string& appName, const std::string& otherText) {
    // Both texts share one argument, joined by '|': ShellAbout("A", "B") records "A|B".
    calls.push_back({"ShellAbout", appName + "|" + otherText});
}

void FakePlatform::Beep() {
    calls.push_back({"Beep", ""});
}

void FakePlatform::SetClipboardText(const std::string& text) {
    calls.push_back({"SetClipboardText", text});
    clipboard = text;
}

int FakePlatform::BeepCount() const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.what == "Beep"; }));
}

ScopedFakePlatform::ScopedFakePlatform() : previous_(Installed()) {
    Install(this);
}

ScopedFakePlatform::~ScopedFakePlatform() {
    Install(previous_);
}

} // namespace platform
