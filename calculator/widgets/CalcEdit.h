#pragma once

#include "calculator/widgets/CustomCalculator.h"

#include <QLineEdit>

#include <cstdint>

class TdxPopupCalculator;

// The drop-down keypad's border; pbDefault follows the field's own border.
enum TdxPopupBorder { pbDefault, pbSingle, pbFrame3D, pbFlat };

// Where the drop-down keypad stands below its field.
enum TdxPopupAlignment { paLeft, paRight, paCenter };

// A numeric text field with a drop-down button; Alt+Down, Alt+Up, F4 or the
// button open a keypad whose every key press edits the field's text.
class TdxInplaceCalcEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TdxInplaceCalcEdit(QWidget* parent = nullptr);

    bool beepOnError() const { return beepOnError_; }
    void setBeepOnError(bool on) { beepOnError_ = on; }
    TdxButtonStyle buttonStyle() const { return buttonStyle_; }
    void setButtonStyle(TdxButtonStyle style) { buttonStyle_ = style; }
    std::uint8_t precision() const { return precision_; }
    void setPrecision(std::uint8_t precision) { precision_ = precision; }
    bool quickClose() const { return quickClose_; }
    void setQuickClose(bool on) { quickClose_ = on; }
    bool showButtonFrame() const { return showButtonFrame_; }
    void setShowButtonFrame(bool on) { showButtonFrame_ = on; }
    TdxPopupAlignment popupAlignment() const { return popupAlignment_; }
    void setPopupAlignment(TdxPopupAlignment alignment) { popupAlignment_ = alignment; }
    TdxPopupBorder popupBorder() const { return popupBorder_; }
    void setPopupBorder(TdxPopupBorder border) { popupBorder_ = border; }

    // Opens the keypad below the field, unless it is open or the field is read-only.
    virtual void DropDown();
    bool droppedDown() const { return droppedDown_; }
    // The keypad, once it has been opened (null before); a child of the field.
    TdxPopupCalculator* popupCalculator() const { return popup_; }
    // The drop-down button, in field coordinates.
    QRect dropDownButtonRect() const;

Q_SIGNALS:
    // Fired as the keypad opens, before it is shown.
    void dropDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TdxPopupCalculator;
    void ClosedUp();
    TdxPopupBorder EffectivePopupBorder() const;
    void PlacePopup();

    TdxPopupCalculator* popup_ = nullptr;
    bool droppedDown_ = false;
    bool beepOnError_ = true;
    TdxButtonStyle buttonStyle_ = bsStandard;
    std::uint8_t precision_ = 13;
    bool quickClose_ = false;
    bool showButtonFrame_ = false;
    TdxPopupAlignment popupAlignment_ = paLeft;
    TdxPopupBorder popupBorder_ = pbDefault;
};

// Starts with the text "0".
class TCustomdxCalcEdit : public TdxInplaceCalcEdit {
    Q_OBJECT

public:
    explicit TCustomdxCalcEdit(QWidget* parent = nullptr);
};

// The field placed on windows.
class TdxCalcEdit : public TCustomdxCalcEdit {
    Q_OBJECT

public:
    explicit TdxCalcEdit(QWidget* parent = nullptr) : TCustomdxCalcEdit(parent) {}
};
