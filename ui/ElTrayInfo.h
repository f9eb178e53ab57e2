#pragma once

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

// The screen edge that holds the desktop's panel, read from how the work area
// falls short of the whole screen.
enum class PanelEdge { None, Bottom, Left, Top, Right };

PanelEdge FindPanelEdge(const QRect& screen, const QRect& workArea);

// Where a notice of the given size goes: beside the program's icon in the
// notification area where its place on the screen is known; else beside the
// panel, in the work-area corner nearest the notification area; the
// bottom-right corner of the work area when there is no panel.
QPoint PlaceNotice(const QRect& screen, const QRect& workArea, const QSize& size,
                   const std::optional<QRect>& trayIcon = std::nullopt);

// What a label shows for a notice: every character as written, line breaks
// breaking lines. With markup on, tags still work but a '<' that cannot open a
// tag ("<=", "< 5") is kept as text.
QString NoticeLabelText(const QString& message, bool isHtml);

} // namespace ui

enum TInfoType { titInformation, titWarning, titError };

using TNotifyEvent = std::function<void(QObject* Sender)>;

// The small pop-up of a notice: a tooltip-coloured panel with an icon and one
// label. A tooltip window, so it is shown without ever taking activation or
// the keyboard focus from the window the user types in.
class TTrayInfoForm : public QWidget {
    Q_OBJECT

public:
    TTrayInfoForm();

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* InfoLabel;
    QTimer* Timer;

    std::function<void()> onClick, onDblClick, onShow, onHide;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool releaseEndsDoubleClick_ = false;
};

// A notice balloon: set the message, show it; it hides itself after ShowTime
// milliseconds (0: stays until hidden).
class TElTrayInfo : public QObject {
    Q_OBJECT

public:
    explicit TElTrayInfo(QObject* owner = nullptr);
    ~TElTrayInfo() override;

    QString Message() const { return message_; }
    void SetMessage(const QString& message);

    unsigned ShowTime = 0;

    TInfoType InfoType() const { return infoType_; }
    void SetInfoType(TInfoType type);

    bool IsHTML() const { return isHtml_; }
    void SetIsHTML(bool isHtml);

    // Called only when assigned; the sender is this balloon.
    TNotifyEvent OnClick, OnDblClick, OnShow, OnHide;

    void Show();
    void Hide();

    bool Visible() const;
    // The pop-up, once the balloon has been shown; for tests and screenshots.
    TTrayInfoForm* Form() const { return form_.get(); }

private:
    void CreateForm();
    // Stores a changed setting and shows the balloon again if it is up.
    template <typename Value> void ChangeShown(Value& current, const Value& value);
    void Fire(const TNotifyEvent& event);

    QString message_;
    TInfoType infoType_ = titInformation;
    bool isHtml_ = false;
    std::unique_ptr<TTrayInfoForm> form_;
};

namespace ui {

// Makes a balloon a window's notice: an information for three seconds, its
// text plain or with markup.
void SetUpNotice(TElTrayInfo& balloon, bool isHtml);

// Shows a text in a notice balloon; a new text replaces the one that is up.
void ShowNotice(TElTrayInfo& balloon, const QString& text);

} // namespace ui
