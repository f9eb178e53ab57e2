#pragma once

#include <QLineEdit>

// A flat one-line edit: a thin single frame instead of the sunken 3-D one,
// optionally turning every letter typed or pasted into lower case.
class TElFlatEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TElFlatEdit(QWidget* parent = nullptr);

    void SetLowerCase(bool lowerCase);
    bool LowerCase() const { return lowerCase_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lowerCase_ = false;
};
