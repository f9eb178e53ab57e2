#include "ui/TabControl.h"

#include "ui/AccessibleButtons.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace {

// Tabs as tight as their pictures, so the client area starts right below them.
class CompactTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        const QSize text = fontMetrics().size(Qt::TextSingleLine, tabText(index));
        return {iconSize().width() + text.width() + 14, iconSize().height() + 4};
    }
};

// The tabs are read by the captions of their pictures (their accessible tab
// names), and the chosen one is reported selected, as the strip shows it.
class AccessibleTabStrip : public ui::AccessibleButtonPanel {
public:
    explicit AccessibleTabStrip(QTabBar* tabs)
        : ui::AccessibleButtonPanel(tabs, QAccessible::PageTabList) {}

    int ButtonCount() const override { return Tabs()->count(); }
    QString ButtonName(int index) const override {
        const QString name = Tabs()->accessibleTabName(index);
        return name.isEmpty() ? Tabs()->tabText(index) : name;
    }
    QRect ButtonRect(int index) const override { return Tabs()->tabRect(index); }
    QAccessible::Role ButtonRole() const override { return QAccessible::PageTab; }
    std::optional<bool> ButtonSelected(int index) const override {
        return index == Tabs()->currentIndex();
    }
    void PressButton(int index) override { Tabs()->setCurrentIndex(index); }

private:
    QTabBar* Tabs() const { return static_cast<QTabBar*>(widget()); }
};

QAccessibleInterface* TabStripFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("QTabBar") && qobject_cast<TTabControl*>(object->parent()))
        return new AccessibleTabStrip(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent) {
    // Before the strip exists, so it is never read without its tab names.
    ui::InstallAccessibleFactory(TabStripFactory);
    tabBar_ = new CompactTabBar(this);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(false);
    tabBar_->move(2, 0);
}

int TTabControl::TabIndex() const {
    return tabBar_->currentIndex();
}

void TTabControl::SetTabIndex(int index) {
    tabBar_->setCurrentIndex(index);
}

void TTabControl::resizeEvent(QResizeEvent* event) {
    tabBar_->resize(
        tabBar_->sizeHint().boundedTo(QSize(width() - 4, tabBar_->sizeHint().height())));
    QWidget::resizeEvent(event);
}

void TTabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = tabBar_->geometry().bottom() - 1;
    frame.rect = rect().adjusted(0, top, 0, 0);
    frame.tabBarSize = tabBar_->size();
    frame.tabBarRect = tabBar_->geometry();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
