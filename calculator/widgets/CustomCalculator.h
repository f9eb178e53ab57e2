#pragma once

#include "calculator/engine/CalcEngine.h"
#include "calculator/engine/CalcLayout.h"

#include <QFrame>

#include <array>
#include <string>

class QKeyEvent;

// How the keypad draws its buttons.
enum TdxButtonStyle { bsStandard, bsFlat, bsExtraFlat };

// The keypad's outer border.
enum TdxBorderStyle { bsNone, bsSingle };

// The keypad: 27 buttons over the calculator engine it owns and is the view
// of. Mouse presses, keys and typed characters become engine button presses;
// the engine reads and writes the display text through GetEditValue /
// SetEditValue, which the placeable keypad and the drop-down keypad each
// override (the keypad itself has no display text: it reads empty and writes
// nowhere).
class TCustomdxCalculator : public QFrame, public calculator::CalcView {
    Q_OBJECT

public:
    explicit TCustomdxCalculator(QWidget* parent = nullptr);

    calculator::CalcEngine& Engine() { return engine_; }
    const calculator::CalcEngine& Engine() const { return engine_; }

    bool AutoFontSize() const { return autoFontSize_; }
    void SetAutoFontSize(bool on);
    TdxButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TdxButtonStyle style);
    bool ShowButtonFrame() const { return showButtonFrame_; }
    void SetShowButtonFrame(bool on);
    bool ShowFocusRect() const { return showFocusRect_; }
    void SetShowFocusRect(bool on);
    TdxBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TdxBorderStyle style);

    // Derives the layout metrics from a client size, lays the buttons out and
    // snaps the keypad to the layout.
    void CalcSize(int clientWidth, int clientHeight);
    // Fills the button records and resets the engine (memory, pending operation).
    void CreateLayout();
    // In widget coordinates.
    calculator::TdxCalcButtonKind GetButtonKindAt(int x, int y) const;
    QRect ButtonRect(calculator::TdxCalcButtonKind kind) const;
    // The caption drawn on a button: the decimal button keeps the separator of
    // the last layout.
    QString ButtonCaption(calculator::TdxCalcButtonKind kind) const;
    const calculator::CalcMetrics& Metrics() const { return metrics_; }

    bool IsButtonDown(calculator::TdxCalcButtonKind kind) const;
    calculator::TdxCalcButtonKind HotButton() const { return hotButton_; }

    // Keyboard press and release of a button; the press returns how the
    // engine's press ended.
    common::Outcome DoButtonDown(calculator::TdxCalcButtonKind kind);
    void DoButtonUp(calculator::TdxCalcButtonKind kind);
    // Mouse tracking: the tracked button is down while the point is over it.
    void TrackButton(int x, int y);
    void StopTracking();

    void GetEditValue(std::string& value) const override;
    void SetEditValue(const std::string& value) override;
    void InvalidateButton(calculator::TdxCalcButtonKind kind) override;

    // Lays out again for the present client area (after a border change).
    void Relayout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Looks a key up in the key and character tables and acts on it; the
    // first press that faults ends it.
    common::Outcome HandleCalcKey(QKeyEvent* event);
    void ReadRegionalSettings();
    // Lets go of the held, tracked and hot buttons, as when the keypad closes.
    void ReleaseInput();

private:
    void PaintButton(QPainter& screen, calculator::TdxCalcButtonKind kind);
    void DrawButtonFace(QPainter& painter, const QRect& rect, calculator::TdxCalcButtonKind kind);
    common::Outcome ActOn(const calculator::KeyLookup& lookup);
    bool OfferToWindow(const QKeyEvent* event);
    void SetButtonDown(calculator::TdxCalcButtonKind kind, bool down);

    calculator::CalcEngine engine_{*this};
    calculator::CalcMetrics metrics_;
    calculator::ButtonRects rects_;
    std::array<bool, calculator::kCalcButtonCount> down_{};
    char captionSeparator_ = '.'; // the separator when the buttons were last laid out

    calculator::TdxCalcButtonKind hotButton_ = calculator::cbNone;
    calculator::TdxCalcButtonKind trackedButton_ = calculator::cbNone;
    calculator::TdxCalcButtonKind heldButton_ = calculator::cbNone;
    bool tracking_ = false;

    bool autoFontSize_ = true;
    TdxButtonStyle buttonStyle_ = bsStandard;
    bool showButtonFrame_ = false;
    bool showFocusRect_ = true;
    TdxBorderStyle borderStyle_ = bsNone;
};
