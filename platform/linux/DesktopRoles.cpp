/*
 * Maps the Windows command lines and shell names the program uses to desktop roles, and finds an
 * application of a menu category by scanning the XDG application folders. RoleOfCommandLine and
 * RoleOfShellName normalise their input and look it up in fixed tables, and TargetOf says how each
 * role is to be found. ApplicationFolders lists the folders, most important first.
 * FindApplicationOfCategory walks their .desktop entries in that order, reads each entry's
 * [Desktop Entry] group, and checks its type, visibility, categories and installed program.
 */
#include "platform/linux/DesktopRoles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace platform {
namespace {

// Windows names are case-blind; blanks around a command line mean nothing.
std::string Normalised(std::string_view text) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
    const auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    // For all-blank text first is end and last is begin, so the test gives an empty result; "
    // Calc.EXE " becomes "calc.exe".
    std::string result(first, first < last ? last : first);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The match is exact against the normalised key, so a table's names only match when they are
// written lowercase and without blanks.
std::optional<DesktopRole> Lookup(std::span<const std::pair<std::string_view, DesktopRole>> table,
                                  std::string_view key) {
    const std::string wanted = Normalised(key);
    for (const auto& [name, role] : table)
        if (name == wanted)
            return role;
    return std::nullopt;
}

// "a::b" gives "a", "", "b"; a trailing separator adds no empty last part, and empty text gives no
// parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    const auto last = text.find_last_not_of(" \t\r");
    // Finding no first non-blank means the line is all blank; otherwise last is found too, so " x
    // \r" yields "x".
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The entries of a folder and its subfolders by their desktop names, a
// subfolder's name joined with '-', in the order of their names.
std::map<std::string, std::filesystem::path> EntriesIn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, fs::path> entries;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: the walk ends
    // and yields what it has found so far.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // The extension is tested first, so only .desktop paths have their file status read.
        if (it->path().extension() != ".desktop" || !it->is_regular_file(error))
            continue;
        std::string id = fs::relative(it->path(), folder, error).generic_string();
        // "kde/calc.desktop" under the folder becomes the id "kde-calc.desktop".
        std::replace(id.begin(), id.end(), '/', '-');
        entries.emplace(id, it->path());
    }
    return entries;
}

// The keys of the [Desktop Entry] group; translated keys ("Name[ru]") as written.
std::map<std::string, std::string> ReadDesktopEntry(const std::filesystem::path& path) {
    std::map<std::string, std::string> keys;
    std::ifstream file(path);
    bool inEntry = false;
    for (std::string line; std::getline(file, line);) {
        // Blank lines and comments are skipped. A group header switches inEntry, so keys of any
        // later group are ignored; lines without '=' are dropped, and a repeated key keeps its
        // first value because emplace does not overwrite.
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (inEntry && equals != std::string::npos)
            keys.emplace(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
    return keys;
}

bool IsExecutable(const std::filesystem::path& path) {
    // Directories also pass the X_OK test, so they are excluded separately.
    return access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path);
}

// Whether a program named as an entry names it (a path, or a name on the PATH) is installed.
bool IsInstalled(const std::string& program) {
    // A name containing '/' is tested as a path; any other name is searched for in each non-empty
    // PATH folder, and with PATH unset nothing is found.
    if (program.empty())
        return false;
    if (program.find('/') != std::string::npos)
        return IsExecutable(program);
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path ? path : "", ':'))
        if (!folder.empty() && IsExecutable(std::filesystem::path(folder) / program))
            return true;
    return false;
}

// The program of an Exec line: its first word, quotes taken off.
std::string ProgramOfExec(const std::string& exec) {
    // A quoted program is the text between the first two quotes; with no closing quote the result
    // is empty, which IsInstalled rejects.
    if (!exec.empty() && exec[0] == '"') {
        const auto close = exec.find('"', 1);
        return close == std::string::npos ? std::string() : exec.substr(1, close - 1);
    }
    // Without quotes the program is everything up to the first blank or tab: "gnome-calculator %U"
    // gives "gnome-calculator".
    return exec.substr(0, exec.find_first_of(" \t"));
}

bool ShowsApplicationOf(const std::map<std::string, std::string>& entry,
                        std::string_view category) {
    const auto value = [&entry](const std::string& key) {
        const auto found = entry.find(key);
        return found == entry.end() ? std::string() : found->second;
    };
    // Missing keys read as empty, so missing Hidden or NoDisplay count as shown and a missing
    // TryExec passes, but a missing Exec fails because an empty program is not installed. The
    // category must equal one whole ';'-separated entry.
    const std::vector<std::string> categories = Split(value("Categories"), ';');
    return value("Type") == "Application" && value("Hidden") != "true" &&
           value("NoDisplay") != "true" &&
           std::find(categories.begin(), categories.end(), category) != categories.end() &&
           (value("TryExec").empty() || IsInstalled(value("TryExec"))) &&
           IsInstalled(ProgramOfExec(value("Exec")));
}

} // namespace

std::optional<DesktopRole> RoleOfCommandLine(std::string_view commandLine) {
    // Keys are lowercase with backslashes escaped, because Normalised lowercases the command line
    // before comparing.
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

// Calculator is found only by menu category, FileManager through the default for directories
// opened on the home folder, and Paint first by its program list and then through the default for
// PNG images.
RoleTarget TargetOf(DesktopRole role) {
    switch (role) {
    case DesktopRole::Calculator:
        return {{}, "", false, "Calculator"};
    case DesktopRole::FileManager:
        return {{}, "inode/directory", true, ""};
    case DesktopRole::WordProcessor:
        return {{},
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
                false,
                ""};
    case DesktopRole::TextEditor:
        return {{}, "text/plain", false, ""};
    case DesktopRole::SourceEditor:
        return {{}, "text/x-c++src", false, ""};
    case DesktopRole::Paint:
        return {{"pinta", "kolourpaint", "mtpaint", "gimp"}, "image/png", false, ""};
    }
    // Reached only for a value outside the enumeration: an empty target.
    return {};
}

std::vector<std::string> ApplicationFolders() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // With HOME=/home/u and no XDG variables this gives /home/u/.local/share/applications, then
    // /usr/local/share/applications and /usr/share/applications; with neither XDG_DATA_HOME nor
    // HOME set, the home folder is left out.
    std::string home = variable("XDG_DATA_HOME");
    if (home.empty() && !variable("HOME").empty())
        home = variable("HOME") + "/.local/share";
    std::string shared = variable("XDG_DATA_DIRS");
    if (shared.empty())
        shared = "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    if (!home.empty())
        folders.push_back(home + "/applications");
    for (const std::string& folder : Split(shared, ':'))
        if (!folder.empty())
            folders.push_back(folder + "/applications");
    return folders;
}

std::optional<std::string> FindApplicationOfCategory(std::string_view category,
                                                     const std::vector<std::string>& folders) {
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        for (const auto& [id, path] : EntriesIn(folder)) {
            // An id is marked as seen before its checks, so an entry in an earlier folder hides
            // later ones of the same id even when it fails them.
            if (!seen.insert(id).second)
                continue;
            const std::map<std::string, std::string> entry = ReadDesktopEntry(path);
            if (ShowsApplicationOf(entry, category))
                return path.string();
        }
    }
    return std::nullopt;
}

} // namespace platform
