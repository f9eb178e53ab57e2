#pragma once

#include "calculator/widgets/CustomCalculator.h"

#include <QPointer>

#include <functional>
#include <string>

// The placeable keypad: its display text is the text of another control, the
// Associate (a display field in the main window).
class TdxCalculator : public TCustomdxCalculator {
    Q_OBJECT

public:
    explicit TdxCalculator(QWidget* parent = nullptr);

    QWidget* Associate() const { return associate_; }
    // The control must have a "text" property. A text that is not a number
    // becomes "0". When the control is destroyed the keypad has none again.
    void SetAssociate(QWidget* control);

    void GetEditValue(std::string& value) const override;
    void SetEditValue(const std::string& value) override;

    // May replace the text read from the Associate.
    std::function<void(const TdxCalculator& sender, std::string& value)> OnGetEditValue;
    // Told every text written.
    std::function<void(TdxCalculator& sender, const std::string& value)> OnSetEditValue;

private:
    QPointer<QWidget> associate_;
};
