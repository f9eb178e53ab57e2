#include "platform/linux/DesktopRoles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <utility>

namespace platform {
namespace {

// Windows names are case-blind; blanks around a command line mean nothing.
std::string Normalised(std::string_view text) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
    const auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    std::string result(first, first < last ? last : first);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::optional<DesktopRole> Lookup(std::span<const std::pair<std::string_view, DesktopRole>> table,
                                  std::string_view key) {
    const std::string wanted = Normalised(key);
    for (const auto& [name, role] : table)
        if (name == wanted)
            return role;
    return std::nullopt;
}

} // namespace

std::optional<DesktopRole> RoleOfCommandLine(std::string_view commandLine) {
    static constexpr std::array<std::pair<std::string_view, DesktopRole>, 6> commands{{
        {"calc.exe", DesktopRole::Calculator},
        {"explorer.exe", DesktopRole::FileManager},
        {"winword.exe", DesktopRole::WordProcessor},
        {"notepad.exe", DesktopRole::TextEditor},
        {"c:\\program files\\ultraedit\\uedit32.exe", DesktopRole::SourceEditor},
        {"mspaint.exe", DesktopRole::Paint},
    }};
    return Lookup(commands, commandLine);
}

std::optional<DesktopRole> RoleOfShellName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, DesktopRole>, 2> names{{
        {"winword", DesktopRole::WordProcessor},
        {"uedit32", DesktopRole::SourceEditor},
    }};
    return Lookup(names, name);
}

RoleTarget TargetOf(DesktopRole role) {
    switch (role) {
    case DesktopRole::Calculator:
        return {
            {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "speedcrunch"}, "", false};
    case DesktopRole::FileManager:
        return {{}, "inode/directory", true};
    case DesktopRole::WordProcessor:
        return {
            {}, "application/vnd.openxmlformats-officedocument.wordprocessingml.document", false};
    case DesktopRole::TextEditor:
        return {{}, "text/plain", false};
    case DesktopRole::SourceEditor:
        return {{}, "text/x-c++src", false};
    case DesktopRole::Paint:
        return {{"pinta", "kolourpaint", "mtpaint", "gimp"}, "image/png", false};
    }
    return {};
}

} // namespace platform
