// windows.h names its calls by macros (CreateProcess, ShellAbout) that would
// rename this class's members: include it first and drop those two.
#include <windows.h>

#include <shellapi.h>
#undef CreateProcess
#undef ShellAbout

#include "platform/SystemPlatform.h"
#include "platform/windows/CodePages.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace platform {
namespace {

// The program's texts are UTF-8; the ...A calls take the ANSI code page.
std::string Ansi(const std::string& utf8) {
    return windows::Utf8ToCodePage(utf8, CP_ACP);
}

std::wstring LocaleText(LCTYPE what) {
    wchar_t buffer[16] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, what, buffer, 16);
    return length > 1 ? std::wstring(buffer, static_cast<size_t>(length - 1)) : std::wstring();
}

} // namespace

bool SystemPlatform::CreateProcess(const std::string& commandLine) {
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    // CreateProcessA may write into the command line: give it a copy.
    const std::string ansi = Ansi(commandLine);
    std::vector<char> line(ansi.begin(), ansi.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    // The started program is not watched: its handles are of no use here.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool SystemPlatform::ShellOpen(const std::string& name) {
    // The shell tells success by a value above 32.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, "open", Ansi(name).c_str(), nullptr, nullptr, SW_SHOW));
    return result > 32;
}

void SystemPlatform::ShellAbout(const std::string& appName, const std::string& otherText) {
    ShellAboutA(nullptr, Ansi(appName).c_str(), Ansi(otherText).c_str(), nullptr);
}

void SystemPlatform::Beep() {
    MessageBeep(0);
}

std::string SystemPlatform::ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Another program may have left out the terminating null: read no
            // further than its block.
            const size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            text = windows::FromWide(std::wstring(wide, wcsnlen(wide, capacity)), CP_UTF8);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SystemPlatform::SetClipboardText(const std::string& text) {
    const std::wstring wide = windows::ToWide(text, CP_UTF8);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return;
    void* locked = GlobalLock(memory);
    if (locked) {
        std::memcpy(locked, wide.c_str(), bytes);
        GlobalUnlock(memory);
    }
    if (locked && OpenClipboard(nullptr)) {
        EmptyClipboard();
        // On success the clipboard owns the memory.
        if (SetClipboardData(CF_UNICODETEXT, memory))
            memory = nullptr;
        CloseClipboard();
    }
    if (memory)
        GlobalFree(memory);
}

char SystemPlatform::DecimalSeparator() {
    const std::wstring separator = LocaleText(LOCALE_SDECIMAL);
    return separator.size() == 1 && separator[0] < 128 ? static_cast<char>(separator[0]) : '.';
}

std::string SystemPlatform::CurrencySymbol() {
    return windows::FromWide(LocaleText(LOCALE_SCURRENCY), CP_UTF8);
}

} // namespace platform
