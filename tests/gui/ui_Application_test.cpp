#include "ui/Application.h"
#include "ui/ProgramLook.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Qt's own texts speak Russian: the fields' context menu and the standard buttons.
TEST(QtTexts, ContextMenuAndStandardButtonsAreRussian) {
    QLineEdit field(QStringLiteral("12"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            actions << action->text();
    ASSERT_FALSE(actions.isEmpty());
    for (const char* english :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        const QString shown = QCoreApplication::translate("QLineEdit", english);
        EXPECT_NE(shown, QString::fromLatin1(english));
        // An action's text may end in its shortcut, after a tab.
        EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [&](const QString& text) {
            return text.startsWith(shown);
        })) << shown.toStdString();
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
}

// A build without Qt's folder of catalogues finds the one it carries itself.
TEST(QtTexts, CatalogueComesFromTheFirstPlaceThatHasIt) {
    const QStringList places = ui::QtCatalogueFiles();
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places.back(), QStringLiteral(":/i18n/qtbase_ru.qm"));

    const auto found =
        ui::LoadFirstCatalogue({QStringLiteral("/nonexistent/qtbase_ru.qm"), places.front()});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(ui::LoadFirstCatalogue({QStringLiteral("/nonexistent/qtbase_ru.qm")}), nullptr);
}

// The program's fonts name one family each, an installed one, so that every
// size and weight made from them draws with that family without a search.
TEST(ProgramFonts, NameOneInstalledFamilyEach) {
    for (const QFont* font : {&ui::ProgramFont(), &ui::CaptionBarFont()}) {
        EXPECT_EQ(font->families().size(), 1) << font->toString().toStdString();
        EXPECT_EQ(QFontInfo(*font).family(), font->family()) << font->toString().toStdString();
        EXPECT_EQ(font->pixelSize(), 11);
    }
    EXPECT_FALSE(ui::ProgramFont().bold());
    EXPECT_TRUE(ui::CaptionBarFont().bold());
}

// A box is at least as wide as its caption needs in a title bar, with room
// for the bar's buttons: the About box and the warning box among them.
TEST(MessageBoxes, AreAsWideAsTheirCaption) {
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"Quorvane", "Quorvane\n© Ostrelle"},
        {"Предупреждение...", "Значение должно быть > 0"},
        {"ostrelle", "Floating point overflow."},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        QMessageBox box(QMessageBox::NoIcon, caption, QString::fromUtf8(c.text), QMessageBox::Ok);
        box.show();
        QApplication::processEvents();
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setPixelSize(13);
        bold.setBold(true);
        // The caption in a large bold title font, and three title buttons
        // of 24 pixels with the window icon.
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(caption) + 4 * 24) << c.caption;
        box.close();
    }
}

} // namespace
