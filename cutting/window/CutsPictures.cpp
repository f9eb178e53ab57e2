/*
 * Lays out, paints and names for screen readers the formula pictures and arrow link icons of the
 * cutting window. A formula is a list of lines of terms. Laid turns each term into zero-margin
 * rich-text pieces measured around the line's axis, where the fraction bars lie, and caches that
 * layout until SetFormula or a font change drops it. paintEvent then stacks the lines, centred as
 * a block, and draws each line's terms left to right. FormulaReading turns the same terms into
 * plain text for the picture's accessible name, and each widget's constructor installs its
 * accessibility factory.
 */
#include "cutting/window/CutsPictures.h"

#include "ui/AccessibleButtons.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace cutting {
namespace {

// Horizontal space between neighbouring terms on a line.
constexpr qreal kTermGap = 2;
// Vertical space between consecutive formula lines, added only between lines.
constexpr qreal kLineGap = 4;
// Room kept left of a root's fraction for the radical sign's stroke.
constexpr qreal kRadicalWidth = 9;

struct Piece {
    std::unique_ptr<QTextDocument> document;
    QSizeF size;
};

// With a zero margin the measured size is the text alone; idealWidth gives the width the text
// needs without a page width to wrap at.
Piece MakePiece(const QString& html, const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setHtml(html);
    const QSizeF size(document->idealWidth(), document->size().height());
    return {std::move(document), size};
}

// A term measured around the line's axis, where fraction bars lie.
struct LaidTerm {
    FormulaTerm::Kind kind;
    Piece upper;
    Piece lower;
    qreal width = 0;
    qreal above = 0;
    qreal below = 0;
};

// A plain text is centred on the axis. A fraction is 4 wider than its wider part and reaches 1
// beyond each part, leaving room for the bar. Example: a 30×14 numerator over a 20×14 denominator
// gives width 34, above 15 and below 15. As a root it becomes width 43 and above 17.
LaidTerm Lay(const FormulaTerm& term, const QFont& font) {
    LaidTerm laid{term.kind, MakePiece(term.upper, font), {}, 0, 0, 0};
    if (term.kind == FormulaTerm::Kind::Text) {
        laid.width = laid.upper.size.width();
        laid.above = laid.below = laid.upper.size.height() / 2;
        return laid;
    }
    laid.lower = MakePiece(term.lower, font);
    laid.width = std::max(laid.upper.size.width(), laid.lower.size.width()) + 4;
    laid.above = laid.upper.size.height() + 1;
    laid.below = laid.lower.size.height() + 1;
    if (term.kind == FormulaTerm::Kind::RootOfFraction) {
        laid.width += kRadicalWidth;
        laid.above += 2;
    }
    return laid;
}

void DrawPiece(QPainter& painter, const Piece& piece, QPointF topLeft) {
    painter.save();
    painter.translate(topLeft);
    piece.document->drawContents(&painter);
    painter.restore();
}

// For a root, the polyline makes a small tick at the axis, runs down to the bottom of the
// denominator and climbs to the top. It then runs over the whole width, and the fraction is
// shifted right by kRadicalWidth.
void DrawTerm(QPainter& painter, const LaidTerm& term, qreal x, qreal axis) {
    if (term.kind == FormulaTerm::Kind::Text) {
        DrawPiece(painter, term.upper, {x, axis - term.upper.size.height() / 2});
        return;
    }
    qreal left = x;
    qreal width = term.width;
    if (term.kind == FormulaTerm::Kind::RootOfFraction) {
        const qreal top = axis - term.above + 1;
        painter.drawPolyline(QPolygonF{{x, axis + 1},
                                       {x + 2, axis},
                                       {x + 5, axis + term.below},
                                       {x + kRadicalWidth - 1, top},
                                       {x + term.width, top}});
        left += kRadicalWidth;
        width -= kRadicalWidth;
    }
    // The bar stops 1 short of each edge. The numerator sits centred with its bottom 1 above the
    // axis, and the denominator with its top 1 below.
    painter.drawLine(QPointF(left + 1, axis), QPointF(left + width - 1, axis));
    DrawPiece(painter, term.upper,
              {left + (width - term.upper.size.width()) / 2, axis - 1 - term.upper.size.height()});
    DrawPiece(painter, term.lower, {left + (width - term.lower.size.width()) / 2, axis + 1});
}

// A link icon is a button to a screen reader: named in the window
// description, pressed as a click.
class AccessibleLinkIcon : public QAccessibleWidget {
public:
    // Exposed with the Button role, so its one action is press, which emits clicked just as a
    // mouse click does.
    explicit AccessibleLinkIcon(LinkIcon* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Q_EMIT static_cast<LinkIcon*>(widget())->clicked();
    }
};

// Returning null for any other class leaves the object to Qt's other factories.
QAccessibleInterface* LinkIconFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("cutting::LinkIcon") && object->isWidgetType())
        return new AccessibleLinkIcon(static_cast<LinkIcon*>(object));
    return nullptr;
}

// A formula picture is a graphic to a screen reader, named by its formula.
QAccessibleInterface* FormulaPictureFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("cutting::FormulaPicture") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// A term's rich text as read: subscripts run on, a superscript follows a caret.
QString PlainText(const QString& rich) {
    // Example: "h<sub>ex</sub><sup>−m<sub>c</sub></sup>" reads "hex^−mc"; a <sup> becomes a caret,
    // then every tag is stripped.
    QString text = rich;
    text.replace(QStringLiteral("<sup>"), QStringLiteral("^"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return text.remove(tag);
}

// A denominator of more than one factor is grouped, as its bar groups it.
QString Denominator(const QString& rich) {
    // Example: "D<sub>m</sub>·π" reads "(Dm·π)" and "1000" stays "1000".
    const QString text = PlainText(rich);
    return text.contains(u'·') ? u'(' + text + u')' : text;
}

QString TermReading(const FormulaTerm& term) {
    switch (term.kind) {
    case FormulaTerm::Kind::Text:
        return PlainText(term.upper);
    case FormulaTerm::Kind::Fraction:
        return PlainText(term.upper) + QStringLiteral(" / ") + Denominator(term.lower);
    case FormulaTerm::Kind::RootOfFraction:
        return QStringLiteral("√(") + PlainText(term.upper) + QStringLiteral(" / ") +
               Denominator(term.lower) + u')';
    }
    return {};
}

} // namespace

// Terms are joined with spaces and lines with newlines.
QString FormulaReading(const QList<FormulaLine>& lines) {
    QStringList read;
    for (const FormulaLine& line : lines) {
        QStringList terms;
        for (const FormulaTerm& term : line)
            terms << TermReading(term);
        // A factor sign that ends a term binds to the next one.
        static const QRegularExpression openProduct(QStringLiteral("(\\S)· "));
        // Example: the drilling force terms "Ff := 0.5·kc·" and "Dc / 2" first join as "0.5·kc· Dc
        // / 2", and this replace closes that gap to "0.5·kc·Dc / 2".
        read << terms.join(u' ').replace(openProduct, QStringLiteral("\\1·"));
    }
    return read.join(u'\n');
}

FormulaTerm FormulaText(const QString& text) {
    return {FormulaTerm::Kind::Text, text, {}};
}

FormulaTerm FormulaFraction(const QString& numerator, const QString& denominator) {
    return {FormulaTerm::Kind::Fraction, numerator, denominator};
}

FormulaTerm FormulaRoot(const QString& numerator, const QString& denominator) {
    return {FormulaTerm::Kind::RootOfFraction, numerator, denominator};
}

struct FormulaPicture::Layout {
    std::vector<std::vector<LaidTerm>> lines;
    std::vector<std::pair<qreal, qreal>> extents; // above and below the axis, per line
    qreal height = 0;
};

// The factory is installed here, so screen readers can name a picture once one is built.
FormulaPicture::FormulaPicture(QWidget* parent) : QWidget(parent) {
    ui::InstallAccessibleFactory(FormulaPictureFactory);
}

FormulaPicture::~FormulaPicture() = default;

// Dropping the layout makes the next paint measure the new terms.
void FormulaPicture::SetFormula(const QList<FormulaLine>& lines) {
    lines_ = lines;
    setAccessibleName(FormulaReading(lines));
    layout_.reset();
    update();
}

void FormulaPicture::changeEvent(QEvent* event) {
    // The pieces were laid out in the old font, so they must be measured again.
    if (event->type() == QEvent::FontChange)
        layout_.reset();
    QWidget::changeEvent(event);
}

// Each line's above and below are the largest over its terms, so every bar on the line shares one
// axis. Example: lines with extents (15,15) and (7,7) give height 30 + 14 + 4 = 48.
const FormulaPicture::Layout& FormulaPicture::Laid() {
    if (layout_)
        return *layout_;
    layout_ = std::make_unique<Layout>();
    for (const FormulaLine& line : lines_) {
        std::vector<LaidTerm> laid;
        qreal above = 0;
        qreal below = 0;
        for (const FormulaTerm& term : line) {
            laid.push_back(Lay(term, font()));
            above = std::max(above, laid.back().above);
            below = std::max(below, laid.back().below);
        }
        layout_->height += above + below + (layout_->lines.empty() ? 0 : kLineGap);
        layout_->lines.push_back(std::move(laid));
        layout_->extents.emplace_back(above, below);
    }
    return *layout_;
}

void FormulaPicture::paintEvent(QPaintEvent*) {
    const Layout& layout = Laid();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));

    // Centres the block vertically. Example: a widget 60 high with layout height 48 gives top 6
    // and a first axis at 21, then the next top is 21 + 15 + 4 = 40 and the second axis is 47.
    qreal top = (height() - layout.height) / 2;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const qreal axis = top + layout.extents[i].first;
        qreal x = 1;
        for (const LaidTerm& term : layout.lines[i]) {
            DrawTerm(painter, term, x, axis);
            x += term.width + kTermGap;
        }
        top = axis + layout.extents[i].second + kLineGap;
    }
}

LinkIcon::LinkIcon(QWidget* parent) : QWidget(parent) {
    ui::InstallAccessibleFactory(LinkIconFactory);
    setCursor(Qt::PointingHandCursor);
}

// The shaft is 4 high from x 1 to the middle, and the head is 12 high and ends at the right edge.
void LinkIcon::paintEvent(QPaintEvent*) {
    // An arrow pointing right, towards the parameter panel.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    const qreal w = width();
    const qreal mid = height() / 2.0;
    painter.drawPolygon(QPolygonF{{1, mid - 2},
                                  {w / 2, mid - 2},
                                  {w / 2, mid - 6},
                                  {w - 1, mid},
                                  {w / 2, mid + 6},
                                  {w / 2, mid + 2},
                                  {1, mid + 2}});
}

void LinkIcon::mouseReleaseEvent(QMouseEvent* event) {
    // Fires only when the left button is released over the icon, so pressing and dragging off it
    // does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace cutting
