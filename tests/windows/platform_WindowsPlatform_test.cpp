// The Windows door out against the system itself. The suite runs these under
// Wine with a Russian user locale (code page 1251); boxes and beeps are not run.
#include <windows.h>
#include <winternl.h>
#undef CreateProcess

#include "calculator/engine/CalcNumberText.h"
#include "platform/SystemPlatform.h"
#include "platform/windows/CodePages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using platform::windows::FromWide;
using platform::windows::ToWide;
using platform::windows::Utf8ToCodePage;

// Handles this process holds, from the system's handle table.
int OwnHandleCount() {
    struct Entry {
        ULONG processId;
        BYTE objectType;
        BYTE flags;
        USHORT handle;
        PVOID object;
        ACCESS_MASK access;
    };
    struct Table {
        ULONG count;
        Entry entries[1];
    };
    constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
    constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);
    std::vector<char> buffer(1 << 16);
    NTSTATUS status;
    while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), nullptr)) ==
           kInfoLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return -1;
    const auto* table = reinterpret_cast<const Table*>(buffer.data());
    int count = 0;
    for (ULONG i = 0; i < table->count; ++i)
        count += table->entries[i].processId == GetCurrentProcessId() ? 1 : 0;
    return count;
}

TEST(WindowsPlatform, MissingProgramFailsSoTheCallerShowsItsNotice) {
    EXPECT_FALSE(platform::SystemPlatform().CreateProcess("ostrelle-no-such-program.exe"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(WindowsPlatform, StartedProgramLeavesNoHandleBehind) {
    platform::SystemPlatform system;
    const int before = OwnHandleCount();
    ASSERT_GT(before, 0);
    EXPECT_TRUE(system.CreateProcess("cmd.exe /c exit 0"));
    EXPECT_TRUE(system.CreateProcess("cmd.exe /c exit 0"));
    EXPECT_EQ(OwnHandleCount(), before);
}

// The shell is asked, answers "not found", which is told as a failure, and
// no box of the shell's own holds the caller.
TEST(WindowsPlatform, ShellOpenOfAMissingDocumentReturns) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(platform::SystemPlatform().ShellOpen("ostrelle-no-such-document.docx"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(WindowsPlatform, RegionalSettingsComeFromTheUsersLocale) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
    ASSERT_STREQ(name, L"ru-RU") << "the suite runs this program under a Russian locale";
    platform::SystemPlatform system;
    EXPECT_EQ(system.DecimalSeparator(), ',');
    EXPECT_EQ(system.CurrencySymbol(), "₽");
}

TEST(WindowsPlatform, ClipboardTextGoesInAndComesBackOut) {
    platform::SystemPlatform system;
    for (const std::string text : {"1,5", "Режимы резания: Ø 30 мм, 12 ₽", ""}) {
        system.SetClipboardText(text);
        EXPECT_EQ(system.ClipboardText(), text);
    }
}

// The About box's texts reach ShellAboutA in the ANSI code page.
TEST(CodePages, RussianTextSurvivesCodePage1251) {
    struct Case {
        std::string utf8;
        std::string cp1251;
        std::string readBack; // what the page lacks comes back as '?'
    };
    const Case cases[] = {
        {"© Ostrelle", "\xA9 Ostrelle", "© Ostrelle"},
        {"Режимы резания", "\xD0\xE5\xE6\xE8\xEC\xFB \xF0\xE5\xE7\xE0\xED\xE8\xFF",
         "Режимы резания"},
        {"Ёё №1 «Калькулятор» —",
         "\xA8\xB8 \xB9"
         "1 \xAB\xCA\xE0\xEB\xFC\xEA\xF3\xEB\xFF\xF2\xEE\xF0\xBB \x97",
         "Ёё №1 «Калькулятор» —"},
        {"ключ 中", "\xEA\xEB\xFE\xF7 ?", "ключ ?"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCodePage(c.utf8, 1251), c.cp1251);
        EXPECT_EQ(FromWide(ToWide(c.cp1251, 1251), CP_UTF8), c.readBack);
    }
}

TEST(CodePages, TheAnsiCodePageOfARussianSystemIs1251) {
    EXPECT_EQ(GetACP(), 1251u);
    EXPECT_EQ(Utf8ToCodePage("© Ostrelle, Сергеев", CP_ACP),
              Utf8ToCodePage("© Ostrelle, Сергеев", 1251));
}

// The C runtime's locale, set from the user's, writes decimal commas; the
// calculator still reads its own separator in full extended precision.
TEST(CalcNumberText, ReadingIgnoresTheCRuntimeLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "Russian_Russia.1251"), nullptr);
    const auto value = calculator::ParseCalcNumber("1.23456789012345679E19", '.');
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 12345678901234567900.0L);
    EXPECT_EQ(calculator::FormatCalcNumber(*value, 18, '.'), "1.23456789012345679E19");
}

} // namespace
