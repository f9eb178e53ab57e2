#pragma once

#include "ui/ElTrayInfo.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's notification area, with a hint, a
// context menu and click events. The system icon is made when the icon is
// first shown, so start-up does not wait for the desktop's tray.
class TElTrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TElTrayIcon(QObject* owner = nullptr);
    ~TElTrayIcon() override;

    QIcon Icon;
    QString Hint;
    QMenu* PopupMenu = nullptr;
    TNotifyEvent OnClick, OnDblClick;

    // Puts the icon into the notification area, after the event loop has
    // started.
    void ShowLater();

    // Whether the desktop has a notification area to hold the icon.
    bool Available() const;

    // Tests decide whether a notification area exists; returns the check in use.
    using AvailabilityCheck = bool (*)();
    static AvailabilityCheck SetAvailabilityCheck(AvailabilityCheck check);

    // Where the program's icon shows on the screen, when the desktop tells.
    static std::optional<QRect> ShownPlace();

    // Tests decide where the icon shows; returns the check in use.
    using PlaceCheck = std::optional<QRect> (*)();
    static PlaceCheck SetPlaceCheck(PlaceCheck check);

private:
    void Create();

    QSystemTrayIcon* icon_ = nullptr;
};
