/*
 * Drives the cutting-conditions window through its real controls: the three method tabs, the
 * turning and drilling parameter panels, their group buttons and link icons, the material lists,
 * the styling, the tab order, and whether texts fit. Each test gets its own TFormCuts from the
 * fixture, which finds controls by object name. Where a test creates a RecordedBoxes, it collects
 * the message boxes the window raises, so an empty list means none appeared. Warnings on these
 * tabs go to the tray balloon, which BalloonText reads back as plain text. The last tests compare
 * the window's results with the output of the ostrelle-calc program, pairing its JSON keys with
 * control names through each method's field table.
 */
#include "cutting/core/MethodFields.h"
#include "cutting/window/Cuts.h"
#include "cutting/window/CutsPictures.h"
#include "tests/support/MessageBoxes.h"
#include "ui/ElTrayInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using cutting::Method;

// The turning and drilling tabs of the cutting-conditions window, driven
// through their real controls.
class MethodPages : public testing::Test {
protected:
    // Searches all descendants, not just direct children, with QWidget as the default type. It
    // uses EXPECT rather than ASSERT because gtest's ASSERT macros work only in functions
    // returning void; a missing name is reported with the name itself.
    template <typename Control = QWidget> Control* Named(const QString& name) {
        auto* control = form.findChild<Control*>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control;
    }
    QLineEdit* Edit(const QString& name) { return Named<QLineEdit>(name); }
    QString Text(const QString& name) { return Edit(name)->text(); }
    QTabWidget* Methods() { return Named<QTabWidget>(QStringLiteral("PageControlMethods")); }
    // Activation is asynchronous, so qWaitFor keeps processing events until the form is the active
    // window or the default timeout passes. Tests that send keys to QApplication::focusWidget()
    // need this first.
    void ShowActive() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    }
    // The balloon's label holds HTML, so it is parsed to compare plain text. A hidden balloon
    // yields an empty string, so a label left over from an earlier warning cannot pass as a new
    // one.
    QString BalloonText() {
        const auto* balloon = form.findChild<TElTrayInfo*>();
        QTextDocument shown;
        shown.setHtml(balloon->Form()->InfoLabel->text());
        return balloon->Visible() ? shown.toPlainText() : QString();
    }

    // gtest builds a fresh fixture for each test, so texts, focus and the current tab never carry
    // over from one test to the next.
    TFormCuts form;
};

TEST_F(MethodPages, TheMethodsAreThreeTabsAndTheWindowKeepsItsSize) {
    ASSERT_EQ(Methods()->count(), 3);
    EXPECT_EQ(Methods()->tabText(0), QStringLiteral("Фрезерование"));
    EXPECT_EQ(Methods()->tabText(1), QStringLiteral("Точение"));
    EXPECT_EQ(Methods()->tabText(2), QStringLiteral("Сверление"));
    EXPECT_EQ(Methods()->currentIndex(), 0);
    EXPECT_EQ(form.size(), QSize(668, 382));
}

// The parameter panel and the default button follow the tab; Enter in a
// field of the panel runs the chain of the method shown, and only that.
TEST_F(MethodPages, TheParametersAndTheDefaultButtonFollowTheTab) {
    testing_gui::RecordedBoxes boxes;
    ShowActive();
    const struct {
        const char* panel;
        const char* button;
        const char* field;
        const char* result;
        const char* shown;
    } pages[] = {
        {"PanelParam", "BitBtn1", "BaseVc", "EditStn", "5941.785"},
        {"PanelTurn", "BitBtnTurn", "BaseTurnVc", "EditTurnn", "1273.240"},
        {"PanelDrill", "BitBtnDrill", "BaseDrillVc", "EditDrilln", "3183.099"},
    };
    // The order 1, 2, 0 leaves the start tab first and ends back on it, so every one of the three
    // indices is an actual switch.
    for (int index : {1, 2, 0}) {
        SCOPED_TRACE(index);
        Methods()->setCurrentIndex(index);
        for (int other = 0; other < 3; ++other) {
            // isVisible is only meaningful because ShowActive showed the form; only the current
            // tab's panel and button may be visible and default.
            EXPECT_EQ(Named(pages[other].panel)->isVisible(), other == index);
            EXPECT_EQ(Named<QPushButton>(pages[other].button)->isDefault(), other == index);
            // A result other than 0 here would mean an Enter on an earlier pass also ran another
            // tab's chain.
            EXPECT_EQ(Text(pages[other].result), QStringLiteral("0"));
        }
        Edit(pages[index].field)->setFocus();
        // With the defaults, n = Vc·1000/(π·D): 200·1000/(π·50) = 1273.240 for turning,
        // 100·1000/(π·10) = 3183.099 for drilling, and 560·1000/(π·30) = 5941.785 for milling.
        QTest::keyClick(Edit(pages[index].field), Qt::Key_Return);
        EXPECT_EQ(Text(pages[index].result), QString::fromUtf8(pages[index].shown));
        // Put back to 0 so that the check above, on the next pass, catches any chain started
        // outside the tab shown.
        Edit(pages[index].result)->setText(QStringLiteral("0"));
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MethodPages, StartWithATypicalJobAndMaterialGroup2) {
    const std::pair<const char*, const char*> start[] = {
        {"BaseTurnDm", "50"},     {"BaseTurnVc", "200"},   {"BaseTurnfn", "0.2"},
        {"BaseTurnap", "2"},      {"BaseTurnkr", "95"},    {"BaseTurngamma", "0"},
        {"BaseTurnlm", "100"},    {"BaseTurnkc1", "1500"}, {"BaseTurnmc", "0.22"},
        {"BaseDrillDc", "10"},    {"BaseDrillVc", "100"},  {"BaseDrillfn", "0.15"},
        {"BaseDrillkr", "59"},    {"BaseDrillgamma", "0"}, {"BaseDrilll", "30"},
        {"BaseDrillkc1", "1500"}, {"BaseDrillmc", "0.22"}, {"EditTurnFc", "0"},
        {"EditDrillFf", "0"},
    };
    for (const auto& [name, text] : start)
        EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
    for (const char* name : {"ComboBoxTurnMaterial", "ComboBoxDrillMaterial"}) {
        auto* materials = Named<QComboBox>(name);
        EXPECT_EQ(materials->count(), 33);
        EXPECT_EQ(materials->currentText(),
                  QStringLiteral("2 P Нелегированная сталь, C ≥ 0,25 % (отожжённая)"));
        EXPECT_EQ(materials->itemText(materials->count() - 1),
                  QStringLiteral("35 S Жаропрочный сплав на основе никеля или кобальта (литой)"));
    }
    for (const char* name : {"ComboBoxTurnKpd", "ComboBoxDrillKpd"})
        EXPECT_EQ(Named<QComboBox>(name)->currentText(), QStringLiteral("0.70"));
}

// Choosing a group fills kc1 and mc, which stay editable for the user's own figures.
TEST_F(MethodPages, TheMaterialListFillsKc1AndMc) {
    ShowActive();
    Methods()->setCurrentIndex(1);
    auto* materials = Named<QComboBox>("ComboBoxTurnMaterial");
    materials->setFocus();
    // Down moves from group 2 to the next item, group 3. The change refills kc1 and mc on the
    // turning page only.
    QTest::keyClick(materials, Qt::Key_Down);
    EXPECT_EQ(materials->currentText(),
              QStringLiteral("3 P Нелегированная сталь, C < 0,55 % (улучшенная)"));
    EXPECT_EQ(Text("BaseTurnkc1"), QStringLiteral("1675"));
    EXPECT_EQ(Text("BaseTurnmc"), QStringLiteral("0.24"));
    EXPECT_EQ(Text("BaseDrillkc1"), QStringLiteral("1500")); // the other page keeps its own
    EXPECT_FALSE(Edit("BaseTurnkc1")->isReadOnly());

    Edit("BaseTurnkc1")->setText(QStringLiteral("2150"));
    // A decimal comma is accepted here, as in the milling panel.
    Edit("BaseTurnmc")->setText(QStringLiteral("0,20"));
    Edit("BaseTurngamma")->setText(QStringLiteral("-6"));
    Named<QPushButton>("BitBtnTurn")->click();
    // The figures fit kc = kc1·hm^−mc·(1 − γ/100) with hm = fn·sin κr. Here hm = 0.2·sin 95° ≈
    // 0.19924, and 2150·0.19924^−0.20 ≈ 2968.7. The factor 1.06 for γ = −6 gives 3146.80, and Fc =
    // ap·fn·kc = 2·0.2·3146.80 = 1258.72.
    EXPECT_EQ(Text("EditTurnkc"), QStringLiteral("3146.80"));
    EXPECT_EQ(Text("EditTurnFc"), QStringLiteral("1258.72"));
}

// A rejected input: rewritten, focused with its text selected, named in the
// balloon, which does not take the focus; no modal box.
TEST_F(MethodPages, ARejectionFocusesTheFieldAndWarnsInTheBalloon) {
    testing_gui::RecordedBoxes boxes;
    ShowActive();
    Methods()->setCurrentIndex(2);
    Edit("BaseDrillDc")->clear();
    Named<QPushButton>("BitBtnDrill")->click();
    // The empty diameter is rewritten as 0.000 and selected, so typing replaces it. The results
    // stay at 0 because the chain stops at the rejection.
    EXPECT_EQ(Text("BaseDrillDc"), QStringLiteral("0.000"));
    EXPECT_EQ(form.focusWidget(), Edit("BaseDrillDc"));
    EXPECT_EQ(Edit("BaseDrillDc")->selectedText(), QStringLiteral("0.000"));
    EXPECT_EQ(BalloonText(), QStringLiteral("Ошибка задания 'Диаметра сверла' - Dc"));
    EXPECT_EQ(Text("EditDrilln"), QStringLiteral("0"));
    EXPECT_TRUE(boxes.boxes.empty());

    Edit("BaseDrillDc")->setText(QStringLiteral("10"));
    // Unlike the empty diameter, an out-of-range angle keeps its typed text; only the balloon
    // names the allowed range.
    Edit("BaseDrillkr")->setText(QStringLiteral("180"));
    Named<QPushButton>("BitBtnDrill")->click();
    EXPECT_EQ(Text("BaseDrillkr"), QStringLiteral("180"));
    EXPECT_EQ(BalloonText(),
              QStringLiteral("Ошибка задания 'Половины угла при вершине' - κr (0 < κr < 180)"));
}

TEST_F(MethodPages, ANumberBeyondTheDoubleRangeShowsTheErrorBox) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    Methods()->setCurrentIndex(1);
    // 1e400 exceeds the largest double, about 1.8e308. Unlike a rejected input, this overflow
    // raises the error box with its Error icon, as it does on the milling tab.
    Edit("BaseTurnVc")->setText(QStringLiteral("1e400"));
    Named<QPushButton>("BitBtnTurn")->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(boxes.boxes[0].icon, ui::BoxIcon::Error);
}

// The group buttons convert what is typed in their group; the link icons
// carry the group's value into the panel.
TEST_F(MethodPages, GroupButtonsAndLinkIconsWorkAsInMilling) {
    ShowActive();
    Methods()->setCurrentIndex(1);
    Edit("EditTurnn")->setText(QStringLiteral("1000"));
    Named<QPushButton>("BitBtnTurn1")->click();
    // Vc = π·Dm·n/1000 = π·50·1000/1000 = 157.080 with the default Dm, and focus moves to that
    // result.
    EXPECT_EQ(Text("EditTurnVc"), QStringLiteral("157.080"));
    EXPECT_EQ(form.focusWidget(), Edit("EditTurnVc"));
    Edit("EditTurnvf")->setText(QStringLiteral("250"));
    Named<QPushButton>("BitBtnTurn2")->click();
    // fn = vf/n = 250/1000 = 0.25, written with five decimals.
    EXPECT_EQ(Text("EditTurnfn"), QStringLiteral("0.25000"));
    // A point inside the small link icons, so each click lands on the icon.
    const QPoint middle(6, 8);
    QTest::mouseClick(Named("ImageTurnVcLink"), Qt::LeftButton, {}, middle);
    QTest::mouseClick(Named("ImageTurnfnLink"), Qt::LeftButton, {}, middle);
    EXPECT_EQ(Text("BaseTurnVc"), QStringLiteral("157.080"));
    EXPECT_EQ(Text("BaseTurnfn"), QStringLiteral("0.25000"));
    // These run after the link icons have carried Vc 157.080 and fn 0.25 into the panel, so the
    // removal rate is computed from those figures.
    for (const char* name : {"BitBtnTurn3", "BitBtnTurn4", "BitBtnTurn5", "BitBtnTurn6"})
        Named<QPushButton>(name)->click();
    EXPECT_EQ(Text("EditTurnQ"), QStringLiteral("78.54000")); // 157.080·2·0.25
}

TEST_F(MethodPages, GroupsLookLikeMillingsAndNameTheirControls) {
    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    for (const char* sheet : {"TabSheetTurning", "TabSheetDrilling"}) {
        const auto groups = Named(sheet)->findChildren<QGroupBox*>();
        // Each page has six groups, and each group has exactly one button. Its tooltip doubles as
        // the accessible name, and its right edge lies within 12 px of the group's right edge.
        EXPECT_EQ(groups.size(), 6) << sheet;
        for (const QGroupBox* group : groups) {
            EXPECT_TRUE(group->font().bold());
            EXPECT_EQ(group->palette().color(QPalette::WindowText), blue);
            const auto buttons = group->findChildren<QPushButton*>();
            ASSERT_EQ(buttons.size(), 1) << group->objectName().toStdString();
            EXPECT_FALSE(buttons[0]->toolTip().isEmpty());
            EXPECT_EQ(buttons[0]->accessibleName(), buttons[0]->toolTip());
            EXPECT_GE(buttons[0]->x() + buttons[0]->width(), group->width() - 12);
        }
        // Every line edit on the two sheets is a result, so all of them are green and non-bold,
        // and each needs an accessible name for screen readers.
        for (const QLineEdit* edit : Named(sheet)->findChildren<QLineEdit*>()) {
            EXPECT_EQ(edit->palette().color(QPalette::Text), green);
            EXPECT_FALSE(edit->font().bold());
            EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
        }
    }
    for (const char* panel : {"PanelTurn", "PanelDrill"}) {
        for (const QLineEdit* edit : Named(panel)->findChildren<QLineEdit*>())
            EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
    }
}

// Tab goes through the turning panel in its order, then on to the groups.
TEST_F(MethodPages, TabGoesThroughTheShownPanelFirst) {
    ShowActive();
    Methods()->setCurrentIndex(1);
    Edit("BaseTurnDm")->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    // The first field plus 13 Tab presses gives 14 names. The last two show that focus leaves the
    // panel's button for the first group's fields.
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(u' '),
              QStringLiteral("BaseTurnDm BaseTurnVc BaseTurnfn BaseTurnap BaseTurnkr "
                             "BaseTurngamma BaseTurnlm ComboBoxTurnMaterial BaseTurnkc1 "
                             "BaseTurnmc ComboBoxTurnKpd BitBtnTurn EditTurnn EditTurnVc"));
}

// ostrelle-calc prints what the window shows for the same inputs.
TEST_F(MethodPages, OstrelleCalcPrintsWhatTheWindowShows) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    const struct {
        Method method;
        const char* command;
        const char* button;
        QStringList options;
        std::vector<std::pair<const char*, const char*>> typed;
    } cases[] = {
        {Method::Turning,
         "turn",
         "BitBtnTurn",
         {"--Dm", "120", "--Vc", "250,5", "--fn", "0.3", "--kr", "75", "--gamma", "-6", "--kc1",
          "1150", "--mc", "0.20", "--lm", "200"},
         {{"BaseTurnDm", "120"},
          {"BaseTurnVc", "250,5"},
          {"BaseTurnfn", "0.3"},
          {"BaseTurnkr", "75"},
          {"BaseTurngamma", "-6"},
          {"BaseTurnkc1", "1150"},
          {"BaseTurnmc", "0.20"},
          {"BaseTurnlm", "200"}}},
        {Method::Drilling,
         "drill",
         "BitBtnDrill",
         {"--Dc", "8", "--Vc", "300", "--fn", "0.2", "--kr", "70", "--gamma", "10", "--kc1", "700",
          "--mc", "0.25", "--l", "24"},
         {{"BaseDrillDc", "8"},
          {"BaseDrillVc", "300"},
          {"BaseDrillfn", "0.2"},
          {"BaseDrillkr", "70"},
          {"BaseDrillgamma", "10"},
          {"BaseDrillkc1", "700"},
          {"BaseDrillmc", "0.25"},
          {"BaseDrilll", "24"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        for (const auto& [name, text] : c.typed)
            Edit(name)->setText(QString::fromUtf8(text));
        Named<QPushButton>(c.button)->click();

        QProcess calc;
        // OSTRELLE_CALC must expand to a string literal for QStringLiteral. The options repeat the
        // typed inputs, including the comma in "250,5", so both sides parse the same text.
        calc.start(QStringLiteral(OSTRELLE_CALC), QStringList{"--json", c.command} + c.options);
        // waitForFinished also returns false if the program never started, so a missing binary
        // fails here rather than later.
        ASSERT_TRUE(calc.waitForFinished(30000));
        EXPECT_EQ(calc.exitCode(), 0);
        const QJsonObject printed = QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
        int compared = 0;
        for (const cutting::MethodFieldNames& names : cutting::FieldsOf(c.method)) {
            // Entries with an empty key have no counterpart in the printed JSON and are skipped.
            if (names.key.empty())
                continue;
            const QString key =
                QString::fromUtf8(names.key.data(), static_cast<qsizetype>(names.key.size()));
            const QString control = QString::fromUtf8(names.control.data(),
                                                      static_cast<qsizetype>(names.control.size()));
            EXPECT_EQ(printed.value(key).toString(), Text(control)) << key.toStdString();
            // Without this check, an untouched "0" in the window could match a "0" printed by the
            // program and pass.
            EXPECT_NE(Text(control), QStringLiteral("0")) << key.toStdString();
            ++compared;
        }
        // Both method tables hold exactly ten keyed entries. A different count means the table and
        // this comparison have drifted apart.
        EXPECT_EQ(compared, 10);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Labels and results of the two pages must be readable whatever sans serif
// the system has, with results as long as a drill of 0.5 mm at 400 m/min gives.
TEST_F(MethodPages, EveryTextFitsItsControlAfterEachMethodsCalculate) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    // A tiny drill at a high speed and a large turned diameter at a deep cut give the longest
    // figures these pages can show. Every field must still hold its text within a 6 px allowance
    // for frame and margins.
    Edit("BaseDrillDc")->setText(QStringLiteral("0.5"));
    Edit("BaseDrillVc")->setText(QStringLiteral("400"));
    Edit("BaseTurnDm")->setText(QStringLiteral("2000"));
    Edit("BaseTurnap")->setText(QStringLiteral("20"));
    for (const char* button : {"BitBtnTurn", "BitBtnDrill"})
        Named<QPushButton>(button)->click();
    EXPECT_EQ(Text("EditDrilln"), QStringLiteral("254647.913"));
    for (const char* name : {"TabSheetTurning", "TabSheetDrilling", "PanelTurn", "PanelDrill"}) {
        for (const QLabel* label : Named(name)->findChildren<QLabel*>())
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString();
        for (const QLineEdit* edit : Named(name)->findChildren<QLineEdit*>()) {
            const int frameAndMargins = 6;
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + frameAndMargins,
                      edit->width())
                << edit->objectName().toStdString() << " " << edit->text().toStdString();
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Each tab's "Расчет" shows every result of its groups: each result field
// looks different afterwards. For looking at the window,
// OSTRELLE_CUTS_SHOTS=/path/prefix also saves each tab after its "Расчет" as
// prefix-0.png, prefix-1.png, prefix-2.png.
TEST_F(MethodPages, EachTabShowsItsResultsAfterCalculate) {
    const QString prefix = qEnvironmentVariable("OSTRELLE_CUTS_SHOTS");
    testing_gui::RecordedBoxes boxes;
    form.show();
    const struct {
        const char* button;
        const char* results; // the prefix of the result fields' names
    } tabs[] = {{"BitBtn1", "EditSt"}, {"BitBtnTurn", "EditTurn"}, {"BitBtnDrill", "EditDrill"}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        Methods()->setCurrentIndex(index);
        // Lets the newly current page be laid out and shown, so isVisible picks out only its
        // result fields and grab paints them.
        QApplication::processEvents();
        std::vector<std::pair<QLineEdit*, QImage>> before;
        for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
            if (field->objectName().startsWith(QLatin1StringView(tabs[index].results)) &&
                field->isVisible())
                before.emplace_back(field, field->grab().toImage());
        }
        ASSERT_FALSE(before.empty());
        Named<QPushButton>(tabs[index].button)->click();
        QApplication::processEvents();
        for (const auto& [field, picture] : before) {
            // The comparison is done pixel by pixel, so any changed figure counts. A field still
            // showing "0" paints the same and fails.
            EXPECT_NE(field->grab().toImage(), picture) << field->objectName().toStdString();
        }
        if (!prefix.isEmpty()) {
            // Saved only when OSTRELLE_CUTS_SHOTS is set, with the tab index in the file name.
            EXPECT_TRUE(form.grab().save(prefix + QStringLiteral("-%1.png").arg(index)));
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
