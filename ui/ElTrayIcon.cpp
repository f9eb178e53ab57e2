#include "ui/ElTrayIcon.h"

#include <QMenu>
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

} // namespace

TElTrayIcon::TElTrayIcon(QObject* owner) : QObject(owner) {}

TElTrayIcon::~TElTrayIcon() = default;

void TElTrayIcon::ShowLater() {
    QTimer::singleShot(0, this, &TElTrayIcon::Create);
}

bool TElTrayIcon::Available() const {
    return CurrentCheck()();
}

TElTrayIcon::AvailabilityCheck TElTrayIcon::SetAvailabilityCheck(AvailabilityCheck check) {
    return std::exchange(CurrentCheck(), check);
}

void TElTrayIcon::Create() {
    if (icon_)
        return;
    icon_ = new QSystemTrayIcon(Icon, this);
    icon_->setToolTip(Hint);
    icon_->setContextMenu(PopupMenu);
    connect(
        icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            const TNotifyEvent& event =
                reason == QSystemTrayIcon::DoubleClick ? OnDblClick : OnClick;
            if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) &&
                event)
                event(this);
        });
    icon_->show();
}
