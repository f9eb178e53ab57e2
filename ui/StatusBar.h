#pragma once

#include <QWidget>

#include <vector>

class QLabel;

// A status bar of sunken text panels. Panel 0 can follow the pointer: it
// shows the hint of the control under it, or nothing over a control without
// one.
class TStatusBar : public QWidget {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // Fixed-width panels; the last one takes the rest of the width.
    void SetPanelWidths(const std::vector<int>& widths);
    void SetPanelText(int panel, const QString& text);

    // Shows in panel 0 the hint of each control of the window the pointer enters.
    void showHintsOf(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QLabel*> panels_;
    QWidget* hintWindow_ = nullptr;
};
