// What a screen reader or an automation script finds in both windows: every
// control by its role, name and description, the painted buttons as children,
// the display's value, and the announcements of the pop-ups.
#include "app/Unit1.h"
#include "calculator/widgets/CalcDisplay.h"
#include "calculator/widgets/CalcEdit.h"
#include "calculator/widgets/PopupCalculator.h"
#include "cutting/window/Cuts.h"
#include "platform/FakePlatform.h"
#include "tests/support/MessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One visible accessible object as the walk met it; the state is a copy taken at walk time, and
// iface lets tests reach the parent, object and actions later.
struct Node {
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessible::State state;
    QAccessibleInterface* iface;
};

// Prints the role as a hex number beside the quoted name and description, so a failing expectation
// shows which node it met.
std::ostream& operator<<(std::ostream& out, const Node& node) {
    return out << "role 0x" << std::hex << node.role << std::dec << " name \""
               << node.name.toStdString() << "\" description \"" << node.description.toStdString()
               << "\"";
}

// On Linux a combo box's name is its value; a reader names it by its label.
QString SpokenName(QAccessibleInterface* iface) {
    // For a combo box the first Label relation's name stands in; an unlabelled combo box gets an
    // empty name, which ExpectNoNamelessControl then reports.
    if (iface->role() == QAccessible::ComboBox) {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name);
}

// Every visible node under an interface, children first found first.
void Walk(QAccessibleInterface* iface, std::vector<Node>& nodes) {
    // Depth first and pre-order: each node is pushed before its children, so an ancestor precedes
    // its descendants. An invisible child is skipped together with its whole subtree.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        nodes.push_back({child->role(), SpokenName(child), child->text(QAccessible::Description),
                         child->state(), child});
        Walk(child, nodes);
    }
}

std::vector<Node> WalkWindow(QWidget& window) {
    std::vector<Node> nodes;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    // A missing root is a recorded failure but still yields an empty list, so the test goes on and
    // later expectations report what they miss.
    EXPECT_NE(root, nullptr);
    if (root)
        Walk(root, nodes);
    return nodes;
}

// One row of an expected-control table; name and description are UTF-8 text and are converted to
// QString before comparing.
struct Expected {
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// Each expected control is reached by the walk with its role, name and description.
void ExpectControls(const std::vector<Node>& nodes, const std::vector<Expected>& table) {
    // Rows are matched by role and name only, and the first match is taken, so when two nodes
    // share both only the first one's description is checked. A missing row adds a failure and the
    // loop goes on with the rest.
    for (const Expected& row : table) {
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) {
            return node.role == row.role && node.name == QString::fromUtf8(row.name);
        });
        if (found == nodes.end()) {
            ADD_FAILURE() << "not reached: " << row.name;
            continue;
        }
        EXPECT_EQ(found->description, QString::fromUtf8(row.description)) << *found;
    }
}

// The kinds of control a user works with: none of them may be nameless.
bool IsControl(QAccessible::Role role) {
    // Roles not listed, such as StaticText, Graphic and Client, are not required to have a name.
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::Grouping:
        return true;
    default:
        return false;
    }
}

void ExpectNoNamelessControl(const std::vector<Node>& nodes) {
    for (const Node& node : nodes) {
        // An editable combo box's own edit speaks through the combo box.
        const QAccessibleInterface* parent = node.iface->parent();
        // Nodes whose parent is a combo box are skipped, so an editable combo box's inner line
        // edit needs no name of its own.
        if (parent && parent->role() == QAccessible::ComboBox)
            continue;
        if (IsControl(node.role)) {
            // A name made only of spaces counts as nameless.
            EXPECT_FALSE(node.name.trimmed().isEmpty()) << "nameless: " << node;
        }
    }
}

// Returns a pointer into nodes, valid only while that vector is unchanged, or null when no node
// has exactly that role and name.
const Node* FindNode(const std::vector<Node>& nodes, QAccessible::Role role, const QString& name) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) {
        return node.role == role && node.name == name;
    });
    return found == nodes.end() ? nullptr : &*found;
}

class Accessibility : public testing::Test {
protected:
    // The main window is shown and made active before every test; the cutting window is shown only
    // by the tests that walk it.
    Accessibility() {
        main.show();
        QApplication::setActiveWindow(&main);
    }

    template <typename Widget> Widget* Find(QWidget& window, const char* name) {
        auto* widget = window.findChild<Widget*>(name);
        // A missing name is reported with the name looked for, and null is returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Presses the keys of a keypad by name, as a screen reader user would.
    static void PressKeys(QAccessibleInterface* keypad, const QStringList& names) {
        std::vector<Node> keys;
        // The keypad is walked once before any press, so each key is looked up by Button role and
        // caption in that one walk. An ASSERT failure here returns only from this helper, not from
        // the test.
        Walk(keypad, keys);
        for (const QString& name : names) {
            const Node* key = FindNode(keys, QAccessible::Button, name);
            ASSERT_NE(key, nullptr) << name.toStdString();
            ASSERT_NE(key->iface->actionInterface(), nullptr);
            key->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    }

    // Declared before the windows, so the fake platform exists before they are built and is
    // destroyed after them, since members are destroyed in reverse order.
    platform::ScopedFakePlatform platform;
    TfrmCalc main;
    TFormCuts cuts;

private:
    testing_gui::IgnoredMessageBoxes ignoredBoxes_;
};

TEST_F(Accessibility, EveryControlOfTheMainWindowSpeaks) {
    const std::vector<Node> nodes = WalkWindow(main);
    using A = QAccessible;
    // Each row is role, spoken name and description; descriptions must match exactly, trailing
    // space after the j component included.
    ExpectControls(
        nodes, {
                   {A::Client, "Панель сферических координат", "Панель сферических координат..."},
                   {A::PageTab, "(φ, θ, r)->(i,j,k)", ""},
                   {A::PageTab, "(i,j,k)->(φ, θ, r)", ""},
                   {A::Client, "Схема", "Схема"},
                   {A::Button, "!", ""},
                   {A::EditableText, "θ=", "Theta=0°..+180°"},
                   {A::EditableText, "φ=", "Phi=0°..+360°"},
                   {A::EditableText, "r=", "радиус-вектор"},
                   {A::EditableText, "i=", "компонента i"},
                   {A::EditableText, "j=", "компонента j "},
                   {A::EditableText, "k=", "компонента k"},
                   {A::Button, "Расчет", "Расчет сферических координат"},
                   {A::Button, "Перенос в строку", "перенос из значений в текстовое окно"},
                   {A::EditableText, "Строка ввода", "ввод строки i,j,k или teta,fi"},
                   {A::EditableText, "y=", "y="},
                   {A::StaticText, "x=", "x="},
                   {A::Grouping, "Калькулятор", "Панель калькулятора"},
                   {A::Button, "Проводник", ""},
                   {A::Button, "Текстовый процессор", ""},
                   {A::Button, "Блокнот", ""},
                   {A::Button, "Редактор программиста", ""},
                   {A::Button, "Графический редактор", ""},
                   {A::Button, "Режимы резания", ""},
                   // The caption bar and its painted buttons.
                   {A::TitleBar, "Ostrelle", ""},
                   {A::Button, "Закрыть", ""},
                   {A::Button, "Скрыть", ""},
                   {A::Button, "Калькулятор", ""},
                   {A::Button, "О программе", ""},
                   // Keys of the keypad, named by their captions.
                   {A::Button, "Back", ""},
                   {A::Button, "CE", ""},
                   {A::Button, "C", ""},
                   {A::Button, "MC", ""},
                   {A::Button, "MR", ""},
                   {A::Button, "MS", ""},
                   {A::Button, "M+", ""},
                   {A::Button, "7", ""},
                   {A::Button, "0", ""},
                   {A::Button, "+/-", ""},
                   {A::Button, "sqrt", ""},
                   {A::Button, "1/x", ""},
                   {A::Button, "=", ""},
               });
    ExpectNoNamelessControl(nodes);

    // The four blank toolbar places do nothing: a reader does not stop at
    // them, nor does Tab.
    for (const char* blank : {"ToolButton7", "ToolButton8", "ToolButton9", "ToolButton10"}) {
        auto* button = Find<QWidget>(main, blank);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << blank;
        // Compared by object identity, so a blank place fails if it appears in the walk under any
        // name at all.
        EXPECT_TRUE(std::none_of(nodes.begin(), nodes.end(), [&](const Node& node) {
            return node.iface->object() == button;
        })) << blank;
    }
    const QAccessibleInterface* toolbar =
        QAccessible::queryAccessibleInterface(Find<QWidget>(main, "ToolBar1"));
    // The toolbar's accessible child count is pinned at six, so adding or removing a visible
    // toolbar control changes this number.
    EXPECT_EQ(toolbar->childCount(), 6);

    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main);
    // The top window has the Window role and is named by its title, apart from the TitleBar node
    // of the painted caption bar.
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Ostrelle");
}

TEST_F(Accessibility, EveryControlOfTheCuttingWindowSpeaks) {
    // Shown before the walk, since the walk skips invisible nodes and a hidden window would yield
    // no controls.
    cuts.show();
    const std::vector<Node> nodes = WalkWindow(cuts);
    using A = QAccessible;
    // Field names include their unit text, and combo boxes are matched through their labels, as
    // SpokenName gives them.
    ExpectControls(nodes, {
                              {A::PageTab, "Фрезерование", ""},
                              {A::PageTab, "Параметры", ""},
                              {A::Grouping, "Обороты , Скорость резания", ""},
                              {A::EditableText, "n := (об/мин)", ""},
                              {A::EditableText, "v := (м/мин)", ""},
                              {A::Button, "Vc в параметры", ""},
                              {A::Button, "Расчет скорости реза", "Расчет скорости реза"},
                              {A::Grouping, "Подача", ""},
                              {A::EditableText, "F := (мм/мин)", ""},
                              {A::EditableText, "fz := (мм/зуб)", ""},
                              {A::Button, "fz в параметры", ""},
                              {A::Button, "Расчет подачи на зуб", "Расчет подачи на зуб"},
                              {A::Grouping, "Скорость сьема материала,Q", ""},
                              {A::EditableText, "Q := (см*см*см)/мин", ""},
                              {A::Button, "Обновить сьем материала", "Обновить сьем материала"},
                              {A::Grouping, "Средняя толщина стружки", ""},
                              {A::EditableText, "hm := (мм)", ""},
                              {A::Button, "Расчет толщины стружки", "Расчет толщины стружки"},
                              {A::Grouping, "Сила резания", ""},
                              {A::Grouping, "Набор коэффициентов", ""},
                              {A::RadioButton, "1", ""},
                              {A::RadioButton, "2", ""},
                              {A::EditableText, "P= (H)", ""},
                              {A::Button, "Расчет силы резания", ""},
                              {A::Grouping, "Расчет мощности (момента) резания..", ""},
                              {A::EditableText, "1.Мощность (кВт)=", ""},
                              {A::EditableText, "2. Мощность (кВт)=", ""},
                              {A::EditableText, "Момент, M (Hm)=", ""},
                              {A::EditableText, "3. Мощность (кВт)=", ""},
                              {A::Button, "Расчет мощности и момента", "Расчет мощности и момента"},
                              {A::ComboBox, "Диаметр фрезы, D (мм) =", ""},
                              {A::ComboBox, "Число зубьев, (z) =", ""},
                              {A::EditableText, "Ширина резания, ap (мм)=", ""},
                              {A::EditableText, "Глубина резания, ae (мм) =", ""},
                              {A::EditableText, "Скорость резания, Vc = (м/мин)", ""},
                              {A::EditableText, "Подача на зуб,fz (мм/зуб)", ""},
                              {A::ComboBox, "КПД станка (%) =", ""},
                              {A::Button, "Расчет", ""},
                          });
    ExpectNoNamelessControl(nodes);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&cuts)->text(QAccessible::Name),
              "Режимы резания");

    // Each formula picture reads as its formula.
    ExpectControls(nodes, {
                              {A::Graphic, "n := v·1000 / (D·π)", ""},
                              {A::Graphic, "v := D·π·n / 1000", ""},
                              {A::Graphic, "F := fz·Z·n", ""},
                              {A::Graphic, "fz := F / (Z·n)", ""},
                              {A::Graphic, "Q := ae·ap·F / 1000", ""},
                              {A::Graphic, "hm := fz·√(ae / D)", ""},
                              {A::Graphic, "N := ae·ap·F·P / (6·10^7·η)", ""},
                              {A::Graphic, "N := P·V / (1020·60)", ""},
                              {A::Graphic, "N = M / 1000 · 2πn / 60", ""},
                          });
    // Eleven named pictures, some not in the table above, must each read as an equation holding "
    // = " or " := " with a space on either side.
    for (const char* picture : {"Image1", "Image2", "Image7", "Image3", "Image6", "Imagehm",
                                "Image12", "Image11", "Image4", "Image8", "Image5"}) {
        const QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(Find<QWidget>(cuts, picture));
        EXPECT_EQ(iface->role(), QAccessible::Graphic) << picture;
        EXPECT_TRUE(iface->text(QAccessible::Name).contains(QStringLiteral(" = ")) ||
                    iface->text(QAccessible::Name).contains(QStringLiteral(" := ")))
            << picture;
    }
    const QString force = QAccessible::queryAccessibleInterface(Find<QWidget>(cuts, "Image12"))
                              ->text(QAccessible::Name);
    // Image12 reads as two formulas in one name, separated by a newline.
    EXPECT_EQ(force, "P1 := 246·t^0.846·fz^0.546·D^0.168 / n^0.118\n"
                     "P2 := 224·t^0.506·fz^0.344·D^0.123 / n^0.112");
    const QString torque = QAccessible::queryAccessibleInterface(Find<QWidget>(cuts, "Image8"))
                               ->text(QAccessible::Name);
    // Only the start of the torque formula is fixed; what follows the slash is not checked.
    EXPECT_TRUE(torque.startsWith("M := P·D / ")) << torque.toStdString();
}

TEST_F(Accessibility, TheTabStripSaysWhichDirectionIsSelected) {
    // The strip is the first QTabBar found inside tbSphera.
    QTabBar* tabs = Find<QWidget>(main, "tbSphera")->findChild<QTabBar*>();
    // Selecting 0, then 1, then 0 again shows the selected state follows every change rather than
    // keeping its first value. The window is walked anew each time because Node holds a copy of
    // the state.
    for (const int selected : {0, 1, 0}) {
        tabs->setCurrentIndex(selected);
        const std::vector<Node> nodes = WalkWindow(main);
        const Node* first = FindNode(nodes, QAccessible::PageTab, "(φ, θ, r)->(i,j,k)");
        const Node* second = FindNode(nodes, QAccessible::PageTab, "(i,j,k)->(φ, θ, r)");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(bool(first->state.selected), selected == 0);
        EXPECT_EQ(bool(second->state.selected), selected == 1);
    }
}

TEST_F(Accessibility, TheDisplayReadsWhatTheKeysCompute) {
    auto* display = Find<TdxCalcDisplay>(main, "dxResX");
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(display);
    QAccessibleInterface* keypad =
        QAccessible::queryAccessibleInterface(Find<QWidget>(main, "dxCalculator1"));
    ASSERT_TRUE(shown && keypad);
    // Before any key the display's Value text is 0.
    EXPECT_EQ(shown->text(QAccessible::Value), "0");

    PressKeys(keypad, {"7", "+", "8"});
    // After 7 + 8 the display shows the operand being typed, 8, not a running sum.
    EXPECT_EQ(shown->text(QAccessible::Value), "8");
    PressKeys(keypad, {"="});
    // The = key gives 15, and the Value text, the widget's own Text and the text interface all
    // agree on it.
    EXPECT_EQ(shown->text(QAccessible::Value), "15");
    EXPECT_EQ(display->Text(), "15");
    ASSERT_NE(shown->textInterface(), nullptr);
    // Reading from 0 to characterCount covers the whole text.
    EXPECT_EQ(shown->textInterface()->text(0, shown->textInterface()->characterCount()), "15");

    // MC and MR are unavailable while the memory is empty, and only then.
    std::vector<Node> keys;
    Walk(keypad, keys);
    // Nothing is stored yet, so both memory recall and clear start disabled while MS is available.
    for (const char* memory : {"MC", "MR"})
        EXPECT_TRUE(FindNode(keys, QAccessible::Button, memory)->state.disabled) << memory;
    EXPECT_FALSE(FindNode(keys, QAccessible::Button, "MS")->state.disabled);
    PressKeys(keypad, {"MS"});
    // Key states were copied at walk time, so the keypad is walked again to see the flags after MS
    // stored the shown 15.
    keys.clear();
    Walk(keypad, keys);
    for (const char* memory : {"MC", "MR"})
        EXPECT_FALSE(FindNode(keys, QAccessible::Button, memory)->state.disabled) << memory;
}

TEST_F(Accessibility, TheDropDownKeypadIsAWindowWithTheSameKeys) {
    auto* theta = Find<TdxCalcEdit>(main, "dxtheta");
    // Focus and a starting text of 12 come before DropDown, so the pop-up keypad works on that
    // value.
    theta->setFocus();
    theta->setText("12");
    theta->DropDown();
    TdxPopupCalculator* popup = theta->popupCalculator();
    ASSERT_TRUE(popup && popup->isVisible());

    QAccessibleInterface* keypad = QAccessible::queryAccessibleInterface(popup);
    EXPECT_EQ(keypad->role(), QAccessible::Window);
    // The pop-up window is counted directly: twenty-seven accessible children under it.
    EXPECT_EQ(keypad->childCount(), 27);
    PressKeys(keypad, {"+", "3", "="});
    // Pressing + 3 = on the pop-up adds to the edit's 12, and the result 15 lands in the edit's
    // text.
    EXPECT_EQ(theta->text(), "15");
}

TEST_F(Accessibility, TheBalloonIsAnAlertWithItsTextAndTakesNoFocus) {
    auto* line = Find<QWidget>(main, "dxEd");
    line->setFocus();
    // The line must really hold focus before the notice appears, or the closing focus check would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }));
    main.ShowNotice(QStringLiteral("Theta <= 180"));

    const auto* notice = main.findChild<TElTrayInfo*>(QStringLiteral("ElTrayInfo1"));
    ASSERT_NE(notice, nullptr);
    // The balloon is reached through the main window's ElTrayInfo1 child and its Form, and both
    // must exist once the notice has been shown.
    ASSERT_NE(notice->Form(), nullptr);
    QAccessibleInterface* balloon = QAccessible::queryAccessibleInterface(notice->Form());
    EXPECT_EQ(balloon->role(), QAccessible::AlertMessage);
    EXPECT_EQ(balloon->text(QAccessible::Name), "Theta <= 180");
    // Not focusable, and focus stays on the line: showing the notice does not take focus from
    // where the user types.
    EXPECT_FALSE(balloon->state().focusable);
    EXPECT_TRUE(line->hasFocus());
}

TEST_F(Accessibility, TheCaptionBarButtonsArePressedByName) {
    const std::vector<Node> nodes = WalkWindow(main);
    for (const char* name : {"Калькулятор", "О программе"}) {
        const Node* button = FindNode(nodes, QAccessible::Button, name);
        ASSERT_NE(button, nullptr) << name;
        // The caption buttons are painted, so a reader finds them only as accessible children; a
        // non-empty rect shows it can also locate them.
        EXPECT_FALSE(button->iface->rect().isEmpty()) << name;
        button->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Two presses leave exactly two platform calls in press order: the calculator button starts
    // calc.exe, the about button calls ShellAbout.
    ASSERT_EQ(platform.calls.size(), 2u);
    EXPECT_EQ(platform.calls[0].what, "CreateProcess");
    EXPECT_EQ(platform.calls[0].argument, "calc.exe");
    EXPECT_EQ(platform.calls[1].what, "ShellAbout");
}

TEST_F(Accessibility, TheLinkIconsCarryTheirValuesWhenPressedByName) {
    cuts.show();
    // Values are typed straight into the fields, then the links are pressed through accessibility,
    // and each value must arrive in its Base field unchanged.
    Find<QLineEdit>(cuts, "EditStVc")->setText("123.4");
    Find<QLineEdit>(cuts, "EditStfz")->setText("0.25");
    const std::vector<Node> nodes = WalkWindow(cuts);
    for (const char* name : {"Vc в параметры", "fz в параметры"}) {
        const Node* link = FindNode(nodes, QAccessible::Button, name);
        ASSERT_NE(link, nullptr) << name;
        link->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(Find<QLineEdit>(cuts, "BaseVc")->text(), "123.4");
    EXPECT_EQ(Find<QLineEdit>(cuts, "Basefz")->text(), "0.25");
}

} // namespace
