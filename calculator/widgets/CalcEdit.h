#pragma once

#include "calculator/widgets/PopupSettings.h"

#include <QLineEdit>

#include <cstdint>

class TdxPopupCalculator;

// A numeric text field with a drop-down button; Alt+Down, Alt+Up, F4 or the
// button open a keypad whose every key press edits the field's text.
class TdxInplaceCalcEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TdxInplaceCalcEdit(QWidget* parent = nullptr);

    bool BeepOnError() const { return settings_.beepOnError; }
    void SetBeepOnError(bool on);
    TdxButtonStyle ButtonStyle() const { return settings_.buttonStyle; }
    void SetButtonStyle(TdxButtonStyle style);
    std::uint8_t Precision() const { return settings_.precision; }
    void SetPrecision(std::uint8_t precision);
    bool QuickClose() const { return settings_.quickClose; }
    void SetQuickClose(bool on) { settings_.quickClose = on; }
    bool ShowButtonFrame() const { return settings_.showButtonFrame; }
    void SetShowButtonFrame(bool on);
    TdxPopupAlignment PopupAlignment() const { return settings_.popupAlignment; }
    void SetPopupAlignment(TdxPopupAlignment alignment) { settings_.popupAlignment = alignment; }
    TdxPopupBorder PopupBorder() const { return settings_.popupBorder; }
    void SetPopupBorder(TdxPopupBorder border) { settings_.popupBorder = border; }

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
    void changeEvent(QEvent* event) override;

private:
    void CreatePopup();
    // The keypad takes a changed setting at once; it has none before it is made.
    void SettingsChanged();
    void ClosedUp();
    TdxPopupBorder EffectivePopupBorder() const;
    void PlacePopup();

    TdxPopupSettings settings_;
    TdxPopupCalculator* popup_ = nullptr;
    bool droppedDown_ = false;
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
