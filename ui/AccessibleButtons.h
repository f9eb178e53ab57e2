#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace ui {

// The accessible side of a widget that paints buttons of its own (the caption
// bar, the keypads, a tab strip): each painted button is a child that a screen reader or a
// script finds by its name and presses. The widget tells what its buttons are.
class AccessibleButtonPanel : public QAccessibleWidget {
public:
    AccessibleButtonPanel(QWidget* widget, QAccessible::Role role);
    ~AccessibleButtonPanel() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    virtual int ButtonCount() const = 0;
    virtual QString ButtonName(int index) const = 0;
    // In widget coordinates; empty while the button is not drawn.
    virtual QRect ButtonRect(int index) const = 0;
    // Drawn greyed: reported unavailable (a press still acts, as a click does).
    virtual bool ButtonUnavailable(int) const { return false; }
    virtual bool ButtonDown(int) const { return false; }
    virtual QAccessible::Role ButtonRole() const { return QAccessible::Button; }
    // Set for buttons that choose one of several (tabs): whether this one is chosen.
    virtual std::optional<bool> ButtonSelected(int) const { return std::nullopt; }
    // As a click on the button; runs inside the error boundary.
    virtual void PressButton(int index) = 0;

private:
    mutable std::vector<QAccessible::Id> buttons_;
};

// Installs a factory of accessible interfaces unless it is in already. A
// widget calls this before its first interface is asked for.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

// Makes the caption bar's painted buttons accessible; safe to call again.
void InstallCaptionAccessibility();

} // namespace ui
