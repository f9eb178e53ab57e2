/*
 * Checks the keypad's layout and input helpers. CalcSize derives button metrics and a snapped
 * client size from a requested area, and CreateLayout places each button for those metrics.
 * GetButtonKindAt hit-tests a point against the placed rectangles. ButtonCaptionColor,
 * GetButtonKindKey and GetButtonKindChar map buttons to colours, and keys or characters to buttons
 * or clipboard actions. The placement and hit rows all use CalcSize(204, 134), so their numbers
 * follow from 22-pixel-high, 28-pixel-wide buttons with 4-pixel gaps. Rows are named through
 * testing_rows::kByName.
 */
#include "calculator/engine/CalcLayout.h"

#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace calculator {
namespace {

// One row: the requested width and height, then the metrics and snapped client size expected from
// them.
struct SizeCase {
    const char* name;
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

// 600 x 200 and 300 x 400 give the same metrics as 300 x 200, so neither the extra width nor the
// extra height adds anything. Doubling the main keypad doubles the height, width, gap and font,
// but gives a top width of 95 and a client width of 404 rather than 96 and 408.
const SizeCase kSizeCases[] = {
    // The main window's keypad: 206 x 136 less a one-pixel border.
    {"MainWindowKeypad", 204, 134, 22, 28, 4, 48, 8, 204, 134},
    // The default 207 x 137 less a border snaps to the same layout.
    {"DefaultSnapsToMainWindowKeypad", 205, 135, 22, 28, 4, 48, 8, 204, 134},
    // Larger areas grow the buttons in steps; the width limits a wide area.
    {"Larger", 300, 200, 33, 42, 6, 71, 12, 304, 201},
    {"Wide", 600, 200, 33, 42, 6, 71, 12, 304, 201},
    {"Tall", 300, 400, 33, 42, 6, 71, 12, 304, 201},
    {"TwiceTheMainWindowKeypad", 408, 268, 44, 56, 8, 95, 16, 404, 268},
    // Below the minimum the buttons keep the 22-pixel height.
    {"BelowTheMinimum", 100, 60, 22, 28, 4, 48, 8, 204, 134},
    {"Empty", 0, 0, 22, 28, 4, 48, 8, 204, 134},
    {"Negative", -50, -50, 22, 28, 4, 48, 8, 204, 134},
};

class CalcSizeRow : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CalcSizeRow, DerivesMetricsAndSnapsTheClientArea) {
    const SizeCase& c = GetParam();
    // Attaches the requested size to any failure in this row.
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

INSTANTIATE_TEST_SUITE_P(CalcSize, CalcSizeRow, ::testing::ValuesIn(kSizeCases),
                         testing_rows::kByName);

TEST(CalcSize, SettledSizeIsAFixedPoint) {
    // 704 x 469 is where 300 x 1000 snaps to, but its own layout is smaller.
    EXPECT_EQ(CalcSize(704, 469).clientWidth, 698);
    // Square requests every 37 pixels up to 4000: each settled size must map to itself under
    // CalcSize, with the same button height.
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
    // 28 * 17 / 10 is 47.6 and rounds to 48. Negative halves round away from zero too, so -2.5
    // gives -3 whichever operand is negative. A result beyond int and a zero divisor both give -1.
    EXPECT_EQ(MulDiv(28, 17, 10), 48); // 47.6
    EXPECT_EQ(MulDiv(11, 4, 22), 2);   // 2.0
    EXPECT_EQ(MulDiv(1, 5, 2), 3);     // 2.5
    EXPECT_EQ(MulDiv(-1, 5, 2), -3);
    EXPECT_EQ(MulDiv(1, 5, -2), -3);
    EXPECT_EQ(MulDiv(2'000'000'000, 3, 2), -1); // beyond the int range
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
}

// One row: a button kind and the rectangle it is expected to occupy.
struct PlaceCase {
    const char* name;
    TdxCalcButtonKind kind;
    CalcRect rect;
};

// Rows start at y 4, 30, 56, 82 and 108, each 22 high plus a 4-pixel gap. Digit columns start at x
// 44 and step 32, leaving 12 pixels after the memory column at 4..32. Back, CE and C are 48 wide
// at 48, 100 and 152, so C ends at 200 like the last column.
const PlaceCase kMainWindowPlaces[] = {
    {"Back", cbBack, {48, 4, 96, 26}},     {"Cancel", cbCancel, {100, 4, 148, 26}},
    {"Clear", cbClear, {152, 4, 200, 26}}, {"MC", cbMC, {4, 30, 32, 52}},
    {"Seven", cbNum7, {44, 30, 72, 52}},   {"Sqrt", cbSqrt, {172, 30, 200, 52}},
    {"MR", cbMR, {4, 56, 32, 78}},         {"Percent", cbPercent, {172, 56, 200, 78}},
    {"MS", cbMS, {4, 82, 32, 104}},        {"Sub", cbSub, {140, 82, 168, 104}},
    {"MP", cbMP, {4, 108, 32, 130}},       {"Zero", cbNum0, {44, 108, 72, 130}},
    {"Sign", cbSign, {76, 108, 104, 130}}, {"Decimal", cbDecimal, {108, 108, 136, 130}},
    {"Add", cbAdd, {140, 108, 168, 130}},  {"Equal", cbEqual, {172, 108, 200, 130}},
};

class MainWindowKeypadPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MainWindowKeypadPlace, CreateLayoutPlacesTheButton) {
    // The rectangles are indexed by button kind.
    const ButtonRects rects = CreateLayout(CalcSize(204, 134));
    const PlaceCase& c = GetParam();
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(rects[c.kind].left, c.rect.left);
    EXPECT_EQ(rects[c.kind].top, c.rect.top);
    EXPECT_EQ(rects[c.kind].right, c.rect.right);
    EXPECT_EQ(rects[c.kind].bottom, c.rect.bottom);
}

INSTANTIATE_TEST_SUITE_P(CreateLayout, MainWindowKeypadPlace,
                         ::testing::ValuesIn(kMainWindowPlaces), testing_rows::kByName);

struct PointCase {
    const char* name;
    int x;
    int y;
    TdxCalcButtonKind kind;
};

// A rectangle holds its top-left corner: 4,30 belongs to MC, but x 32, its right edge, does not.
// Gaps, the top row left of x 48, the 4-pixel border and any point outside give cbNone.
const PointCase kPointCases[] = {
    {"Back", 72, 15, cbBack},
    {"Cancel", 124, 15, cbCancel},
    {"Clear", 176, 15, cbClear},
    {"MC", 18, 41, cbMC},
    {"Seven", 58, 41, cbNum7},
    {"Five", 90, 67, cbNum5},
    {"Sub", 154, 93, cbSub},
    {"Equal", 186, 119, cbEqual},
    {"Decimal", 122, 119, cbDecimal},
    {"TopLeftCornerBelongsToTheButton", 4, 30, cbMC},
    {"RightEdgeDoesNot", 32, 41, cbNone},
    {"WideGapBesideTheMemoryColumn", 38, 41, cbNone},
    {"BetweenRows", 58, 28, cbNone},
    {"LeftOfBackInTheTopRow", 20, 15, cbNone},
    {"Border", 2, 2, cbNone},
    {"BottomRightCorner", 203, 133, cbNone},
    {"LeftOutside", -1, 41, cbNone},
    {"FarOutside", 500, 500, cbNone},
};

class ButtonAtPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(ButtonAtPoint, FindsButtonsAndNothingInGapsOrOutside) {
    const ButtonRects rects = CreateLayout(CalcSize(204, 134));
    const PointCase& c = GetParam();
    EXPECT_EQ(GetButtonKindAt(rects, c.x, c.y), c.kind) << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(GetButtonKindAt, ButtonAtPoint, ::testing::ValuesIn(kPointCases),
                         testing_rows::kByName);

// Caption colours as red, green and blue components.
constexpr Rgb kMaroon{128, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kNavy{0, 0, 128};

struct ColourCase {
    const char* name;
    TdxCalcButtonKind kind;
    Rgb colour;
};

// Maroon for Back, CE and C. Red for the memory keys, the binary operations and =. Blue for
// digits, sign and decimal. Navy for sqrt, % and cbRev.
const ColourCase kColourCases[] = {
    {"Back", cbBack, kMaroon},
    {"Cancel", cbCancel, kMaroon},
    {"Clear", cbClear, kMaroon},
    {"MC", cbMC, kRed},
    {"MP", cbMP, kRed},
    {"Zero", cbNum0, kBlue},
    {"Nine", cbNum9, kBlue},
    {"Sign", cbSign, kBlue},
    {"Decimal", cbDecimal, kBlue},
    {"Div", cbDiv, kRed},
    {"Add", cbAdd, kRed},
    {"Sqrt", cbSqrt, kNavy},
    {"Percent", cbPercent, kNavy},
    {"Rev", cbRev, kNavy},
    {"Equal", cbEqual, kRed},
};

class CaptionColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CaptionColour, FollowsTheButtonGroups) {
    EXPECT_EQ(ButtonCaptionColor(GetParam().kind), GetParam().colour)
        << static_cast<int>(GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(ButtonCaptionColor, CaptionColour, ::testing::ValuesIn(kColourCases),
                         testing_rows::kByName);

// Flags in member order: shift, ctrl, alt.
constexpr KeyShift kNone{}, kShift{true, false, false}, kCtrl{false, true, false},
    kCtrlShift{true, true, false}, kAlt{false, false, true};
// A copy or paste lookup carries cbNone as its kind. kNothing, value-initialised, is what unmapped
// keys are expected to return.
constexpr KeyLookup kCopy{cbNone, ClipboardAction::Copy}, kPaste{cbNone, ClipboardAction::Paste},
    kNothing{};

// One row: a key, its modifiers and the lookup it must give.
struct KeyCase {
    const char* name;
    CalcKey key;
    KeyShift shift;
    KeyLookup result;
};

// Enter gives = whatever the modifiers, while Insert needs an exact set: Shift alone pastes, Ctrl
// alone copies, and both or neither do nothing. L, M and P act only with Ctrl. R gives cbRev alone
// and MR with Ctrl. Ctrl+C gives nothing here; copying comes through its character instead.
const KeyCase kKeyCases[] = {
    {"Enter", CalcKey::Enter, kNone, {cbEqual}},
    {"CtrlShiftEnter", CalcKey::Enter, kCtrlShift, {cbEqual}},
    {"Escape", CalcKey::Escape, kNone, {cbClear}},
    {"ShiftDelete", CalcKey::Delete, kShift, {cbCancel}},
    {"C", CalcKey::C, kNone, {cbClear}},
    {"ShiftC", CalcKey::C, kShift, {cbClear}},
    {"CtrlCCopiesThroughItsCharacter", CalcKey::C, kCtrl, kNothing},
    {"R", CalcKey::R, kNone, {cbRev}},
    {"CtrlR", CalcKey::R, kCtrl, {cbMR}},
    {"CtrlL", CalcKey::L, kCtrl, {cbMC}},
    {"L", CalcKey::L, kNone, kNothing},
    {"CtrlM", CalcKey::M, kCtrl, {cbMS}},
    {"M", CalcKey::M, kNone, kNothing},
    {"CtrlP", CalcKey::P, kCtrl, {cbMP}},
    {"P", CalcKey::P, kNone, kNothing},
    {"AltF9", CalcKey::F9, kAlt, {cbSign}},
    {"ShiftInsert", CalcKey::Insert, kShift, kPaste},
    {"CtrlInsert", CalcKey::Insert, kCtrl, kCopy},
    {"CtrlShiftInsert", CalcKey::Insert, kCtrlShift, kNothing},
    {"Insert", CalcKey::Insert, kNone, kNothing},
    {"CtrlOther", CalcKey::Other, kCtrl, kNothing},
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, GivesTheButtonOrClipboardAction) {
    const KeyCase& c = GetParam();
    const KeyLookup got = GetButtonKindKey(c.key, c.shift);
    // Prints the key as a number together with each flag.
    EXPECT_EQ(got, c.result) << static_cast<int>(c.key) << " shift " << c.shift.shift << " ctrl "
                             << c.shift.ctrl << " alt " << c.shift.alt;
}

INSTANTIATE_TEST_SUITE_P(GetButtonKindKey, KeyTable, ::testing::ValuesIn(kKeyCases),
                         testing_rows::kByName);

// One row: a typed character, the separator in use and the lookup it must give.
struct CharacterCase {
    const char* name;
    char32_t character;
    char separator;
    KeyLookup result;
};

// Character 8 is Backspace, and the control characters 22 and 3 give paste and copy. Carriage
// return, NUL and letters give nothing, so lowercase c does not clear, unlike the C key. '@' gives
// sqrt.
const CharacterCase kCharacterCases[] = {
    {"Zero", U'0', ',', {cbNum0}},
    {"Seven", U'7', ',', {cbNum7}},
    {"Slash", U'/', ',', {cbDiv}},
    {"Star", U'*', ',', {cbMul}},
    {"Minus", U'-', ',', {cbSub}},
    {"Plus", U'+', ',', {cbAdd}},
    {"Percent", U'%', ',', {cbPercent}},
    {"Equals", U'=', ',', {cbEqual}},
    {"At", U'@', ',', {cbSqrt}},
    {"Backspace", 8, ',', {cbBack}},
    {"CommaUnderComma", U',', ',', {cbDecimal}},
    {"PointUnderPoint", U'.', '.', {cbDecimal}},
    // Either mark is the decimal key under either separator: a point
    // typed under a comma separator enters the fraction.
    {"PointUnderComma", U'.', ',', {cbDecimal}},
    {"CommaUnderPoint", U',', '.', {cbDecimal}},
    {"CtrlV", 22, ',', {cbNone, ClipboardAction::Paste}},
    {"CtrlC", 3, ',', {cbNone, ClipboardAction::Copy}},
    {"LetterC", U'c', ',', {}},
    {"LetterA", U'a', ',', {}},
    {"CarriageReturn", 13, ',', {}},
    {"CyrillicLetter", U'\u0431', ',', {}},
    {"Nul", 0, ',', {}},
};

class CharacterTable : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterTable, TakesEitherDecimalMark) {
    const CharacterCase& c = GetParam();
    // The character is printed as an unsigned number so that control and non-ASCII values stay
    // readable.
    EXPECT_EQ(GetButtonKindChar(c.character, c.separator), c.result)
        << static_cast<unsigned>(c.character) << " with " << c.separator;
}

INSTANTIATE_TEST_SUITE_P(GetButtonKindChar, CharacterTable, ::testing::ValuesIn(kCharacterCases),
                         testing_rows::kByName);

} // namespace
} // namespace calculator
