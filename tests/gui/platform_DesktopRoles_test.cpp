/*
 * Tests how command lines and shell names map to desktop roles, and how an installed application
 * of the calculator category is found among the XDG application folders. The fixture points
 * XDG_DATA_HOME and XDG_DATA_DIRS at "home", "first" and "second" folders of a temporary directory
 * and puts back the earlier values when it is destroyed. Tests write .desktop files there with
 * Entry and then call Found, which runs FindApplicationOfCategory over ApplicationFolders. Entries
 * are added one at a time, so each expectation shows which folder or name now decides the result.
 */
#include "platform/linux/DesktopRoles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::DesktopRole;

struct RoleCase {
    const char* name;
    std::optional<DesktopRole> role;
};

// Matching ignores case and surrounding spaces and accepts a full path, but the name must end in
// .exe with nothing after it.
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

// Shell names match without regard to case and only without an extension; notepad has no shell
// name here.
TEST(RoleOfShellName, MapsTheProgramsShellNames) {
    const RoleCase cases[] = {
        {"winword", DesktopRole::WordProcessor}, {"uedit32", DesktopRole::SourceEditor},
        {"WinWord", DesktopRole::WordProcessor}, {"notepad", std::nullopt},
        {"winword.exe", std::nullopt},           {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::RoleOfShellName(c.name), c.role) << '"' << c.name << '"';
}

// A desktop of fixture application entries, found through the environment
// as the program finds the real ones.
class ApplicationEntries : public testing::Test {
protected:
    ApplicationEntries() : home_(qgetenv("XDG_DATA_HOME")), shared_(qgetenv("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_HOME", Folder("home").toUtf8());
        // The colon separates the shared folders in order of importance, so "first" outranks
        // "second".
        qputenv("XDG_DATA_DIRS", (Folder("first") + u':' + Folder("second")).toUtf8());
    }
    ~ApplicationEntries() override {
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", shared_);
    }

    QString Folder(const QString& name) const { return root_.filePath(name); }

    // Writes folder/applications/name with the lines of its [Desktop Entry].
    void Entry(const QString& folder, const QString& name, const QString& keys) {
        // A name may contain a subfolder, as in kde/calc.desktop, so the parent directory is
        // created before the file is written.
        const QString path = Folder(folder) + QStringLiteral("/applications/") + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Desktop Entry]\n" + keys + u'\n').toUtf8());
    }

    std::optional<std::string> Found() {
        return platform::FindApplicationOfCategory("Calculator", platform::ApplicationFolders());
    }
    std::string PathOf(const QString& folder, const QString& name) const {
        return (Folder(folder) + QStringLiteral("/applications/") + name).toStdString();
    }

private:
    QTemporaryDir root_;
    // The environment values read before the test starts, put back by the destructor.
    QByteArray home_, shared_;
};

// Each case that adds one key to this entry changes only that key, so the added key alone decides
// whether the entry is a match.
const QString kCalculator = QStringLiteral("Type=Application\nExec=sh -c true %U\n"
                                           "Categories=Utility;Calculator;\n");

TEST_F(ApplicationEntries, TheCalculatorIsAnApplicationOfTheCalculatorCategory) {
    EXPECT_EQ(platform::TargetOf(DesktopRole::Calculator).category, "Calculator");
    EXPECT_EQ(Found(), std::nullopt) << "no entry at all";

    // None of these is a calculator the menu shows and that is installed.
    Entry("first", "a-other.desktop", "Type=Application\nExec=sh\nCategories=Utility;");
    // Categories are compared as whole items, so "Calculators" does not match "Calculator".
    Entry("first", "b-plural.desktop", "Type=Application\nExec=sh\nCategories=Calculators;");
    Entry("first", "c-link.desktop", "Type=Link\nURL=file:///\nCategories=Calculator;");
    Entry("first", "d-menuless.desktop", kCalculator + "NoDisplay=true");
    Entry("first", "e-missing.desktop",
          "Type=Application\nExec=ostrelle-no-such-calculator\nCategories=Calculator;");
    Entry("first", "f-tried.desktop", kCalculator + "TryExec=/ostrelle/no/such/program");
    // The Categories key below the action's group belongs to that action, not to the [Desktop
    // Entry] group.
    Entry("first", "g-action.desktop",
          "Type=Application\nExec=sh\n[Desktop Action x]\nCategories=Calculator;");
    EXPECT_EQ(Found(), std::nullopt);

    Entry("second", "calc.desktop", kCalculator);
    EXPECT_EQ(Found(), PathOf("second", "calc.desktop"));
    // A more important folder comes first, a subfolder's entry among its own.
    Entry("first", "kde/calc.desktop", kCalculator);
    EXPECT_EQ(Found(), PathOf("first", "kde/calc.desktop"));
    // The user's own entry of the same name, hidden, hides the desktop's.
    Entry("home", "kde-calc.desktop", kCalculator + "Hidden=true");
    // The subfolder entry's id is kde-calc.desktop, with the slash replaced by a dash. The hidden
    // home entry of that id masks it, so the search falls back to calc.desktop in "second".
    EXPECT_EQ(Found(), PathOf("second", "calc.desktop"));
}

} // namespace
