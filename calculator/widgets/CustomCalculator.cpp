/*
 * A keypad widget that owns a calculator engine, the button rectangles built from settled metrics,
 * and the down, held, tracked and hot button states. Keys go first by key code and then by typed
 * character through the engine's lookup tables. A held key shows down until it is released. A
 * mouse press tracks its button and clicks it only if the button is still down at release.
 * Painting copies each button from one shared off-screen image. Size, border and layout changes
 * all go through Relayout, which settles the metrics, rebuilds the rectangles, snaps the widget
 * size and resets the engine's operands.
 */
#include "calculator/widgets/CustomCalculator.h"

#include "calculator/widgets/AccessibleCalculator.h"
#include "platform/Platform.h"
#include "ui/Handler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

using namespace calculator;

namespace {

// One off-screen image shared by every keypad, grown as needed and kept for
// the life of the program: each button is drawn into it and copied to the
// screen in one step, so a press never shows a half-drawn button.
QImage& ButtonBuffer(const QSize& size, qreal ratio) {
    static QImage buffer;
    // The buffer is sized in device pixels: a 40x30 button at ratio 1.5 needs 60x45.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // It only grows, in each direction on its own. Regrowing drops the old pixels, which
    // DrawButtonFace never needs, since it fills the whole button before drawing.
    if (buffer.width() < pixels.width() || buffer.height() < pixels.height()) {
        buffer = QImage(pixels.expandedTo(buffer.size()), QImage::Format_ARGB32_Premultiplied);
    }
    // Set on every call, because keypads on screens with different ratios share the buffer.
    buffer.setDevicePixelRatio(ratio);
    return buffer;
}

// The letter keys act by their place on the keyboard, as marked in the Latin
// layout: under the Russian layout the same keys report Cyrillic letters.
int LatinKey(int key) {
    switch (key) {
    case 0x0421: // С
        return Qt::Key_C;
    case 0x041A: // К
        return Qt::Key_R;
    case 0x0414: // Д
        return Qt::Key_L;
    case 0x042C: // Ь
        return Qt::Key_M;
    case 0x0417: // З
        return Qt::Key_P;
    case 0x041C: // М
        return Qt::Key_V;
    default:
        return key;
    }
}

CalcKey ToCalcKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CalcKey::Enter;
    case Qt::Key_Escape:
        return CalcKey::Escape;
    case Qt::Key_Delete:
        return CalcKey::Delete;
    case Qt::Key_Insert:
        return CalcKey::Insert;
    case Qt::Key_F9:
        return CalcKey::F9;
    case Qt::Key_C:
        return CalcKey::C;
    case Qt::Key_R:
        return CalcKey::R;
    case Qt::Key_L:
        return CalcKey::L;
    case Qt::Key_M:
        return CalcKey::M;
    case Qt::Key_P:
        return CalcKey::P;
    default:
        return CalcKey::Other;
    }
}

KeyShift ShiftOf(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// The character a key types, as the keypad's character table expects it:
// Ctrl with a letter types its control character, Alt types nothing.
char32_t TypedCharacter(const QKeyEvent* event) {
    const KeyShift shift = ShiftOf(event);
    // Exactly one of Ctrl and Alt is held: Ctrl with a letter gives 1 to 26 (Ctrl+C is 3), and
    // anything else gives 0. With both or neither held, the event text is used.
    if (shift.alt != shift.ctrl) {
        const int key = LatinKey(event->key());
        return shift.ctrl && key >= Qt::Key_A && key <= Qt::Key_Z
                   ? static_cast<char32_t>(key - Qt::Key_A + 1)
                   : 0;
    }
    // Backspace gets the table's own character, not whatever the event text holds.
    if (event->key() == Qt::Key_Backspace)
        return kCharBackspace;
    const QList<uint> text = event->text().toUcs4();
    // Only the first code point counts; a key with no text types 0.
    return text.isEmpty() ? 0 : static_cast<char32_t>(text.front());
}

QColor ToColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

TCustomdxCalculator::TCustomdxCalculator(QWidget* parent) : QFrame(parent) {
    calculator::InstallAccessibility();
    // Every pixel is painted by the keypad itself: no separate erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Button);
    // The starting size until the first layout snaps it.
    resize(207, 137);
    // Must come before CreateLayout, which takes the engine's decimal separator for the captions.
    ReadRegionalSettings();
    // The buttons exist from the start, at the metrics before any size change.
    CreateLayout();
}

void TCustomdxCalculator::ReadRegionalSettings() {
    if (platform::Platform* system = platform::Installed()) {
        // With no installed platform, the engine keeps the separator and currency symbol it
        // already has.
        engine_.SetDecimalSeparator(system->DecimalSeparator());
        engine_.SetCurrencySymbol(system->CurrencySymbol());
    }
}

void TCustomdxCalculator::SetAutoFontSize(bool on) {
    // This setter and the three after it only repaint; none of them changes the layout.
    autoFontSize_ = on;
    update();
}

void TCustomdxCalculator::SetButtonStyle(TdxButtonStyle style) {
    buttonStyle_ = style;
    update();
}

void TCustomdxCalculator::SetShowButtonFrame(bool on) {
    showButtonFrame_ = on;
    update();
}

void TCustomdxCalculator::SetShowFocusRect(bool on) {
    showFocusRect_ = on;
    update();
}

void TCustomdxCalculator::SetBorderStyle(TdxBorderStyle style) {
    borderStyle_ = style;
    // The keypad has no three-dimensional look of its own: a single border is one pixel.
    setFrameStyle(style == bsSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    // The frame width changes the contents rectangle, so the buttons are laid out again.
    Relayout();
}

void TCustomdxCalculator::Relayout() {
    CalcSize(contentsRect().width(), contentsRect().height());
}

void TCustomdxCalculator::CalcSize(int clientWidth, int clientHeight) {
    // The metrics settle on a client size that may differ from the one asked for, and the widget
    // is then resized to it plus its frame. Example: 200x130 with a one-pixel box frame becomes
    // 202x132.
    metrics_ = CalcSettledSize(clientWidth, clientHeight);
    CreateLayout();
    const QSize border = size() - contentsRect().size();
    const QSize snapped = QSize(metrics_.clientWidth, metrics_.clientHeight) + border;
    // The comparison skips the resize, and the resizeEvent and Relayout it would bring, when the
    // size already fits.
    if (snapped != size())
        resize(snapped);
    update();
}

void TCustomdxCalculator::CreateLayout() {
    rects_ = calculator::CreateLayout(metrics_);
    // Captions keep this separator until the next layout, even if the engine's separator changes
    // in between.
    captionSeparator_ = engine_.DecimalSeparator();
    // Every layout shows all buttons up, resets the engine's operands and has the engine update
    // the memory buttons.
    down_.fill(false);
    engine_.ResetOperands();
    engine_.UpdateMemoryButtons();
}

TdxCalcButtonKind TCustomdxCalculator::GetButtonKindAt(int x, int y) const {
    const QPoint origin = contentsRect().topLeft();
    // Hit testing works in contents coordinates, so the frame offset is removed first.
    return calculator::GetButtonKindAt(rects_, x - origin.x(), y - origin.y());
}

QRect TCustomdxCalculator::ButtonRect(TdxCalcButtonKind kind) const {
    // cbNone, or any value past the keys, gives an empty rectangle; update and paintEvent skip it.
    if (kind >= kCalcButtonCount)
        return {};
    const CalcRect& r = rects_[kind];
    return QRect(r.left, r.top, r.Width(), r.Height()).translated(contentsRect().topLeft());
}

QString TCustomdxCalculator::ButtonCaption(TdxCalcButtonKind kind) const {
    return QString::fromStdString(calculator::ButtonCaption(kind, captionSeparator_));
}

bool TCustomdxCalculator::IsButtonDown(TdxCalcButtonKind kind) const {
    return kind < kCalcButtonCount && down_[kind];
}

void TCustomdxCalculator::GetEditValue(std::string& value) const {
    // The plain keypad has no text of its own: it reads an empty value and drops writes.
    // TdxCalculator supplies a real text.
    value.clear();
}

void TCustomdxCalculator::SetEditValue(const std::string&) {}

void TCustomdxCalculator::InvalidateButton(TdxCalcButtonKind kind) {
    if (kind < kCalcButtonCount)
        update(ButtonRect(kind));
}

void TCustomdxCalculator::SetButtonDown(TdxCalcButtonKind kind, bool down) {
    // An unchanged state causes no repaint.
    if (kind >= kCalcButtonCount || down_[kind] == down)
        return;
    down_[kind] = down;
    // At once, before the engine works, so the press shows without delay.
    repaint(ButtonRect(kind));
}

// ---- keyboard ----

common::Outcome TCustomdxCalculator::DoButtonDown(TdxCalcButtonKind kind) {
    // Auto-repeat sends the held key again; it is ignored here, and for Back the repeat goes
    // through the character pass in HandleCalcKey.
    if (kind == cbNone || kind == heldButton_)
        return common::Outcome::Done();
    // A new key first lifts the one held before, so the keyboard shows at most one button down.
    DoButtonUp(heldButton_);
    heldButton_ = kind;
    SetButtonDown(kind, true);
    // Back acts per typed character (auto-repeat included), see HandleCalcKey.
    if (kind == cbBack)
        return common::Outcome::Done();
    return engine_.ButtonClick(kind);
}

void TCustomdxCalculator::DoButtonUp(TdxCalcButtonKind kind) {
    if (kind == cbNone || kind != heldButton_)
        return;
    heldButton_ = cbNone;
    SetButtonDown(kind, false);
}

// Clipboard keys act at once and press no button.
common::Outcome TCustomdxCalculator::ActOn(const KeyLookup& lookup) {
    switch (lookup.clipboard) {
    case ClipboardAction::Copy:
        engine_.CopyToClipboard();
        break;
    case ClipboardAction::Paste:
        engine_.PasteFromClipboard();
        break;
    case ClipboardAction::None:
        return DoButtonDown(lookup.button);
    }
    return common::Outcome::Done();
}

common::Outcome TCustomdxCalculator::HandleCalcKey(QKeyEvent* event) {
    // A key is tried twice, by its code and then by the character it types. When both passes find
    // the same button, the second finds it already held and does nothing.
    common::Outcome byKey =
        ActOn(GetButtonKindKey(ToCalcKey(LatinKey(event->key())), ShiftOf(event)));
    const char32_t character = TypedCharacter(event);
    // A fault on the first pass stops the second; a key that types no character ends here.
    if (byKey.IsFault() || !character)
        return byKey;
    common::Outcome byCharacter = ActOn(GetButtonKindChar(character, engine_.DecimalSeparator()));
    // Back is clicked once per typed character, repeats included, because DoButtonDown leaves it
    // to this point.
    if (byCharacter.IsFault() || heldButton_ != cbBack)
        return byCharacter;
    return engine_.ButtonClick(cbBack);
}

// Enter and Escape go to the window's dialog keys first (its default or
// cancel button); the keypad acts on them only when the window leaves them.
bool TCustomdxCalculator::OfferToWindow(const QKeyEvent* event) {
    QWidget* top = window();
    // A keypad that is its own window has no other window to offer the key to.
    if (top == this)
        return false;
    // The window gets a copy, so the original event's accepted flag is left as it was.
    QKeyEvent offered(event->type(), event->key(), event->modifiers(), event->text(),
                      event->isAutoRepeat());
    // A window that does not take the key ignores it; a filter that takes it
    // leaves it accepted.
    offered.setAccepted(true);
    QApplication::sendEvent(top, &offered);
    return offered.isAccepted();
}

void TCustomdxCalculator::keyPressEvent(QKeyEvent* event) {
    ui::RunHandler([&] {
        const int key = event->key();
        const bool dialogKey =
            key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        if (dialogKey && OfferToWindow(event))
            return;
        ui::Report(HandleCalcKey(event));
    });
}

void TCustomdxCalculator::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat comes as release and press pairs; only the real release counts.
    if (!event->isAutoRepeat())
        DoButtonUp(heldButton_);
}

void TCustomdxCalculator::ReleaseInput() {
    // Lifts everything the keypad holds: the held key, a mouse track and the hot highlight.
    DoButtonUp(heldButton_);
    if (tracking_)
        StopTracking();
    trackedButton_ = cbNone;
    InvalidateButton(hotButton_);
    hotButton_ = cbNone;
}

void TCustomdxCalculator::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // Only Equal draws the focus rectangle, so only that button is repainted.
    InvalidateButton(cbEqual);
}

void TCustomdxCalculator::focusOutEvent(QFocusEvent* event) {
    // The key's release goes to another window now.
    DoButtonUp(heldButton_);
    QFrame::focusOutEvent(event);
    InvalidateButton(cbEqual);
}

// ---- mouse ----

void TCustomdxCalculator::TrackButton(int x, int y) {
    // The button is down only while the pointer is over the button the press began on. The point
    // (-1, -1) is on no button, which is how StopTracking lifts it.
    const bool down = trackedButton_ != cbNone && GetButtonKindAt(x, y) == trackedButton_;
    SetButtonDown(trackedButton_, down);
}

void TCustomdxCalculator::StopTracking() {
    TrackButton(-1, -1);
    tracking_ = false;
}

void TCustomdxCalculator::mousePressEvent(QMouseEvent* event) {
    // The focus comes with the press through the focus policy; a quick second
    // click arrives here as a press too.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const TdxCalcButtonKind kind = GetButtonKindAt(at.x(), at.y());
    if (kind == cbNone)
        return;
    // Qt sends the moves and the release to the widget that got the press, so tracking goes on
    // outside the keypad too.
    tracking_ = true;
    trackedButton_ = kind;
    TrackButton(at.x(), at.y());
}

void TCustomdxCalculator::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (tracking_) {
        TrackButton(at.x(), at.y());
        return;
    }
    // Only a left press captures the mouse; other buttons leave the hot button live.
    if (buttonStyle_ != bsExtraFlat || !isEnabled() || event->buttons().testFlag(Qt::LeftButton))
        return;
    // The hot button is followed only for the extra-flat style, the one style that paints a hot
    // button differently.
    const TdxCalcButtonKind hot = GetButtonKindAt(at.x(), at.y());
    if (hot == hotButton_)
        return;
    // The old and the new hot button both repaint; InvalidateButton ignores cbNone.
    InvalidateButton(hotButton_);
    hotButton_ = hot;
    InvalidateButton(hotButton_);
}

void TCustomdxCalculator::mouseReleaseEvent(QMouseEvent* event) {
    ui::RunHandler([&] {
        if (!tracking_)
            return;
        const TdxCalcButtonKind kind = trackedButton_;
        // Read before StopTracking lifts the button: a release off the button, or of another mouse
        // button, clicks nothing.
        const bool wasDown = IsButtonDown(kind);
        StopTracking();
        trackedButton_ = cbNone;
        if (event->button() == Qt::LeftButton && wasDown)
            ui::Report(engine_.ButtonClick(kind));
    });
}

void TCustomdxCalculator::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    InvalidateButton(hotButton_);
    hotButton_ = cbNone;
}

void TCustomdxCalculator::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    switch (event->type()) {
    case QEvent::LocaleChange:
        // The engine's separator changes here, while the captions follow at the next layout.
        ReadRegionalSettings();
        break;
    case QEvent::EnabledChange:
    case QEvent::FontChange:
        update();
        break;
    default:
        break;
    }
}

void TCustomdxCalculator::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Relayout();
}

// ---- painting ----

void TCustomdxCalculator::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawFrame(&painter);
    // Starts as the whole dirty part of the contents. Each painted button is cut out, so the face
    // colour fills only the gaps; with WA_OpaquePaintEvent nothing else paints them.
    QRegion background = event->region() & contentsRect();
    for (int index = 0; index < kCalcButtonCount; ++index) {
        const auto kind = static_cast<TdxCalcButtonKind>(index);
        const QRect rect = ButtonRect(kind);
        if (rect.isEmpty() || !event->region().intersects(rect))
            continue;
        PaintButton(painter, kind);
        background -= rect;
    }
    const QColor face = palette().color(QPalette::Button);
    for (const QRect& rect : background)
        painter.fillRect(rect, face);
}

void TCustomdxCalculator::PaintButton(QPainter& screen, TdxCalcButtonKind kind) {
    const QRect rect = ButtonRect(kind);
    const qreal ratio = devicePixelRatio();
    QImage& buffer = ButtonBuffer(rect.size(), ratio);
    {
        // This painter must end, at the closing brace, before the buffer is drawn to the screen.
        QPainter painter(&buffer);
        DrawButtonFace(painter, QRect(QPoint(0, 0), rect.size()), kind);
    }
    // Only this button's device pixels are copied, from the top left of a buffer that may be
    // larger.
    const QSize pixels = (QSizeF(rect.size()) * ratio).toSize();
    screen.drawImage(rect.topLeft(), buffer, QRect(QPoint(0, 0), pixels));
}

void TCustomdxCalculator::DrawButtonFace(QPainter& painter, const QRect& rect,
                                         TdxCalcButtonKind kind) {
    const QPalette& colours = palette();
    const QColor shadow = colours.color(QPalette::Active, QPalette::Dark);
    const QColor highlight = colours.color(QPalette::Active, QPalette::Light);
    const bool grayed = engine_.IsButtonGrayed(kind);
    // A grayed button is never drawn down.
    const bool down = down_[kind] && !grayed;

    painter.fillRect(rect, colours.color(QPalette::Button));
    switch (buttonStyle_) {
    case bsStandard:
        qDrawWinButton(&painter, rect, colours, down);
        break;
    // Extra-flat buttons get an edge only when down or hot, and then the same thin one as flat
    // buttons.
    case bsExtraFlat:
        if (!down && kind != hotButton_)
            break;
        [[fallthrough]];
    case bsFlat:
        qDrawShadePanel(&painter, rect, colours, down, 1);
        break;
    }

    QFont captionFont = font();
    if (autoFontSize_) {
        captionFont.setPointSize(metrics_.fontSize);
        // With automatic size, the point size comes from the metrics, and captions are bold from
        // 10 points up.
        captionFont.setBold(metrics_.fontSize >= 10);
    }
    painter.setFont(captionFont);
    QRect captionRect = rect.adjusted(2, 2, -2, -2);
    // A down caption's rectangle loses 2 pixels at the top and left, which moves its centred text
    // 1 pixel right and down.
    if (down)
        captionRect.adjust(2, 2, 0, 0);
    const QString caption = ButtonCaption(kind);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // A disabled keypad draws an embossed caption: a light copy offset by one pixel under a dark
    // one. When enabled, a greyed button uses the shadow colour and any other the colour
    // ButtonCaptionColor gives its kind.
    if (!isEnabled()) {
        painter.setPen(highlight);
        painter.drawText(captionRect.translated(1, 1), flags, caption);
        painter.setPen(shadow);
    } else {
        painter.setPen(grayed ? shadow : ToColor(ButtonCaptionColor(kind)));
    }
    painter.drawText(captionRect, flags, caption);

    if (showButtonFrame_) {
        QRect frame = rect.adjusted(3, 3, -3, -3);
        if (down)
            frame.translate(1, 1);
        // Rounded ends: a frame 24 pixels high gets a radius of (24 - 4) / 2 = 10.
        const qreal radius = (frame.height() - 4) / 2.0;
        painter.setPen(shadow);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the antialiased one-pixel line on pixel centres.
        painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    // Keyboard focus is shown on the Equal button only, and only when the option is on.
    if (kind == cbEqual && showFocusRect_ && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect.adjusted(3, 3, -3, -3);
        option.backgroundColor = colours.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
