// Both windows as a desktop other than the default light one shows them: a
// dark palette and a general font of its own set after start-up, as desktop
// plugins (qt6ct, KDE's) do, and fractional scale factors.
#include "app/Unit1.h"
#include "calculator/widgets/CalcDisplay.h"
#include "calculator/widgets/Calculator.h"
#include "cutting/window/Cuts.h"
#include "platform/FakePlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Both windows, shown, with a result in the silver r= field.
struct Windows {
    Windows() {
        main.show();
        cuts.show();
        main.findChild<QPushButton*>(QStringLiteral("btCalcSf"))->click();
        // No focus and no selection, whichever window was shown last.
        for (QWidget* window : Both()) {
            if (QWidget* focus = window->focusWidget())
                focus->clearFocus();
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                edit->deselect();
        }
        QApplication::processEvents();
    }
    std::vector<QWidget*> Both() { return {&main, &cuts}; }

    platform::ScopedFakePlatform platform;
    TfrmCalc main;
    TFormCuts cuts;
};

// The number of pixels in which two renderings differ (all when their sizes do).
qsizetype DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qsizetype(a.width()) * a.height();
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// Rendered inactive, so no blinking text cursor or focus frame is in it.
QImage RenderAt(QWidget& window, qreal scale) {
    QApplication::setActiveWindow(nullptr);
    QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta); // whatever no control paints shows
    window.render(&image);
    return image;
}

// What a dark desktop and its own font do to the application after start-up;
// whatever the program answers, the next test starts from its own look.
class DarkDesktopWithItsFont {
public:
    DarkDesktopWithItsFont() : palette_(QApplication::palette()), font_(QApplication::font()) {
        // qt6ct's "darker" scheme.
        const QColor white(255, 255, 255);
        QPalette dark(white, QColor(66, 66, 69), QColor(80, 80, 80), QColor(30, 30, 30),
                      QColor(50, 50, 50), white, white, QColor(61, 61, 61), QColor(34, 32, 32));
        dark.setColor(QPalette::ToolTipBase, QColor(63, 63, 54));
        dark.setColor(QPalette::ToolTipText, white);
        QApplication::setPalette(dark);
        QFont serif(QStringLiteral("DejaVu Serif"), 14);
        serif.setBold(true);
        serif.setItalic(true);
        QApplication::setFont(serif);
        QApplication::processEvents();
    }
    ~DarkDesktopWithItsFont() {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }

private:
    QPalette palette_;
    QFont font_;
};

double Luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text in `area` of a rendering at scale 1: its background
// is the area's commonest colour, its ink the colour farthest from it.
double TextContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    if (counts.empty())
        return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, Contrast(colour, background));
    return best;
}

struct TextArea {
    QString name;
    QRect area; // in window coordinates
};

QRect InWindow(const QWidget* control, const QRect& rect) {
    return rect.translated(control->mapTo(control->window(), QPoint(0, 0)));
}

// Every control of the window that shows a text, and where the text is.
std::vector<TextArea> TextAreas(QWidget& window) {
    std::vector<TextArea> areas;
    const auto add = [&](const QWidget* control, const QRect& rect, const QString& what = {}) {
        areas.push_back({control->objectName() + what, InWindow(control, rect)});
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const QRect inner = control->rect().adjusted(3, 3, -3, -3);
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            add(label, label->contentsRect());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control);
                   edit && !edit->text().isEmpty()) {
            add(edit, inner);
        } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
            add(combo, inner.adjusted(0, 0, -16, 0));
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            add(radio,
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
        } else if (auto* button = qobject_cast<QPushButton*>(control);
                   button && !button->text().isEmpty()) {
            add(button, inner);
        } else if (auto* group = qobject_cast<QGroupBox*>(control);
                   group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            add(group, group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, group));
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabRect(i).adjusted(3, 3, -3, -1),
                    QStringLiteral(" tab %1").arg(i));
        } else if (auto* display = qobject_cast<TdxCalcDisplay*>(control)) {
            add(display, inner);
        } else if (auto* keypad = qobject_cast<TdxCalculator*>(control)) {
            for (int kind = calculator::cbBack; kind <= calculator::cbEqual; ++kind)
                add(keypad, keypad->ButtonRect(static_cast<calculator::TdxCalcButtonKind>(kind)),
                    QStringLiteral(" button %1").arg(kind));
        }
    }
    return areas;
}

// A test run may keep the renderings of one environment to compare them with
// those of another (a real desktop theme, see tests/CMakeLists.txt).
void RecordOrCompare(const QString& name, const QImage& image) {
    const QString record = qEnvironmentVariable("OSTRELLE_LOOK_RECORD");
    if (!record.isEmpty()) {
        QDir().mkpath(record);
        ASSERT_TRUE(image.save(record + u'/' + name + QStringLiteral(".png")))
            << record.toStdString();
    }
    const QString compare = qEnvironmentVariable("OSTRELLE_LOOK_COMPARE");
    if (!compare.isEmpty()) {
        const QImage recorded(compare + u'/' + name + QStringLiteral(".png"));
        ASSERT_FALSE(recorded.isNull()) << "no recording of " << name.toStdString();
        EXPECT_EQ(DifferingPixels(image, recorded.convertToFormat(image.format())), 0)
            << name.toStdString() << " differs from the other environment's";
    }
}

TEST(DesktopLook, WindowsKeepTheirPixelsUnderADarkPaletteAndAForeignFont) {
    Windows before;
    std::vector<QImage> light;
    for (QWidget* window : before.Both()) {
        light.push_back(RenderAt(*window, 1));
        RecordOrCompare(QString::fromLatin1(window->metaObject()->className()), light.back());
    }

    DarkDesktopWithItsFont desktop;
    Windows after; // built while the desktop's settings are in force
    for (Windows* windows : {&before, &after}) {
        std::vector<QWidget*> both = windows->Both();
        for (std::size_t i = 0; i < both.size(); ++i) {
            const QImage shown = RenderAt(*both[i], 1);
            EXPECT_EQ(DifferingPixels(shown, light[i]), 0) << both[i]->metaObject()->className();
            for (const TextArea& text : TextAreas(*both[i]))
                EXPECT_GE(TextContrast(shown, text.area), 3.0)
                    << both[i]->metaObject()->className() << ' ' << text.name.toStdString();
        }
    }
}

enum class Side { Left, Top, Right, Bottom };

// Whether the line of logical pixels along `side` of `rect` that the scale-1
// rendering shows is there, whole, in the rendering at `scale`: sampled over
// the middle of the side, some device row (or column) within the line's band
// matches it.
bool LineKept(const QImage& one, const QImage& scaled, qreal scale, const QRect& rect, Side side) {
    const bool vertical = side == Side::Left || side == Side::Right;
    std::vector<QPoint> samples;
    for (int tenth = 3; tenth <= 7; ++tenth) {
        if (vertical)
            samples.emplace_back(side == Side::Left ? rect.left() : rect.right(),
                                 rect.top() + rect.height() * tenth / 10);
        else
            samples.emplace_back(rect.left() + rect.width() * tenth / 10,
                                 side == Side::Top ? rect.top() : rect.bottom());
    }
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 &&
               std::abs(qBlue(a) - qBlue(b)) <= 24;
    };
    const int band = static_cast<int>(std::ceil(scale)) + 1;
    for (int depth = -1; depth < band; ++depth) {
        const bool whole = std::all_of(samples.begin(), samples.end(), [&](QPoint p) {
            const auto edge = [&](int at, bool low) {
                return low ? static_cast<int>(std::floor(at * scale)) + depth
                           : static_cast<int>(std::ceil((at + 1) * scale)) - 1 - depth;
            };
            const QPoint device = vertical ? QPoint(edge(p.x(), side == Side::Left),
                                                    static_cast<int>((p.y() + 0.5) * scale))
                                           : QPoint(static_cast<int>((p.x() + 0.5) * scale),
                                                    edge(p.y(), side == Side::Top));
            return scaled.rect().contains(device) && near(scaled.pixel(device), one.pixel(p));
        });
        if (whole)
            return true;
    }
    return false;
}

// The sides of a control that carry a frame line: a separator line has two.
std::vector<Side> FramedSides(QWidget* control) {
    std::vector<Side> all = {Side::Left, Side::Top, Side::Right, Side::Bottom};
    if (auto* frame = qobject_cast<QFrame*>(control)) {
        if (frame->frameShape() == QFrame::HLine)
            return {Side::Top, Side::Bottom};
        if (frame->frameShape() == QFrame::VLine)
            return {Side::Left, Side::Right};
        if (frame->frameShape() != QFrame::NoFrame)
            return all;
    }
    if (qobject_cast<QComboBox*>(control) || qobject_cast<QGroupBox*>(control) ||
        control->inherits("TTabControl") || control->inherits("QTabWidget"))
        return all;
    if (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parent()))
        return all;
    return {};
}

// Whether the rendering at scale 1 shows a line along `side` of `rect`: over
// the middle of the side, every pixel differs from the one three pixels
// inside the control (past a frame of two lines; the other line of a
// separator), and from what the window shows there without the control.
bool LineDrawn(const QImage& shown, const QImage& without, const QRect& rect, Side side) {
    const bool vertical = side == Side::Left || side == Side::Right;
    const int length = vertical ? rect.height() : rect.width();
    const int depth = std::min(3, (vertical ? rect.width() : rect.height()) - 1);
    const QPoint inward = side == Side::Left    ? QPoint(depth, 0)
                          : side == Side::Right ? QPoint(-depth, 0)
                          : side == Side::Top   ? QPoint(0, depth)
                                                : QPoint(0, -depth);
    for (int at = length * 3 / 10; at <= length * 7 / 10; ++at) {
        const QPoint p =
            vertical ? QPoint(side == Side::Left ? rect.left() : rect.right(), rect.top() + at)
                     : QPoint(rect.left() + at, side == Side::Top ? rect.top() : rect.bottom());
        if (shown.pixel(p) == without.pixel(p) || shown.pixel(p) == shown.pixel(p + inward))
            return false;
    }
    return true;
}

// What the window shows where the control is when the control is not there.
QImage RenderWithout(QWidget& window, QWidget& control) {
    control.hide();
    QImage image = RenderAt(window, 1);
    control.show();
    return image;
}

TEST(DesktopLook, EveryFrameLineIsDrawnAtEveryScaleFactor) {
    Windows windows;
    for (QWidget* window : windows.Both()) {
        const QImage one = RenderAt(*window, 1);
        // At scale 1 the control draws its frame: along one of its framed sides
        // at least, a line shows that the window without it does not.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const std::vector<Side> sides = FramedSides(control);
            if (!control->isVisibleTo(window) || sides.empty())
                continue;
            const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
            const QImage without = RenderWithout(*window, *control);
            EXPECT_TRUE(std::any_of(sides.begin(), sides.end(),
                                    [&](Side side) { return LineDrawn(one, without, rect, side); }))
                << "scale 1 " << control->metaObject()->className() << ' '
                << control->objectName().toStdString();
        }
        for (const qreal scale : {1.25, 1.5, 1.75, 2.0}) {
            const QImage scaled = RenderAt(*window, scale);
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(window))
                    continue;
                const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
                for (const Side side : FramedSides(control))
                    EXPECT_TRUE(LineKept(one, scaled, scale, rect, side))
                        << "scale " << scale << ' ' << control->metaObject()->className() << ' '
                        << control->objectName().toStdString() << " side "
                        << static_cast<int>(side);
            }
        }
    }
}

} // namespace
