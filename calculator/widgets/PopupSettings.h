#pragma once

#include "calculator/widgets/CustomCalculator.h"

#include <cstdint>

// The drop-down keypad's border; pbDefault follows the field's own border.
enum TdxPopupBorder { pbDefault, pbSingle, pbFrame3D, pbFlat };

// Where the drop-down keypad stands below its field.
enum TdxPopupAlignment { paLeft, paRight, paCenter };

// How a calculator field's drop-down keypad looks and behaves. The field
// holds the one copy; its keypad reads it.
struct TdxPopupSettings {
    bool beepOnError = true;
    TdxButtonStyle buttonStyle = bsStandard;
    std::uint8_t precision = 13;
    bool quickClose = false;
    bool showButtonFrame = false;
    TdxPopupAlignment popupAlignment = paLeft;
    TdxPopupBorder popupBorder = pbDefault;
};
