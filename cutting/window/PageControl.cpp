/*
 * Gives the page control a tab bar whose tabs keep their natural width but are fixed at
 * kTabHeight, 20 pixels, high.
 */
#include "cutting/window/PageControl.h"

#include <QTabBar>

namespace cutting {
namespace {

constexpr int kTabHeight = 20;

class LowTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), kTabHeight};
    }
};

} // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new LowTabBar(this));
}

} // namespace cutting
