#pragma once

#include "calculator/widgets/CalcEdit.h"
#include "calculator/widgets/CustomCalculator.h"

#include <string>

// The drop-down keypad of a calculator field: a pop-up window whose display
// text is the field's own text. The field's window keeps looking active.
class TdxPopupCalculator : public TCustomdxCalculator {
    Q_OBJECT

public:
    explicit TdxPopupCalculator(TdxInplaceCalcEdit* field);

    TdxInplaceCalcEdit* field() const { return field_; }
    void setPopupBorder(TdxPopupBorder border);
    bool quickClose() const { return quickClose_; }
    void setQuickClose(bool on) { quickClose_ = on; }

    // Closes the keypad; the field gets the focus back.
    void HidePopup();

    void GetEditValue(std::string& value) const override;
    void SetEditValue(const std::string& value) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TdxInplaceCalcEdit* field_;
    bool quickClose_ = false;
};
