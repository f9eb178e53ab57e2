#pragma once

#include "calculator/engine/CalcTypes.h"

#include <array>
#include <cstdint>

// Geometry, captions and key tables of the calculator keypad. Plain C++: the
// widgets draw and route input from these, and the tables are tested alone.
namespace calculator {

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result
// leaves the int range.
int MulDiv(int a, int b, int c);

struct CalcRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Right and bottom edges are outside the rectangle.
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Button height H, width W, gap g, width Wb of the three top buttons, caption
// font size F in points and the client size they fill. The defaults are the
// metrics before the first size change.
struct CalcMetrics {
    int buttonHeight = 22;
    int buttonWidth = 28;
    int gap = 4;
    int topButtonWidth = 47;
    int fontSize = 8;
    int clientWidth = 204;
    int clientHeight = 134;
};

// The metrics for a client area of w x h: the largest button height whose
// five rows fit the area best (never below 22), the rest derived from it, and
// the client size the keypad snaps to.
CalcMetrics CalcSize(int clientWidth, int clientHeight);

// Snapping to the layout is a size change of its own, and a large area can
// snap to one whose layout is smaller again: the metrics that the chain of
// snaps ends with, found without a resize for each step.
CalcMetrics CalcSettledSize(int clientWidth, int clientHeight);

using ButtonRects = std::array<CalcRect, kCalcButtonCount>;

// Rectangles of the 27 buttons, indexed by kind.
ButtonRects CreateLayout(const CalcMetrics& metrics);

// The first kind whose rectangle holds the point, or cbNone.
TdxCalcButtonKind GetButtonKindAt(const ButtonRects& rects, int x, int y);

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

Rgb ButtonCaptionColor(TdxCalcButtonKind kind);

// Keys the keypad looks up by key (not by typed character).
enum class CalcKey { Other, Enter, Escape, Delete, Insert, F9, C, R, L, M, P };

struct KeyShift {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class ClipboardAction { None, Copy, Paste };

// What a key or a typed character does: press a button, or copy / paste.
struct KeyLookup {
    TdxCalcButtonKind button = cbNone;
    ClipboardAction clipboard = ClipboardAction::None;
    bool operator==(const KeyLookup&) const = default;
};

KeyLookup GetButtonKindKey(CalcKey key, KeyShift shift);

inline constexpr char32_t kCharBackspace = 8;
inline constexpr char32_t kCharCtrlC = 3;
inline constexpr char32_t kCharCtrlV = 22;

// Typed characters; a point, a comma and the current separator all enter the fraction.
KeyLookup GetButtonKindChar(char32_t character, char decimalSeparator);

} // namespace calculator
