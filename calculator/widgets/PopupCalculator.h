#pragma once

#include "calculator/widgets/CustomCalculator.h"
#include "calculator/widgets/PopupSettings.h"

#include <QPoint>

#include <string>

class QLineEdit;

// The drop-down keypad of a calculator field: a pop-up window whose display
// text is the field's own text. The field's window keeps looking active.
class TdxPopupCalculator : public TCustomdxCalculator {
    Q_OBJECT

public:
    // The field holds the settings and owns the keypad, so both outlive it.
    TdxPopupCalculator(QLineEdit* field, const TdxPopupSettings& settings);

    // Takes the field's settings again, after one of them has changed.
    void ApplySettings();
    void SetPopupBorder(TdxPopupBorder border);

    // Closes the keypad; the field gets the focus back.
    void HidePopup();

    void GetEditValue(std::string& value) const override;
    void SetEditValue(const std::string& value) override;

Q_SIGNALS:
    // The keypad has closed.
    void closedUp();
    // A press outside the keypad is about to close it; a handler may decide
    // whether the press then goes on to where it was made (WA_NoMouseReplay).
    void pressedOutside(QPoint globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* field_;
    const TdxPopupSettings& settings_;
};
