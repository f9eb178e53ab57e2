#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the program's command lines and shell names ask for, in the terms of a
// Linux desktop: the Windows programs do not exist there, the desktop's own
// programs of the same kind stand in for them.
enum class DesktopRole { Calculator, FileManager, WordProcessor, TextEditor, SourceEditor, Paint };

// "calc.exe", "explorer.exe", "notepad.exe", "mspaint.exe", "winword.exe" and
// the programmer's editor's path; nothing for other command lines.
std::optional<DesktopRole> RoleOfCommandLine(std::string_view commandLine);

// "winword" and "uedit32"; nothing for other names.
std::optional<DesktopRole> RoleOfShellName(std::string_view name);

// How a role is found on the desktop: the first of the programs found on the
// PATH, else the desktop's default application for the content type (opened
// on the home folder where asked), else an installed application of the menu
// category.
struct RoleTarget {
    std::vector<std::string> programs;
    std::string contentType;
    bool openHomeFolder = false;
    std::string category;
    bool operator==(const RoleTarget&) const = default;
};

RoleTarget TargetOf(DesktopRole role);

// The folders of the desktop's application entries, most important first:
// $XDG_DATA_HOME's, then those of $XDG_DATA_DIRS (with their usual defaults).
std::vector<std::string> ApplicationFolders();

// The file of the first application entry, in the folders' order and then by
// name, that a menu shows under the category (among its Categories) and whose
// program is installed. An entry of a more important folder hides one of the
// same name further on.
std::optional<std::string> FindApplicationOfCategory(std::string_view category,
                                                     const std::vector<std::string>& folders);

} // namespace platform
