#include "ui/ElTrayInfo.h"

#include "ui/AccessibleButtons.h"
#include "ui/ElTrayIcon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace ui {

PanelEdge FindPanelEdge(const QRect& screen, const QRect& workArea) {
    // The thickest strip the work area leaves out is the panel; on a tie the
    // order of this list decides, bottom first as on most desktops.
    const std::array<std::pair<PanelEdge, int>, 4> strips{{
        {PanelEdge::Bottom, screen.bottom() - workArea.bottom()},
        {PanelEdge::Left, workArea.left() - screen.left()},
        {PanelEdge::Top, workArea.top() - screen.top()},
        {PanelEdge::Right, screen.right() - workArea.right()},
    }};
    PanelEdge edge = PanelEdge::None;
    int thickest = 0;
    for (const auto& [candidate, thickness] : strips) {
        if (thickness > thickest) {
            edge = candidate;
            thickest = thickness;
        }
    }
    return edge;
}

namespace {

// Beside the icon on the side away from the screen's edge it is nearest:
// below an icon in the upper half, left of one in the right half; across a
// panel at the left or right. Kept inside the work area, so it touches the
// panel rather than covering it.
QPoint PlaceBesideIcon(const QRect& screen, const QRect& workArea, const QSize& size,
                       const QRect& icon) {
    const QPoint centre = icon.center();
    const bool upper = centre.y() < screen.center().y();
    const bool left = centre.x() < screen.center().x();
    const bool besidePanel = icon.right() < workArea.left() || icon.left() > workArea.right();
    const int iconRight = icon.x() + icon.width();
    const int iconBottom = icon.y() + icon.height();
    QPoint place;
    if (besidePanel)
        place = {left ? iconRight : icon.x() - size.width(),
                 upper ? icon.y() : iconBottom - size.height()};
    else
        place = {left ? icon.x() : iconRight - size.width(),
                 upper ? iconBottom : icon.y() - size.height()};
    const int workRight = workArea.x() + workArea.width();
    const int workBottom = workArea.y() + workArea.height();
    return {
        std::clamp(place.x(), workArea.x(), std::max(workArea.x(), workRight - size.width())),
        std::clamp(place.y(), workArea.y(), std::max(workArea.y(), workBottom - size.height()))};
}

} // namespace

QPoint PlaceNotice(const QRect& screen, const QRect& workArea, const QSize& size,
                   const std::optional<QRect>& trayIcon) {
    if (trayIcon && !trayIcon->isEmpty() && screen.intersects(*trayIcon))
        return PlaceBesideIcon(screen, workArea, size, *trayIcon);
    // QRect's right and bottom are the last pixels inside; the panel begins
    // one pixel further.
    const int workRight = workArea.x() + workArea.width();
    const int workBottom = workArea.y() + workArea.height();
    switch (FindPanelEdge(screen, workArea)) {
    case PanelEdge::Left:
        return {workArea.x(), workBottom - size.height()};
    case PanelEdge::Top:
        return {workRight - size.width(), workArea.y()};
    case PanelEdge::Right:
        return {workRight - size.width(), workBottom - size.height()};
    case PanelEdge::Bottom:
    case PanelEdge::None:
        break;
    }
    return {workRight - size.width(), workBottom - size.height()};
}

QString NoticeLabelText(const QString& message, bool isHtml) {
    if (!isHtml)
        return message;
    QString text;
    text.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message[i];
        const QChar next = i + 1 < message.size() ? message[i + 1] : QChar();
        if (c == u'<' && !(next.isLetter() || next == u'/' || next == u'!'))
            text += QStringLiteral("&lt;");
        else if (c == u'\n')
            text += QStringLiteral("<br>");
        else
            text += c;
    }
    return text;
}

} // namespace ui

namespace {

QPixmap InfoIcon(TInfoType type) {
    static constexpr QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation,
                                                       QStyle::SP_MessageBoxWarning,
                                                       QStyle::SP_MessageBoxCritical};
    return QApplication::style()->standardIcon(icons[type]).pixmap(16, 16);
}

// A screen reader speaks the balloon as an alert, by its message.
QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("TTrayInfoForm") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

TTrayInfoForm::TTrayInfoForm()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    ui::InstallAccessibleFactory(NoticeFactory);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Panel1->setBackgroundRole(QPalette::ToolTipBase);
    Panel1->setAutoFillBackground(true);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(4, 2, 16, 16);

    InfoLabel = new QLabel(Panel1);
    InfoLabel->move(28, 2);
    InfoLabel->setWordWrap(false);
    InfoLabel->setForegroundRole(QPalette::ToolTipText);

    Timer = new QTimer(this);
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &QWidget::hide);
}

void TTrayInfoForm::mouseReleaseEvent(QMouseEvent* event) {
    // A double click is one click and one double click, not two clicks.
    if (std::exchange(releaseEndsDoubleClick_, false))
        return;
    if (rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

void TTrayInfoForm::mouseDoubleClickEvent(QMouseEvent*) {
    releaseEndsDoubleClick_ = true;
    if (onDblClick)
        onDblClick();
}

void TTrayInfoForm::showEvent(QShowEvent*) {
    // Qt announces no tooltip window by itself.
    for (const QAccessible::Event kind : {QAccessible::ObjectShow, QAccessible::Alert}) {
        QAccessibleEvent shown(this, kind);
        QAccessible::updateAccessibility(&shown);
    }
    if (onShow)
        onShow();
}

void TTrayInfoForm::hideEvent(QHideEvent*) {
    if (onHide)
        onHide();
}

TElTrayInfo::TElTrayInfo(QObject* owner) : QObject(owner) {}

TElTrayInfo::~TElTrayInfo() {
    if (form_) {
        // Hiding now would call back into a balloon that is half destroyed.
        form_->onHide = nullptr;
        form_->hide();
    }
}

template <typename Value> void TElTrayInfo::ChangeShown(Value& current, const Value& value) {
    if (value == current)
        return;
    current = value;
    if (Visible())
        Show();
}

void TElTrayInfo::SetMessage(const QString& message) {
    ChangeShown(message_, message);
}

void TElTrayInfo::SetInfoType(TInfoType type) {
    ChangeShown(infoType_, type);
}

void TElTrayInfo::SetIsHTML(bool isHtml) {
    isHtml_ = isHtml;
    if (form_)
        form_->InfoLabel->setTextFormat(isHtml_ ? Qt::RichText : Qt::PlainText);
}

bool TElTrayInfo::Visible() const {
    return form_ && form_->isVisible();
}

void TElTrayInfo::Fire(const TNotifyEvent& event) {
    if (event)
        event(this);
}

void TElTrayInfo::CreateForm() {
    form_ = std::make_unique<TTrayInfoForm>();
    form_->onClick = [this] { Fire(OnClick); };
    form_->onDblClick = [this] { Fire(OnDblClick); };
    form_->onShow = [this] { Fire(OnShow); };
    form_->onHide = [this] { Fire(OnHide); };
}

void TElTrayInfo::Show() {
    if (!form_)
        CreateForm();
    else if (form_->isVisible())
        form_->hide();

    TTrayInfoForm& form = *form_;
    form.InfoLabel->setTextFormat(isHtml_ ? Qt::RichText : Qt::PlainText);
    form.InfoLabel->setText(ui::NoticeLabelText(message_, isHtml_));
    form.InfoLabel->adjustSize();
    form.setAccessibleName(message_);
    form.Timer->stop();
    form.Timer->setInterval(static_cast<int>(std::min<unsigned>(ShowTime, INT_MAX)));
    form.Image1->setPixmap(InfoIcon(infoType_));

    // A frameless window has no frame to add.
    const QSize label = form.InfoLabel->size();
    const QSize size(38 + label.width(), std::max(20, label.height() + 4));
    form.resize(size);
    form.Panel1->setGeometry(0, 0, size.width(), size.height());

    // On the screen of the program's tray icon, beside it where it is known.
    const std::optional<QRect> icon = TElTrayIcon::ShownPlace();
    const QScreen* screen = icon ? QGuiApplication::screenAt(icon->center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        form.move(ui::PlaceNotice(screen->geometry(), screen->availableGeometry(), size, icon));

    // Always freshly mapped (hidden above when it was up), so it comes out on
    // top of the stack without a raise.
    form.show();
    if (ShowTime > 0)
        form.Timer->start();
}

void TElTrayInfo::Hide() {
    if (form_)
        form_->hide();
}

namespace ui {

void SetUpNotice(TElTrayInfo& balloon, bool isHtml) {
    balloon.ShowTime = 3000; // ms
    balloon.SetInfoType(titInformation);
    balloon.SetIsHTML(isHtml);
}

void ShowNotice(TElTrayInfo& balloon, const QString& text) {
    balloon.SetMessage(text);
    balloon.Show();
}

} // namespace ui
