/*
 * Binds the keypad's display text to the "text" property of another widget through Qt's dynamic
 * properties. Optional callbacks can see, or rewrite, each value that is read.
 */
#include "calculator/widgets/Calculator.h"

#include "calculator/engine/CalcNumberText.h"

#include <QVariant>

namespace {
constexpr const char* kTextProperty = "text";
}

TdxCalculator::TdxCalculator(QWidget* parent) : TCustomdxCalculator(parent) {}

void TdxCalculator::SetAssociate(QWidget* control) {
    associate_ = control;
    std::string text;
    GetEditValue(text);
    if (!calculator::ParseCalcNumber(text, Engine().DecimalSeparator()))
        SetEditValue("0");
}

void TdxCalculator::GetEditValue(std::string& value) const {
    // With no associate, or after it is destroyed, the keypad reads "0".
    value = associate_ ? associate_->property(kTextProperty).toString().toStdString()
                       : std::string("0");
    if (OnGetEditValue)
        OnGetEditValue(*this, value);
}

void TdxCalculator::SetEditValue(const std::string& value) {
    if (associate_)
        associate_->setProperty(kTextProperty, QString::fromStdString(value));
    if (OnSetEditValue)
        OnSetEditValue(*this, value);
}
