#include "calculator/widgets/PopupCalculator.h"

#include "ui/Handler.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

TdxPopupCalculator::TdxPopupCalculator(QLineEdit* field, const TdxPopupSettings& settings)
    : TCustomdxCalculator(field), field_(field), settings_(settings) {
    // A pop-up takes the keyboard while its field's window keeps looking
    // active; clicks on it never move the focus.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::NoFocus);
    SetShowFocusRect(false);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive && isVisible())
                    HidePopup();
            });
    ApplySettings();
}

void TdxPopupCalculator::ApplySettings() {
    Engine().SetBeepOnError(settings_.beepOnError);
    SetButtonStyle(settings_.buttonStyle);
    SetShowButtonFrame(settings_.showButtonFrame);
    Engine().SetPrecision(settings_.precision);
}

void TdxPopupCalculator::SetPopupBorder(TdxPopupBorder border) {
    // pbDefault is resolved by the field before it gets here.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     border == pbFlat ? colours.color(QPalette::Dark)
                                      : QGuiApplication::palette().color(QPalette::WindowText));
    setPalette(colours);
    setFrameStyle(border == pbFrame3D ? QFrame::Panel | QFrame::Raised
                                      : QFrame::Box | QFrame::Plain);
    setLineWidth(border == pbFrame3D ? 2 : 1);
}

void TdxPopupCalculator::HidePopup() {
    if (isVisible())
        hide();
}

void TdxPopupCalculator::hideEvent(QHideEvent* event) {
    TCustomdxCalculator::hideEvent(event);
    ReleaseInput();
    Q_EMIT closedUp();
}

void TdxPopupCalculator::GetEditValue(std::string& value) const {
    // The field reads a point and a comma alike, and holds whichever its
    // window wrote; the keypad reads only the regional separator.
    value = field_->text().toStdString();
    for (char& c : value)
        if (c == '.' || c == ',')
            c = Engine().DecimalSeparator();
}

void TdxPopupCalculator::SetEditValue(const std::string& value) {
    if (field_->isReadOnly())
        return;
    try {
        field_->setText(QString::fromStdString(value));
        field_->setModified(true);
    } catch (...) {
        // The error box must not appear under an open keypad.
        HidePopup();
        throw;
    }
}

void TdxPopupCalculator::keyPressEvent(QKeyEvent* event) {
    ui::RunHandler([&] {
        const int key = event->key();
        const bool alt = event->modifiers().testFlag(Qt::AltModifier);
        if ((alt && (key == Qt::Key_Up || key == Qt::Key_Down)) || key == Qt::Key_F4 ||
            key == Qt::Key_Escape) {
            HidePopup();
            return;
        }
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool closeAfter =
            enter || (settings_.quickClose && event->text() == QStringLiteral("="));
        const common::Outcome outcome = HandleCalcKey(event);
        // A fault leaves the keypad open under the error box.
        if (closeAfter && !outcome.IsFault())
            HidePopup();
        ui::Report(outcome);
    });
}

void TdxPopupCalculator::mousePressEvent(QMouseEvent* event) {
    ui::RunHandler([&] {
        if (rect().contains(event->position().toPoint())) {
            TCustomdxCalculator::mousePressEvent(event);
            return;
        }
        // A press outside closes the keypad.
        Q_EMIT pressedOutside(event->globalPosition().toPoint());
        HidePopup();
    });
}
