#include "platform/linux/DesktopRoles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::DesktopRole;

struct RoleCase {
    const char* name;
    std::optional<DesktopRole> role;
};

TEST(RoleOfCommandLine, MapsTheProgramsCommandLines) {
    const RoleCase cases[] = {
        {"calc.exe", DesktopRole::Calculator},
        {"explorer.exe", DesktopRole::FileManager},
        {"notepad.exe", DesktopRole::TextEditor},
        {"mspaint.exe", DesktopRole::Paint},
        {"winword.exe", DesktopRole::WordProcessor},
        {"C:\\Program Files\\UltraEdit\\uedit32.exe", DesktopRole::SourceEditor},
        {"  CALC.EXE ", DesktopRole::Calculator},
        {"calc", std::nullopt},
        {"calc.exe -x", std::nullopt},
        {"xterm", std::nullopt},
        {"", std::nullopt},
        {"winword", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::RoleOfCommandLine(c.name), c.role) << '"' << c.name << '"';
}

TEST(RoleOfShellName, MapsTheProgramsShellNames) {
    const RoleCase cases[] = {
        {"winword", DesktopRole::WordProcessor}, {"uedit32", DesktopRole::SourceEditor},
        {"WinWord", DesktopRole::WordProcessor}, {"notepad", std::nullopt},
        {"winword.exe", std::nullopt},           {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::RoleOfShellName(c.name), c.role) << '"' << c.name << '"';
}

} // namespace
