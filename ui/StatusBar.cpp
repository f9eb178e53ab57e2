#include "ui/StatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
}

void TStatusBar::setPanelWidths(const std::vector<int>& widths) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        if (i + 1 < widths.size())
            panel->setFixedWidth(widths[i]);
        layout()->addWidget(panel);
        panels_.push_back(panel);
    }
}

void TStatusBar::setPanelText(int panel, const QString& text) {
    panels_.at(static_cast<std::size_t>(panel))->setText(text);
}

QString TStatusBar::panelText(int panel) const {
    return panels_.at(static_cast<std::size_t>(panel))->text();
}

void TStatusBar::showHintsOf(QWidget* window) {
    hintWindow_ = window;
    qApp->installEventFilter(this);
}

bool TStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == hintWindow_ && !panels_.empty())
            setPanelText(0, widget->toolTip());
    } else if (event->type() == QEvent::Leave && watched == hintWindow_ && !panels_.empty()) {
        setPanelText(0, QString());
    }
    return false;
}
