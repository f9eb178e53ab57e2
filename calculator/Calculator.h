#pragma once

#include <QFrame>

// The desk-calculator keypad; its buttons come later.
class TdxCalculator : public QFrame {
    Q_OBJECT

public:
    explicit TdxCalculator(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
    }
};
