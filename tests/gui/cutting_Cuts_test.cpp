#include "cutting/window/Cuts.h"

#include "cutting/core/CuttingFields.h"
#include "cutting/window/CutsPictures.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/X11Wait.h"
#include "ui/ElTrayInfo.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

class CutsWindow : public testing::Test {
protected:
    QLineEdit* Edit(const char* name) {
        auto* edit = form.findChild<QLineEdit*>(QLatin1StringView(name));
        if (!edit) // a combo box's edit part
            edit = Combo(name)->lineEdit();
        return edit;
    }
    QComboBox* Combo(const char* name) {
        return form.findChild<QComboBox*>(QLatin1StringView(name));
    }
    QString Text(const char* name) { return Edit(name)->text(); }
    void PressEnterIn(const char* name) { QTest::keyClick(Edit(name), Qt::Key_Return); }
    void ShowActive() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    }
    void ClickCalculate() { form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); }
    TElTrayInfo& Balloon() { return *form.findChild<TElTrayInfo*>(); }

    TFormCuts form;
};

// A formula picture keeps its laid-out texts between paints: a repaint shows
// the same, and a new formula or font shows as a picture made with it does.
TEST(FormulaPictures, ShowTheirCurrentFormulaInTheirCurrentFont) {
    using cutting::FormulaFraction;
    using cutting::FormulaPicture;
    using cutting::FormulaRoot;
    using cutting::FormulaText;
    const QList<cutting::FormulaLine> first = {
        {FormulaText("n :="), FormulaFraction("v·1000", "D·π")}};
    const QList<cutting::FormulaLine> second = {
        {FormulaText("h<sub>m</sub> := f<sub>z</sub>·"), FormulaRoot("a<sub>e</sub>", "D")}};
    QFont larger = QApplication::font();
    larger.setPixelSize(15);
    const auto shown = [](FormulaPicture& picture) {
        QImage image(140, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        picture.render(&image);
        return image;
    };
    const auto fresh = [&](const QList<cutting::FormulaLine>& formula, const QFont& font) {
        FormulaPicture picture;
        picture.resize(140, 60);
        picture.setFont(font);
        picture.SetFormula(formula);
        return shown(picture);
    };

    FormulaPicture picture;
    picture.resize(140, 60);
    picture.SetFormula(first);
    const QImage once = shown(picture);
    EXPECT_EQ(shown(picture), once);
    EXPECT_EQ(once, fresh(first, QApplication::font()));

    picture.SetFormula(second);
    EXPECT_EQ(shown(picture), fresh(second, QApplication::font()));
    EXPECT_NE(shown(picture), once);

    picture.setFont(larger);
    EXPECT_EQ(shown(picture), fresh(second, larger));
}

// The calculations reach each field through the control of its name, so no
// two fields share a control and none is left without one.
TEST(CutsWindowFields, EachFieldIsTheControlOfItsName) {
    class FieldAccess : public TFormCuts {
    public:
        using TFormCuts::FocusAndSelectAll;
    } form;
    form.show();
    for (const cutting::FieldNames& names : cutting::kFieldNames) {
        const std::string name(names.control);
        const QWidget* control = form.findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_TRUE(control) << name;
        form.FocusAndSelectAll(names.field);
        const QWidget* focus = form.focusWidget(); // the control or its edit part
        EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << name;
    }
}

TEST_F(CutsWindow, StartsWithTheParameterPanelFilledAndResultsAtZero) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Режимы резания"));
    EXPECT_EQ(form.size(), QSize(668, 382));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const std::pair<const char*, const char*> start[] = {
        {"BaseD", "30"},    {"BaseZ", "3"},     {"BaseB", "15"},  {"BaseT", "15"},
        {"BaseVc", "560."}, {"Basefz", "0.3"},  {"EditStn", "0"}, {"EditStP", "0"},
        {"EditSthm2", "0"}, {"EditStPn3", "0"},
    };
    for (const auto& [name, text] : start)
        EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(Combo("BaseD")->currentIndex(), 14);
    EXPECT_EQ(Combo("ComboBoxStkpd")->currentText(), QStringLiteral("0.70"));
    EXPECT_TRUE(Edit("EditStQ")->isReadOnly());
    EXPECT_FALSE(Edit("EditStn")->isReadOnly());
}

TEST_F(CutsWindow, TheListsHoldTheirItemsInOrder) {
    const std::pair<const char*, QStringList> lists[] = {
        {"BaseD", {"2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12", "14",
                   "16", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {"BaseZ", {"2", "3", "4", "6", "8", "10", "12", "14", "16"}},
        {"ComboBoxStkpd", {"0.70", "0.80", "0.85", "0.90", "0.95", "0.99"}},
    };
    for (const auto& [name, items] : lists) {
        QStringList shown;
        for (int i = 0; i < Combo(name)->count(); ++i)
            shown << Combo(name)->itemText(i);
        EXPECT_EQ(shown, items) << name;
    }
}

TEST_F(CutsWindow, GroupCaptionsAloneAreBoldAndBlueResultsGreenTabsLow) {
    const QColor blue(0, 0, 255), green(0, 128, 0);
    const auto* group = form.findChild<QWidget*>(QStringLiteral("GroupBox7"));
    EXPECT_TRUE(group->font().bold());
    EXPECT_EQ(group->palette().color(QPalette::WindowText), blue);
    for (const char* name : {"LabelStnUnit", "Label7", "RadioGroupPowerItem1", "Image1"}) {
        const auto* control = form.findChild<QWidget*>(QLatin1StringView(name));
        EXPECT_FALSE(control->font().bold()) << name;
        EXPECT_EQ(control->palette().color(QPalette::WindowText),
                  form.palette().color(QPalette::WindowText))
            << name;
    }
    for (const char* name : {"EditStn", "EditStQ", "EditStP", "EditStPn3"}) {
        EXPECT_FALSE(Edit(name)->font().bold()) << name;
        EXPECT_EQ(Edit(name)->palette().color(QPalette::Text), green) << name;
    }
    EXPECT_NE(Edit("BaseD")->palette().color(QPalette::Text), green);
    for (const char* name : {"PageControlMethods", "PageControlParam"}) {
        const QTabBar* tabs = form.findChild<QTabWidget*>(QLatin1StringView(name))->tabBar();
        EXPECT_TRUE(tabs->font().bold()) << name;
        EXPECT_EQ(tabs->tabRect(0).height(), 20) << name;
    }
    // Style sheets cost start-up time, when this window is built.
    for (const QWidget* widget : form.findChildren<QWidget*>())
        EXPECT_TRUE(widget->styleSheet().isEmpty()) << widget->objectName().toStdString();
}

// The torque picture shows the formula the torque is computed with: the force
// in N at half the diameter in mm, in N·m.
TEST_F(CutsWindow, TheTorquePictureShowsTheFormulaOfTheTorqueInNewtonMetres) {
    using cutting::FormulaFraction;
    using cutting::FormulaText;
    auto* shown = form.findChild<cutting::FormulaPicture*>(QStringLiteral("Image8"));
    ASSERT_TRUE(shown);
    cutting::FormulaPicture expected;
    expected.resize(shown->size());
    expected.setFont(shown->font());
    expected.SetFormula({{FormulaText("M :="), FormulaFraction("P·D", "2·1000")}});
    const auto picture = [](QWidget& widget) {
        QImage image(widget.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        widget.render(&image);
        return image;
    };
    EXPECT_EQ(picture(*shown), picture(expected));
}

TEST_F(CutsWindow, EnterInTheCuttingSpeedRunsTheChainAndTheWindowStaysOpen) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    PressEnterIn("BaseVc");
    EXPECT_EQ(Text("EditStn"), QStringLiteral("5941.785"));
    EXPECT_EQ(Text("EditStfz"), QStringLiteral("0.30000"));
    EXPECT_EQ(Text("EditStQ"), QStringLiteral("1203.21225"));
    EXPECT_EQ(Text("EditStP"), QStringLiteral("800.30"));
    EXPECT_EQ(Text("EditStPn3"), QStringLiteral("7.46947"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(boxes.boxes.empty());
    // The chip thickness leaves the caret at the start of its result, nothing selected.
    EXPECT_EQ(form.focusWidget(), Edit("EditSthm2"));
    EXPECT_FALSE(Edit("EditSthm2")->hasSelectedText());
    EXPECT_EQ(Edit("EditSthm2")->cursorPosition(), 0);
}

TEST_F(CutsWindow, ADiameterTypedWithADecimalCommaReadsAsWithAPoint) {
    testing_gui::RecordedBoxes boxes;
    ShowActive();
    QLineEdit* diameter = Edit("BaseD");
    diameter->selectAll();
    QTest::keyClicks(diameter, QStringLiteral("12,5"));
    PressEnterIn("BaseD");
    EXPECT_EQ(Text("BaseD"), QStringLiteral("12,5"));
    EXPECT_EQ(Text("EditStn"), QStringLiteral("14260.283")); // 560 * 1000 / (12.5 * pi)
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CutsWindow, ShownItStartsInTheParameterPanelAndTabGoesThroughItFirst) {
    ShowActive();
    ASSERT_EQ(QApplication::focusWidget(), Combo("BaseD"));
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(u' '),
              QStringLiteral("BaseD BaseZ BaseB BaseT ComboBoxStkpd BaseVc Basefz "
                             "BitBtn1 EditStn"));
}

// Enter in any panel field runs the chain once, also right after Tab has
// selected the field's whole text: one warning for one bad input, in the
// balloon, as the user is typing.
TEST_F(CutsWindow, EnterInAnyPanelFieldRunsTheChainOnce) {
    ShowActive();
    for (const char* field : {"BaseD", "BaseZ", "BaseB", "BaseT", "BaseVc", "Basefz"}) {
        SCOPED_TRACE(field);
        Edit("BaseT")->setText(QStringLiteral("0"));
        testing_gui::RecordedBoxes boxes;
        QStringList notices; // each text once, however often it is shown again
        Balloon().OnShow = [&](QObject*) {
            if (notices.isEmpty() || notices.back() != Balloon().Message())
                notices << Balloon().Message();
        };
        form.findChild<QWidget*>(QLatin1StringView(field))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Balloon().OnShow = nullptr;
        // The removal rate's notice, then the chip thickness's warning.
        EXPECT_EQ(notices, QStringList({QStringLiteral("Ошибка задания глубины реза...<=0"),
                                        QStringLiteral("Ошибка задания 'Глубина реза' - ae")}));
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(Combo("BaseD")->count(), 22); // the typed text is not added to the list
        EXPECT_TRUE(form.isVisible());
    }
}

// A typed diameter or tooth count is not completed from the item list: 3 stays 3, not 30.
TEST_F(CutsWindow, TypedComboTextStaysAsTyped) {
    ShowActive();
    for (const char* field : {"BaseD", "BaseZ"}) {
        Combo(field)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(Combo(field), QStringLiteral("1"));
        EXPECT_EQ(Text(field), QStringLiteral("1")) << field;
    }
    testing_gui::RecordedBoxes boxes;
    QTest::keyClick(Combo("BaseZ"), Qt::Key_Return);
    EXPECT_EQ(Text("EditStn"), QStringLiteral("178253.539"));
    EXPECT_EQ(Text("EditStVf"), QStringLiteral("53476.06"));
}

TEST_F(CutsWindow, ARejectionFocusesTheFieldWithItsTextSelectedAndWarns) {
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        const char* message;
    };
    const Case cases[] = {
        {"BaseVc", "-560", "0.000", "Ошибка задания 'Скорости резания' - vc"},
        {"BaseD", "", "0.000", "Ошибка задания 'диаметра инструмента' - D"},
        {"BaseZ", "abc", "0", "Ошибка задания 'Числа зубьев' - z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        testing_gui::RecordedBoxes boxes;
        Edit(c.field)->setText(QString::fromUtf8(c.typed));
        ClickCalculate();
        EXPECT_EQ(Text(c.field), QString::fromUtf8(c.shown));
        EXPECT_EQ(form.focusWidget(), form.findChild<QWidget*>(QLatin1StringView(c.field)));
        EXPECT_EQ(Edit(c.field)->selectedText(), QString::fromUtf8(c.shown));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Предупреждение..."));
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes.boxes[0].icon, ui::BoxIcon::None);
        Edit(c.field)->setText(QStringLiteral("3"));
    }
}

TEST_F(CutsWindow, TheWarningBoxHasOneOkButtonAndNoIcon) {
    std::optional<testing_gui::RealMessageBoxes> realBoxes(std::in_place);
    form.show();
    Edit("BaseZ")->setText(QStringLiteral("0"));
    QString caption, text;
    QList<QAbstractButton*> buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
    Qt::WindowModality modality = Qt::ApplicationModal;
    // The box runs its own loop; look at it and close it from there.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            caption = box->windowTitle();
            text = box->text();
            buttons = box->buttons();
            icon = box->icon();
            modality = box->windowModality();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        }
    });
    ClickCalculate();
    realBoxes.reset();
    EXPECT_EQ(caption, QStringLiteral("Предупреждение..."));
    EXPECT_EQ(text, QStringLiteral("Ошибка задания 'Числа зубьев' - z"));
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(modality, Qt::WindowModal); // the tray menu stays usable
}

TEST_F(CutsWindow, TheBalloonShowsTheNoticeAsWrittenWithoutTakingTheFocus) {
    form.show();
    Edit("EditStn")->clear();
    form.findChild<QPushButton*>(QStringLiteral("BitBtnSt1"))->click();
    const auto* balloon = form.findChild<TElTrayInfo*>();
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->ShowTime, 3000u);
    EXPECT_EQ(balloon->InfoType(), titInformation);
    EXPECT_TRUE(balloon->IsHTML());
    ASSERT_TRUE(balloon->Visible());
    QTextDocument shown;
    shown.setHtml(balloon->Form()->InfoLabel->text());
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("Ошибка задания оборотов шпинделя...<=0"));
    EXPECT_EQ(form.focusWidget(), Edit("EditStVc"));
    EXPECT_EQ(Text("EditStVc"), QStringLiteral("0.000"));
}

TEST_F(CutsWindow, ClosingOnlyHidesAndKeepsEveryText) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    ClickCalculate();
    Edit("BaseB")->setText(QStringLiteral("12,5 мм"));
    ASSERT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    form.show();
    QTest::keyClick(Edit("BaseB"), Qt::Key_Escape); // Escape hides it too
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(Text("BaseB"), QStringLiteral("12,5 мм"));
    EXPECT_EQ(Text("EditStPn1"), QStringLiteral("22.92692"));
    EXPECT_EQ(Text("EditStVf"), QStringLiteral("5347.61"));
}

// Run by "Расчет", the fault shows in the error box; run by Enter typed in a
// field, in the balloon, where it takes none of the keys typed next.
TEST_F(CutsWindow, AnArithmeticFaultEndsTheChainWithTheErrorBox) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    Edit("BaseVc")->setText(QStringLiteral("1e400"));
    ClickCalculate();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(boxes.boxes[0].icon, ui::BoxIcon::Error);
    EXPECT_EQ(Text("EditStn"), QStringLiteral("0"));
    EXPECT_TRUE(form.isVisible());

    boxes.boxes.clear();
    PressEnterIn("BaseVc");
    EXPECT_TRUE(boxes.boxes.empty());
    ASSERT_TRUE(Balloon().Visible());
    EXPECT_EQ(Balloon().Message(), QStringLiteral("Floating point overflow."));
    EXPECT_EQ(Text("EditStn"), QStringLiteral("0"));
    EXPECT_TRUE(form.isVisible());
}

// A chain that Enter in a field runs opens no box: its warnings go to the
// balloon in the box's words, the rejected field is selected as after the
// box, and every key typed after the Enter reaches the fields.
TEST_F(CutsWindow, EnterTypedInAFieldWarnsInTheBalloonAndLosesNoKey) {
    testing_gui::RecordedBoxes boxes;
    ShowActive();
    QLineEdit* speed = Edit("BaseVc");
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("-560"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1e400"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Balloon().Message(), QStringLiteral("Floating point overflow."));
    EXPECT_EQ(Text("BaseVc"), QStringLiteral("1e4000"));

    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("abc"));
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_EQ(Balloon().Message(), QStringLiteral("Ошибка задания 'Скорости резания' - vc"));
    EXPECT_EQ(form.focusWidget(), speed);
    EXPECT_EQ(speed->selectedText(), QStringLiteral("0.000"));
    QTest::keyClicks(speed, QStringLiteral("560"));
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_EQ(Text("EditStn"), QStringLiteral("5941.785"));
    EXPECT_TRUE(boxes.boxes.empty());
}

// Labels and results must be readable whatever sans serif the system has.
TEST_F(CutsWindow, EveryTextFitsItsControlAfterCalculate) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    ClickCalculate();
    for (const QLabel* label : form.findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        const int frameAndMargins = 6;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + frameAndMargins,
                  edit->width())
            << edit->objectName().toStdString();
    }
}

// The window as the user sees it after "Расчет": every result field shows its
// figure where it showed 0. OSTRELLE_CUTS_SHOT=/path/shot.png also keeps the
// picture, for looking at the window.
TEST_F(CutsWindow, ThePictureAfterCalculateShowsEveryResult) {
    testing_gui::RecordedBoxes boxes;
    form.show();
    std::vector<QLineEdit*> results;
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QStringLiteral("EditSt")) && edit->isVisibleTo(&form))
            results.push_back(edit);
    ASSERT_EQ(results.size(), 11u);
    const auto shown = [&](const QLineEdit* edit) {
        return form.grab(QRect(edit->mapTo(&form, QPoint(0, 0)), edit->size())).toImage();
    };
    std::vector<QImage> before(results.size());
    std::transform(results.begin(), results.end(), before.begin(), shown);
    ClickCalculate();
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_NE(shown(results[i]), before[i]) << results[i]->objectName().toStdString();
    if (const QString path = qEnvironmentVariable("OSTRELLE_CUTS_SHOT"); !path.isEmpty()) {
        EXPECT_TRUE(form.grab().save(path)) << path.toStdString();
    }
}

// Under a real X server with a window manager, which takes the focus away for
// every box and gives it back when the box goes.
class CutsWindowX11 : public CutsWindow {
private:
    testing_gui::RealMessageBoxes realBoxes_;
};

// The field a routine put right after its warning boxes keeps its whole text
// selected once the window has its focus back, every time: what the user
// types next replaces it.
TEST_F(CutsWindowX11, TypingAfterTheWarningBoxesReplacesTheCorrectedText) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a real X server (run by the gui_x11 test)";
    struct WarningCase {
        const char* what;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* button; // the routine's button
        int boxes;
        const char* field;     // where the routine leaves the focus
        const char* corrected; // its text then, all selected
    };
    const WarningCase cases[] = {
        {"force: diameter and depth corrected",
         {{"BaseB", "10"}, {"BaseD", ""}, {"BaseT", "-2"}, {"EditStn", "1000"}},
         "BitBtnSt6",
         2,
         "BaseT",
         "7.500"},
        {"speed: no diameter", {{"BaseD", ""}}, "BitBtnSt1", 1, "BaseD", "0.00"},
        {"chip thickness: no depth",
         {{"BaseD", "30"}, {"BaseT", "-1"}},
         "BitBtnSt3",
         1,
         "BaseT",
         "0.000"},
    };
    ShowActive();
    // The fault showed in about two runs of seven, so each case runs often.
    for (int round = 0; round < 8; ++round) {
        for (const WarningCase& c : cases) {
            const std::string what = std::string(c.what) + ", round " + std::to_string(round);
            for (const auto& [name, text] : c.texts)
                Edit(name)->setText(QString::fromUtf8(text));
            // Each box is dismissed with its OK once the window manager has
            // made it the active window, as the user's Enter would.
            int boxes = 0;
            QTimer dismisser;
            dismisser.setInterval(5);
            QObject::connect(&dismisser, &QTimer::timeout, [&boxes] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || !box->isActiveWindow())
                    return;
                ++boxes;
                box->button(QMessageBox::Ok)->click();
            });
            dismisser.start();
            form.findChild<QPushButton*>(QLatin1StringView(c.button))->click();
            dismisser.stop();
            ASSERT_EQ(boxes, c.boxes) << what;
            QLineEdit* field = Edit(c.field);
            ASSERT_EQ(field->text(), QString::fromUtf8(c.corrected)) << what;
            // The keys go where the X server has the focus, which Qt learns
            // of only with some delay.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return QApplication::activeWindow() == &form && field->hasFocus() &&
                           testing_gui::HasInputFocus(form);
                },
                testing_gui::kX11WaitMilliseconds))
                << what;

            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                        {QStringLiteral("type"), QStringLiteral("5")}),
                      0)
                << "xdotool is missing";
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return field->text() != QString::fromUtf8(c.corrected); },
                                testing_gui::kX11WaitMilliseconds))
                << what;
            EXPECT_EQ(field->text(), QStringLiteral("5")) << what;
        }
    }
}

} // namespace
