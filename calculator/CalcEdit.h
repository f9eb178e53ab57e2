#pragma once

#include <QLineEdit>

// Numeric field of the vector panel; its drop-down keypad comes later.
class TdxCalcEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TdxCalcEdit(QWidget* parent = nullptr) : QLineEdit(QStringLiteral("0"), parent) {}
};
