/*
 * Gives widgets that paint their own buttons an accessibility tree. A panel interface has one
 * small child interface per painted button. Each child is created and registered with Qt's
 * registry the first time it is asked for, and deleted along with the panel. Each child gets its
 * name, place, state and press from the panel's Button* virtuals, so a widget only describes its
 * buttons. The caption bar's panel names glyph buttons in Russian and presses through each
 * button's OnClick, and a factory that is installed once hands Qt that panel for TElFormCaption
 * widgets.
 */
#include "ui/AccessibleButtons.h"

#include "ui/ElFormCaption.h"
#include "ui/Handler.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstddef>

namespace ui {
namespace {

// One painted button: a child of its panel's interface, alive as long as it.
class AccessiblePaintedButton : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds a raw panel pointer; the panel deletes its children in its own destructor, so the
    // pointer does not outlive it.
    AccessiblePaintedButton(AccessibleButtonPanel* panel, int index)
        : panel_(panel), index_(index) {}

    // The button has no QObject of its own, so its validity and window are the panel's.
    bool isValid() const override { return panel_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return panel_->window(); }
    QAccessibleInterface* parent() const override { return panel_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? panel_->ButtonName(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return panel_->ButtonRole(); }

    // A button is invisible and offscreen when its rect is empty or the panel is invisible. It is
    // disabled if either it or the panel is. It is selectable only when ButtonSelected returns a
    // value.
    QAccessible::State state() const override {
        QAccessible::State state;
        const QRect place = panel_->ButtonRect(index_);
        state.invisible = place.isEmpty() || panel_->state().invisible;
        state.offscreen = state.invisible;
        state.disabled = panel_->ButtonUnavailable(index_) || panel_->state().disabled;
        state.pressed = panel_->ButtonDown(index_);
        if (const std::optional<bool> selected = panel_->ButtonSelected(index_)) {
            state.selectable = true;
            state.selected = *selected;
        }
        return state;
    }

    // ButtonRect is in widget coordinates, so it is shifted by the widget's global origin: a rect
    // at (10,5) in a widget at global (100,200) becomes (110,205).
    QRect rect() const override {
        const QRect place = panel_->ButtonRect(index_);
        if (place.isEmpty())
            return {};
        const auto* widget = static_cast<const QWidget*>(panel_->object());
        return place.translated(widget->mapToGlobal(QPoint(0, 0)));
    }

    // The press action is the only extra interface; every other type yields nullptr.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Any action name other than press is ignored.
    void doAction(const QString& name) override {
        if (name == pressAction())
            RunHandler([this] { panel_->PressButton(index_); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessibleButtonPanel* panel_;
    int index_;
};

} // namespace

AccessibleButtonPanel::AccessibleButtonPanel(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

// Zero ids mark slots whose child was never asked for.
AccessibleButtonPanel::~AccessibleButtonPanel() {
    for (const QAccessible::Id id : buttons_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

int AccessibleButtonPanel::childCount() const {
    return ButtonCount();
}

// Grows the id cache on demand, filling gaps with 0: child(3) on an empty cache resizes it to 4
// and registers only slot 3. The const_cast is needed because the child keeps a non-const panel
// pointer.
QAccessibleInterface* AccessibleButtonPanel::child(int index) const {
    if (index < 0 || index >= ButtonCount())
        return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    if (buttons_.size() <= slot)
        buttons_.resize(slot + 1, 0);
    if (!buttons_[slot]) {
        auto* self = const_cast<AccessibleButtonPanel*>(this);
        buttons_[slot] =
            QAccessible::registerAccessibleInterface(new AccessiblePaintedButton(self, index));
    }
    return QAccessible::accessibleInterface(buttons_[slot]);
}

// Matches the child's registry id against the cache; returns -1 when no slot holds it.
int AccessibleButtonPanel::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] == id)
            return static_cast<int>(i);
    return -1;
}

// Converts the screen point to widget coordinates and returns the first button containing it;
// buttons not drawn have empty rects and never match.
QAccessibleInterface* AccessibleButtonPanel::childAt(int x, int y) const {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < ButtonCount(); ++i)
        if (ButtonRect(i).contains(at))
            return child(i);
    return nullptr;
}

namespace {

// What the caption bar's glyphs say in words.
QString CaptionButtonName(const TCaptionButton& button) {
    // Glyph buttons get fixed names; a button without a glyph falls back to its caption text.
    switch (button.Glyph) {
    case TCaptionGlyph::RedCross:
        return QStringLiteral("Закрыть");
    case TCaptionGlyph::WindowArrow:
        return QStringLiteral("Скрыть");
    case TCaptionGlyph::InfoSign:
        return QStringLiteral("О программе");
    case TCaptionGlyph::None:
        break;
    }
    return button.Caption;
}

class AccessibleCaption : public AccessibleButtonPanel {
public:
    explicit AccessibleCaption(TElFormCaption* caption)
        : AccessibleButtonPanel(caption, QAccessible::TitleBar) {}

    // The title bar's name is the caption's title; other kinds of text come from the base class.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Caption()->Title : AccessibleButtonPanel::text(kind);
    }

    int ButtonCount() const override { return static_cast<int>(Caption()->Buttons.size()); }
    QString ButtonName(int index) const override { return CaptionButtonName(Button(index)); }
    // ButtonRects gives an optional place per button, and no place means an empty rect. at()
    // throws on a bad index.
    QRect ButtonRect(int index) const override {
        const auto rects = Caption()->ButtonRects();
        const auto& place = rects.at(static_cast<std::size_t>(index));
        return place ? *place : QRect();
    }
    // A press acts only when the button has an OnClick and is currently drawn.
    void PressButton(int index) override {
        if (Button(index).OnClick && !ButtonRect(index).isEmpty())
            Button(index).OnClick(Caption());
    }

private:
    TElFormCaption* Caption() const { return static_cast<TElFormCaption*>(widget()); }
    const TCaptionButton& Button(int index) const {
        return Caption()->Buttons.at(static_cast<std::size_t>(index));
    }
};

// Checks that the object is a widget before casting, since the class name alone is not proof.
QAccessibleInterface* CaptionFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("TElFormCaption") && object->isWidgetType())
        return new AccessibleCaption(static_cast<TElFormCaption*>(object));
    return nullptr;
}

} // namespace

// The static list keeps a factory from being installed twice, so repeat calls add nothing.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

void InstallCaptionAccessibility() {
    InstallAccessibleFactory(CaptionFactory);
}

} // namespace ui
