#include "calculator/engine/CalcLayout.h"

#include <gtest/gtest.h>

namespace calculator {
namespace {

struct SizeCase {
    int width;
    int height;
    int buttonHeight;
    int buttonWidth;
    int gap;
    int topButtonWidth;
    int fontSize;
    int clientWidth;
    int clientHeight;
};

TEST(CalcSize, DerivesMetricsAndSnapsTheClientArea) {
    const SizeCase cases[] = {
        // The main window's keypad: 206 x 136 less a one-pixel border.
        {204, 134, 22, 28, 4, 48, 8, 204, 134},
        // The default 207 x 137 less a border snaps to the same layout.
        {205, 135, 22, 28, 4, 48, 8, 204, 134},
        // Larger areas grow the buttons in steps; the width limits a wide area.
        {300, 200, 33, 42, 6, 71, 12, 304, 201},
        {600, 200, 33, 42, 6, 71, 12, 304, 201},
        {300, 400, 33, 42, 6, 71, 12, 304, 201},
        {408, 268, 44, 56, 8, 95, 16, 404, 268},
        // Below the minimum the buttons keep the 22-pixel height.
        {100, 60, 22, 28, 4, 48, 8, 204, 134},
        {0, 0, 22, 28, 4, 48, 8, 204, 134},
        {-50, -50, 22, 28, 4, 48, 8, 204, 134},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const CalcMetrics m = CalcSize(c.width, c.height);
        EXPECT_EQ(m.buttonHeight, c.buttonHeight);
        EXPECT_EQ(m.buttonWidth, c.buttonWidth);
        EXPECT_EQ(m.gap, c.gap);
        EXPECT_EQ(m.topButtonWidth, c.topButtonWidth);
        EXPECT_EQ(m.fontSize, c.fontSize);
        EXPECT_EQ(m.clientWidth, c.clientWidth);
        EXPECT_EQ(m.clientHeight, c.clientHeight);
    }
}

TEST(CalcSize, SettledSizeIsAFixedPoint) {
    // 704 x 469 is where 300 x 1000 snaps to, but its own layout is smaller.
    EXPECT_EQ(CalcSize(704, 469).clientWidth, 698);
    for (int width = 0; width < 4000; width += 37) {
        const CalcMetrics settled = CalcSettledSize(width, width);
        const CalcMetrics again = CalcSize(settled.clientWidth, settled.clientHeight);
        EXPECT_EQ(again.clientWidth, settled.clientWidth) << width;
        EXPECT_EQ(again.clientHeight, settled.clientHeight) << width;
        EXPECT_EQ(again.buttonHeight, settled.buttonHeight) << width;
    }
    EXPECT_EQ(CalcSettledSize(204, 134).clientWidth, 204);
    EXPECT_EQ(CalcSettledSize(204, 134).clientHeight, 134);
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(28, 17, 10), 48); // 47.6
    EXPECT_EQ(MulDiv(11, 4, 22), 2);   // 2.0
    EXPECT_EQ(MulDiv(1, 5, 2), 3);     // 2.5
    EXPECT_EQ(MulDiv(-1, 5, 2), -3);
    EXPECT_EQ(MulDiv(1, 5, -2), -3);
    EXPECT_EQ(MulDiv(2'000'000'000, 3, 2), -1); // beyond the int range
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
}

TEST(CreateLayout, PlacesTheButtonsOfTheMainWindowKeypad) {
    const ButtonRects rects = CreateLayout(CalcSize(204, 134));
    const struct {
        TdxCalcButtonKind kind;
        CalcRect rect;
    } cases[] = {
        {cbBack, {48, 4, 96, 26}},     {cbCancel, {100, 4, 148, 26}},
        {cbClear, {152, 4, 200, 26}},  {cbMC, {4, 30, 32, 52}},
        {cbNum7, {44, 30, 72, 52}},    {cbSqrt, {172, 30, 200, 52}},
        {cbMR, {4, 56, 32, 78}},       {cbPercent, {172, 56, 200, 78}},
        {cbMS, {4, 82, 32, 104}},      {cbSub, {140, 82, 168, 104}},
        {cbMP, {4, 108, 32, 130}},     {cbNum0, {44, 108, 72, 130}},
        {cbSign, {76, 108, 104, 130}}, {cbDecimal, {108, 108, 136, 130}},
        {cbAdd, {140, 108, 168, 130}}, {cbEqual, {172, 108, 200, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(rects[c.kind].left, c.rect.left);
        EXPECT_EQ(rects[c.kind].top, c.rect.top);
        EXPECT_EQ(rects[c.kind].right, c.rect.right);
        EXPECT_EQ(rects[c.kind].bottom, c.rect.bottom);
    }
}

TEST(GetButtonKindAt, FindsButtonsAndNothingInGapsOrOutside) {
    const ButtonRects rects = CreateLayout(CalcSize(204, 134));
    const struct {
        int x;
        int y;
        TdxCalcButtonKind kind;
    } cases[] = {
        {72, 15, cbBack},      {124, 15, cbCancel}, {176, 15, cbClear}, {18, 41, cbMC},
        {58, 41, cbNum7},      {90, 67, cbNum5},    {154, 93, cbSub},   {186, 119, cbEqual},
        {122, 119, cbDecimal}, {4, 30, cbMC}, // the top-left corner belongs to the button
        {32, 41, cbNone},                     // its right edge does not
        {38, 41, cbNone},                     // the wide gap beside the memory column
        {58, 28, cbNone},                     // between rows
        {20, 15, cbNone},                     // left of Back in the top row
        {2, 2, cbNone},        {203, 133, cbNone},  {-1, 41, cbNone},   {500, 500, cbNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetButtonKindAt(rects, c.x, c.y), c.kind) << c.x << ", " << c.y;
}

TEST(ButtonCaptionColor, FollowsTheButtonGroups) {
    const Rgb maroon{128, 0, 0}, red{255, 0, 0}, blue{0, 0, 255}, navy{0, 0, 128};
    const struct {
        TdxCalcButtonKind kind;
        Rgb colour;
    } cases[] = {
        {cbBack, maroon}, {cbCancel, maroon}, {cbClear, maroon}, {cbMC, red},       {cbMP, red},
        {cbNum0, blue},   {cbNum9, blue},     {cbSign, blue},    {cbDecimal, blue}, {cbDiv, red},
        {cbAdd, red},     {cbSqrt, navy},     {cbPercent, navy}, {cbRev, navy},     {cbEqual, red},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonCaptionColor(c.kind), c.colour) << static_cast<int>(c.kind);
}

TEST(GetButtonKindKey, KeyTable) {
    const KeyShift none{}, shift{true, false, false}, ctrl{false, true, false},
        ctrlShift{true, true, false}, alt{false, false, true};
    const KeyLookup copy{cbNone, ClipboardAction::Copy}, paste{cbNone, ClipboardAction::Paste},
        nothing{};
    const struct {
        CalcKey key;
        KeyShift shift;
        KeyLookup result;
    } cases[] = {
        {CalcKey::Enter, none, {cbEqual}},  {CalcKey::Enter, ctrlShift, {cbEqual}},
        {CalcKey::Escape, none, {cbClear}}, {CalcKey::Delete, shift, {cbCancel}},
        {CalcKey::C, none, {cbClear}},      {CalcKey::C, shift, {cbClear}},
        {CalcKey::C, ctrl, nothing}, // Ctrl+C copies through its character
        {CalcKey::R, none, {cbRev}},        {CalcKey::R, ctrl, {cbMR}},
        {CalcKey::L, ctrl, {cbMC}},         {CalcKey::L, none, nothing},
        {CalcKey::M, ctrl, {cbMS}},         {CalcKey::M, none, nothing},
        {CalcKey::P, ctrl, {cbMP}},         {CalcKey::P, none, nothing},
        {CalcKey::F9, alt, {cbSign}},       {CalcKey::Insert, shift, paste},
        {CalcKey::Insert, ctrl, copy},      {CalcKey::Insert, ctrlShift, nothing},
        {CalcKey::Insert, none, nothing},   {CalcKey::Other, ctrl, nothing},
    };
    for (const auto& c : cases) {
        const KeyLookup got = GetButtonKindKey(c.key, c.shift);
        EXPECT_EQ(got, c.result) << static_cast<int>(c.key) << " shift " << c.shift.shift
                                 << " ctrl " << c.shift.ctrl << " alt " << c.shift.alt;
    }
}

TEST(GetButtonKindChar, CharacterTableTakesEitherDecimalMark) {
    const struct {
        char32_t character;
        char separator;
        KeyLookup result;
    } cases[] = {
        {U'0', ',', {cbNum0}},
        {U'7', ',', {cbNum7}},
        {U'/', ',', {cbDiv}},
        {U'*', ',', {cbMul}},
        {U'-', ',', {cbSub}},
        {U'+', ',', {cbAdd}},
        {U'%', ',', {cbPercent}},
        {U'=', ',', {cbEqual}},
        {U'@', ',', {cbSqrt}},
        {8, ',', {cbBack}},
        {U',', ',', {cbDecimal}},
        {U'.', '.', {cbDecimal}},
        // Either mark is the decimal key under either separator: a point
        // typed under a comma separator enters the fraction.
        {U'.', ',', {cbDecimal}},
        {U',', '.', {cbDecimal}},
        {22, ',', {cbNone, ClipboardAction::Paste}},
        {3, ',', {cbNone, ClipboardAction::Copy}},
        {U'c', ',', {}},
        {U'a', ',', {}},
        {13, ',', {}},
        {U'\u0431', ',', {}},
        {0, ',', {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetButtonKindChar(c.character, c.separator), c.result)
            << static_cast<unsigned>(c.character) << " with " << c.separator;
}

} // namespace
} // namespace calculator
