/*
 * Wraps a QSystemTrayIcon made on the first event-loop turn after ShowLater, and keeps two
 * swappable process-wide function pointers: one says whether a tray exists, the other where the
 * shown icon lies. The default place check reads the last icon made through a guarded pointer, so
 * a destroyed icon reads as no place. Create makes the icon once per object; later calls return
 * early.
 */
#include "ui/ElTrayIcon.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <utility>

namespace {

bool SystemTrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

TElTrayIcon::AvailabilityCheck& CurrentCheck() {
    static TElTrayIcon::AvailabilityCheck check = &SystemTrayAvailable;
    return check;
}

// The program's one icon in the notification area, once it is made.
QPointer<QSystemTrayIcon>& ShownIcon() {
    static QPointer<QSystemTrayIcon> icon;
    return icon;
}

// The desktop tells an icon's place where its notification area is one
// (an empty rectangle where it is not known).
std::optional<QRect> SystemIconPlace() {
    const QRect place = ShownIcon() ? ShownIcon()->geometry() : QRect();
    return place.isEmpty() ? std::nullopt : std::optional<QRect>(place);
}

TElTrayIcon::PlaceCheck& CurrentPlaceCheck() {
    static TElTrayIcon::PlaceCheck check = &SystemIconPlace;
    return check;
}

} // namespace

TElTrayIcon::TElTrayIcon(QObject* owner) : QObject(owner) {}

TElTrayIcon::~TElTrayIcon() = default;

void TElTrayIcon::ShowLater() {
    // A zero-delay timer runs Create once the event loop gets control; with this object as context
    // the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, &TElTrayIcon::Create);
}

bool TElTrayIcon::Available() const {
    return CurrentCheck()();
}

TElTrayIcon::AvailabilityCheck TElTrayIcon::SetAvailabilityCheck(AvailabilityCheck check) {
    return std::exchange(CurrentCheck(), check);
}

std::optional<QRect> TElTrayIcon::ShownPlace() {
    return CurrentPlaceCheck()();
}

TElTrayIcon::PlaceCheck TElTrayIcon::SetPlaceCheck(PlaceCheck check) {
    return std::exchange(CurrentPlaceCheck(), check);
}

void TElTrayIcon::Create() {
    if (icon_)
        return;
    icon_ = new QSystemTrayIcon(Icon, this);
    icon_->setToolTip(Hint);
    icon_->setContextMenu(PopupMenu);
    connect(
        icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Trigger fires OnClick and DoubleClick fires OnDblClick; context-menu and middle
            // clicks fire nothing.
            const TNotifyEvent& event =
                reason == QSystemTrayIcon::DoubleClick ? OnDblClick : OnClick;
            if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) &&
                event)
                event(this);
        });
    icon_->show();
    ShownIcon() = icon_;
}
