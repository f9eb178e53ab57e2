#pragma once

#include <QWidget>

class QTabBar;

// A tab control with one client area: the tabs only choose a mode, every
// child stays visible under all of them.
class TTabControl : public QWidget {
    Q_OBJECT

public:
    explicit TTabControl(QWidget* parent = nullptr);

    QTabBar* tabBar() const { return tabBar_; }
    int TabIndex() const;
    void SetTabIndex(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabBar_;
};
