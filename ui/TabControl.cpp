#include "ui/TabControl.h"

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

} // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent), tabBar_(new CompactTabBar(this)) {
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(false);
    tabBar_->move(2, 0);
}

int TTabControl::TabIndex() const {
    return tabBar_->currentIndex();
}

void TTabControl::setTabIndex(int index) {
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
