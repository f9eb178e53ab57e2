/*
 * Derives the keypad's geometry from one number, the button height. CalcSize picks the height
 * whose five rows best fit the client area and scales width, gap, top-button width and font from
 * it with MulDiv. CalcSettledSize repeats that on the snapped size until it stops changing.
 * CreateLayout turns the metrics into one rectangle per button kind, which GetButtonKindAt
 * searches for hits. The remaining functions are fixed tables of caption colors and of the buttons
 * or clipboard actions that keys and characters stand for.
 */
#include "calculator/engine/CalcLayout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace calculator {
namespace {

// Rows 1 to 4, columns 0 to 5 of the keypad; row 0 holds Back, CE and C.
constexpr TdxCalcButtonKind kGrid[4][6] = {
    {cbMC, cbNum7, cbNum8, cbNum9, cbDiv, cbSqrt},
    {cbMR, cbNum4, cbNum5, cbNum6, cbMul, cbPercent},
    {cbMS, cbNum1, cbNum2, cbNum3, cbSub, cbRev},
    {cbMP, cbNum0, cbSign, cbDecimal, cbAdd, cbEqual},
};

constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kNavy{0, 0, 128};

// The gap scales 4:22 with the height, rounded: 22 gives 4, 33 gives 6.
int ButtonHeightGap(int height) {
    return MulDiv(height, 4, 22);
}

// Height of five rows of buttons with their six gaps.
int RowsHeight(int height) {
    const int gap = ButtonHeightGap(height);
    // At the minimum height 22 this is 4 + 5 * 26 = 134.
    return gap + 5 * (height + gap);
}

} // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    // The product is taken in 64 bits, so two large ints cannot overflow before the division.
    const long long product = static_cast<long long>(a) * b;
    const long long divisor = c;
    // Adding half the divisor before dividing rounds halves away from zero: 7 * 1 / 2 gives 4, and
    // -7 * 1 / 2 gives -4.
    const long long magnitude =
        (std::llabs(product) + std::llabs(divisor) / 2) / std::llabs(divisor);
    if (magnitude > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>((product < 0) != (divisor < 0) ? -magnitude : magnitude);
}

CalcMetrics CalcSize(int clientWidth, int clientHeight) {
    // The width is brought to the height's scale by 137/207 and the smaller side wins: 204 x 134
    // gives min(135, 134) = 134.
    const int target = std::min(MulDiv(clientWidth, 137, 207), clientHeight);
    int best = 22;
    long long distance = target;
    // Heights climb from 22 while each brings the rows strictly closer to the target. The first
    // one that does not ends the search, so a tie keeps the smaller height and a small target
    // keeps 22.
    for (int height = 22;; ++height) {
        const long long next = std::llabs(static_cast<long long>(RowsHeight(height)) - target);
        if (next >= distance)
            break;
        best = height;
        distance = next;
    }
    CalcMetrics metrics;
    metrics.buttonHeight = best;
    metrics.buttonWidth = MulDiv(best, 28, 22);
    metrics.gap = ButtonHeightGap(best);
    metrics.topButtonWidth = MulDiv(metrics.buttonWidth, 17, 10);
    metrics.fontSize = MulDiv(best, 8, 22);
    // At height 22 this gives 6 * 28 + 8 * 4 + 4 = 204 by 5 * 22 + 6 * 4 = 134.
    metrics.clientWidth = 6 * metrics.buttonWidth + 8 * metrics.gap + 4;
    metrics.clientHeight = 5 * metrics.buttonHeight + 6 * metrics.gap;
    return metrics;
}

CalcMetrics CalcSettledSize(int clientWidth, int clientHeight) {
    CalcMetrics metrics = CalcSize(clientWidth, clientHeight);
    // Each further snap shrinks the area, so the chain is short; the bound
    // only guards against a loop.
    for (int step = 0; step < 1000; ++step) {
        const CalcMetrics next = CalcSize(metrics.clientWidth, metrics.clientHeight);
        // Settled once the snapped size maps to itself.
        if (next.clientWidth == metrics.clientWidth && next.clientHeight == metrics.clientHeight)
            break;
        metrics = next;
    }
    return metrics;
}

ButtonRects CreateLayout(const CalcMetrics& m) {
    const int h = m.buttonHeight;
    const int w = m.buttonWidth;
    const int g = m.gap;
    // Row 0 holds the top buttons; each row starts g below the previous one.
    const auto rowTop = [&](int row) { return g + row * (h + g); };
    // The memory column stands 2 * g + 4 pixels apart from the rest.
    const auto columnLeft = [&](int column) {
        return column == 0 ? g : 4 + column * w + (column + 2) * g;
    };

    // Any kind not placed below keeps an all-zero rectangle, which contains no point.
    ButtonRects rects{};
    for (int row = 1; row <= 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const int left = columnLeft(column);
            const int top = rowTop(row);
            // kGrid rows are offset by one because layout row 0 holds the top buttons.
            rects[kGrid[row - 1][column]] = {left, top, left + w, top + h};
        }
    }
    // The right edge of column 5, at height 22 4 + 168 + 28 = 200; the top buttons line up against
    // it, with C outermost.
    const int right = 4 + 6 * w + 7 * g;
    const int wb = m.topButtonWidth;
    const int top = rowTop(0);
    rects[cbClear] = {right - wb, top, right, top + h};
    rects[cbCancel] = {right - 2 * wb - g, top, right - wb - g, top + h};
    rects[cbBack] = {right - 3 * wb - 2 * g, top, right - 2 * wb - 2 * g, top + h};
    return rects;
}

TdxCalcButtonKind GetButtonKindAt(const ButtonRects& rects, int x, int y) {
    // Kinds are scanned in index order, so if rectangles overlapped the lower kind would win.
    for (int kind = 0; kind < kCalcButtonCount; ++kind) {
        if (rects[kind].Contains(x, y))
            return static_cast<TdxCalcButtonKind>(kind);
    }
    return cbNone;
}

Rgb ButtonCaptionColor(TdxCalcButtonKind kind) {
    switch (kind) {
    case cbBack:
    case cbCancel:
    case cbClear:
        return kMaroon;
    case cbSqrt:
    case cbPercent:
    case cbRev:
        return kNavy;
    case cbSign:
    case cbDecimal:
        return kBlue;
    default:
        // Digits share the blue of sign and decimal; the memory keys, the four operations and =
        // fall through to red.
        return kind >= cbNum0 && kind <= cbNum9 ? kBlue : kRed;
    }
}

KeyLookup GetButtonKindKey(CalcKey key, KeyShift shift) {
    // Insert needs exactly one modifier, while the letter keys look only at Ctrl.
    const bool onlyShift = shift.shift && !shift.ctrl && !shift.alt;
    const bool onlyCtrl = shift.ctrl && !shift.shift && !shift.alt;
    switch (key) {
    case CalcKey::Enter:
        return {cbEqual};
    case CalcKey::Escape:
        return {cbClear};
    case CalcKey::Delete:
        return {cbCancel};
    case CalcKey::F9:
        return {cbSign};
    case CalcKey::C:
        // Ctrl+C does not clear; GetButtonKindChar maps its control character to Copy.
        return {shift.ctrl ? cbNone : cbClear};
    case CalcKey::R:
        // Plain R is the reciprocal, Ctrl+R memory recall.
        return {shift.ctrl ? cbMR : cbRev};
    case CalcKey::L:
        return {shift.ctrl ? cbMC : cbNone};
    case CalcKey::M:
        return {shift.ctrl ? cbMS : cbNone};
    case CalcKey::P:
        return {shift.ctrl ? cbMP : cbNone};
    case CalcKey::Insert:
        if (onlyShift)
            return {cbNone, ClipboardAction::Paste};
        if (onlyCtrl)
            return {cbNone, ClipboardAction::Copy};
        return {};
    case CalcKey::Other:
        break;
    }
    return {};
}

KeyLookup GetButtonKindChar(char32_t character, char decimalSeparator) {
    if (character >= U'0' && character <= U'9')
        return {static_cast<TdxCalcButtonKind>(cbNum0 + static_cast<int>(character - U'0'))};
    // Either mark is the decimal key, whichever the regional settings name:
    // a point typed under a comma separator enters the fraction, never a
    // number ten times too large.
    if (character == U'.' || character == U',' ||
        character == static_cast<unsigned char>(decimalSeparator))
        return {cbDecimal};
    switch (character) {
    case U'/':
        return {cbDiv};
    case U'*':
        return {cbMul};
    case U'-':
        return {cbSub};
    case U'+':
        return {cbAdd};
    case U'%':
        return {cbPercent};
    case U'=':
        return {cbEqual};
    case U'@':
        return {cbSqrt};
    case kCharBackspace:
        return {cbBack};
    case kCharCtrlV:
        return {cbNone, ClipboardAction::Paste};
    case kCharCtrlC:
        return {cbNone, ClipboardAction::Copy};
    default:
        return {};
    }
}

} // namespace calculator
