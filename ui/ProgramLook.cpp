#include "ui/ProgramLook.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace ui {
namespace {

// The generic name the font configuration gives its own plain sans serif.
constexpr QLatin1StringView kSystemSansSerif("Sans Serif");

// The first of the wanted families that is installed, by name, from the font
// database, which opens no font for it. The generic name, where the search
// comes to it, stands for a family only Qt's own matching finds, by opening
// the font.
QString InstalledFamily(const QFont& wanted) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted.families()) {
        if (family == kSystemSansSerif)
            break;
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontInfo(wanted).family();
}

// One family, the one that exists: a font naming absent families first would
// walk the list again at every size and weight made from it.
QFont ResolvedFont(const QFont& wanted) {
    QFont font(InstalledFamily(wanted));
    font.setPixelSize(wanted.pixelSize());
    font.setBold(wanted.bold());
    return font;
}

bool WholeScale(qreal factor) {
    return std::abs(factor - std::round(factor)) < 1e-9;
}

} // namespace

const QFont& ProgramFont() {
    static const QFont font = [] {
        QFont wanted;
        wanted.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                            QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("Nimbus Sans"), QString(kSystemSansSerif)});
        wanted.setPixelSize(11);
        return ResolvedFont(wanted);
    }();
    return font;
}

const QFont& CaptionBarFont() {
    static const QFont font = [] {
        QFont wanted;
#ifdef Q_OS_WIN
        // Windows has no family named "Sans Serif": its own sans serif is
        // Arial (Liberation Sans where Wine runs it without Microsoft's fonts).
        wanted.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
#else
        wanted.setFamily(QString(kSystemSansSerif));
#endif
        wanted.setPixelSize(11);
        wanted.setBold(true);
        return ResolvedFont(wanted);
    }();
    return font;
}

const QPalette& ProgramPalette() {
    static const QPalette palette = [] {
        QPalette light = ProgramStyle().standardPalette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                light.setBrush(colorGroup, colorRole, light.brush(colorGroup, colorRole));
            }
        }
        return light;
    }();
    return palette;
}

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameTabWidget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    PaintWholePixels(*painter, option->rect, [&](QPainter& whole) {
        QProxyStyle::drawPrimitive(element, option, &whole, widget);
    });
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != CE_ShapedFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    PaintWholePixels(*painter, option->rect, [&](QPainter& whole) {
        QProxyStyle::drawControl(element, option, &whole, widget);
    });
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (control != CC_ComboBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    PaintWholePixels(*painter, option->rect, [&](QPainter& whole) {
        QProxyStyle::drawComplexControl(control, option, &whole, widget);
    });
}

void PaintWholePixels(QPainter& painter, const QRect& area,
                      const std::function<void(QPainter&)>& paint) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() <= QTransform::TxScale && WholeScale(toDevice.m11()) &&
        WholeScale(toDevice.m22()) && WholeScale(toDevice.dx()) && WholeScale(toDevice.dy())) {
        paint(painter);
        return;
    }
    if (area.isEmpty())
        return;
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter atScaleOne(&picture);
        atScaleOne.translate(-area.topLeft());
        paint(atScaleOne);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, picture);
    painter.restore();
}

} // namespace ui
