#pragma once

#include <QLineEdit>

// Read-only, right-aligned display of the keypad's result.
class TdxCalcDisplay : public QLineEdit {
    Q_OBJECT

public:
    explicit TdxCalcDisplay(QWidget* parent = nullptr) : QLineEdit(QStringLiteral("0"), parent) {
        setReadOnly(true);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFocusPolicy(Qt::ClickFocus);
    }
};
