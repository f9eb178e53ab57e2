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

void TStatusBar::SetPanelWidths(const std::vector<int>& widths) {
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

void TStatusBar::SetPanelText(int panel, const QString& text) {
    panels_.at(static_cast<std::size_t>(panel))->setText(text);
}

void TStatusBar::showHintsOf(QWidget* window) {
    hintWindow_ = window;
    qApp->installEventFilter(this);
}

namespace {

// The hint of the window's control that a widget belongs to: parts a control
// is built of (a tab strip, a drop-down button) carry no name of their own.
QString ControlHint(const QWidget* widget) {
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->toolTip() : QString();
}

} // namespace

bool TStatusBar::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::Enter;
    if ((!enter && event->type() != QEvent::Leave) || !watched->isWidgetType() || panels_.empty())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != hintWindow_)
        return false;
    // Leaving a control goes back to the one around it; leaving the window
    // leaves nothing to show.
    if (enter)
        SetPanelText(0, ControlHint(widget));
    else
        SetPanelText(0, widget == hintWindow_ ? QString() : ControlHint(widget->parentWidget()));
    return false;
}
