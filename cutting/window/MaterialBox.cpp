/*
 * Keeps a long material name readable in a narrow combo box. The hint follows the current text,
 * the popup view is widened to the longest item each time it opens, and painting shortens the
 * shown label to fit its field with an ellipsis.
 */
#include "cutting/window/MaterialBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace cutting {

MaterialBox::MaterialBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void MaterialBox::showPopup() {
    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(index)));
    // The widest item is measured in the view's font, and this fixed allowance covers the scroll
    // bar and item margins.
    const int scrollBarAndMargins = 32;
    view()->setMinimumWidth(widest + scrollBarAndMargins);
    QComboBox::showPopup();
}

void MaterialBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect text =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is elided to the edit-field rectangle of the current style and drawn over the
    // frame painted just before.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, text.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace cutting
