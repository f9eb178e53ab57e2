#pragma once

#include <QWidget>

// The cutting-conditions window; created hidden at start-up.
class TFormCuts : public QWidget {
    Q_OBJECT

public:
    explicit TFormCuts(QWidget* owner = nullptr);
};

extern TFormCuts* FormCuts;
