#pragma once

#include <QFrame>
#include <QString>

// Read-only display of the keypad's result: one line, right-aligned,
// vertically centred, with a height that follows its font.
class TdxCalcDisplay : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    explicit TdxCalcDisplay(QWidget* parent = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& text);

    // Sunken edge with the three-dimensional look, else a one-pixel border.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on);

    // Height := text height + the border allowance of the look.
    void AdjustHeight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_ = QStringLiteral("0");
    bool ctl3D_ = true;
};
