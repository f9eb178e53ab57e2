/*
 * Drives the calculator engine with key strings, clipboard text and direct calls, then checks what
 * it shows, its state, registers, events and beeps. Key strings name buttons by their captions.
 * Press turns each word into button kinds and clicks them in order. Most tables are written with a
 * comma and rewritten for a point before use, so each row runs under both separators. A scoped
 * fake platform records beeps and clipboard writes and supplies the clipboard text, and a
 * CalcTexts view owns the engine and collects what it displays. The last tables call
 * FormatCalcNumber and ParseCalcNumber directly, without an engine.
 */
#include "calculator/engine/CalcEngine.h"

#include "calculator/engine/CalcNumberText.h"
#include "calculator/engine/CalcTexts.h"
#include "platform/FakePlatform.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace calculator;

// Searches every kind below kCalcButtonCount for one whose caption under the given separator
// equals the text, and returns cbNone when none does. The decimal key's caption follows the
// separator, so "," finds cbDecimal only under a comma.
TdxCalcButtonKind KindOfCaption(const std::string& caption, char separator) {
    for (int kind = 0; kind < kCalcButtonCount; ++kind) {
        const auto buttonKind = static_cast<TdxCalcButtonKind>(kind);
        if (ButtonCaption(buttonKind, separator) == caption)
            return buttonKind;
    }
    return cbNone;
}

// Presses keys written with their captions, separated by blanks; a run of
// digits and separators such as "0,0001" is typed key by key. A fault ends the
// keys and is returned; otherwise how the last press ended.
common::Outcome Press(CalcEngine& calc, const std::string& keys) {
    // Whole captions are tried first. "sqrt" or "+/-" become one key each. "123" matches no
    // caption, so the loop below types it as 1, 2, 3, and "0,0001" under a comma becomes 0 , 0 0 0
    // 1.
    std::vector<TdxCalcButtonKind> kinds;
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        const TdxCalcButtonKind kind = KindOfCaption(word, calc.DecimalSeparator());
        if (kind != cbNone) {
            kinds.push_back(kind);
            continue;
        }
        for (char c : word) {
            const TdxCalcButtonKind key = KindOfCaption(std::string(1, c), calc.DecimalSeparator());
            // The failure names the character and the whole key string. The kind is still pushed
            // afterwards.
            EXPECT_NE(key, cbNone) << "no key for '" << c << "' in \"" << keys << '"';
            kinds.push_back(key);
        }
    }
    // An empty key string clicks nothing and returns Done, which the NoKeys row and the empty
    // firstKeys of the Reciprocal overflow row rely on.
    common::Outcome outcome = common::Outcome::Done();
    for (const TdxCalcButtonKind kind : kinds) {
        outcome = calc.ButtonClick(kind);
        // Only a fault ends the loop. The Stopped outcome of a key pressed in the error state is
        // no fault, so the later keys of a row such as "5 / 0 = 5 + =" still reach the engine.
        if (outcome.IsFault())
            break;
    }
    return outcome;
}

// The conversion fault the engine is expected to return when the display text does not parse, with
// the text quoted.
common::Outcome NoNumber(const std::string& text) {
    return common::Outcome::Fault("'" + text + "' is not a valid floating point value");
}

// The tables are written with a comma as separator; under a point every comma
// of keys and display becomes a point.
std::string WithSeparator(std::string text, char separator) {
    // Exponent texts such as "1,5E-7" hold no other comma, so replacing every comma is enough.
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

// The separators the tests run under, by name.
const char kSeparators[] = {',', '.'};

// Gives the prefix of generated test names, such as Comma_OneDigit.
std::string SeparatorName(char separator) {
    return separator == ',' ? "Comma" : "Point";
}

// The constructor sets the separator from the parameter before any test body runs. Press and Shown
// rewrite comma-written keys and expected displays to that separator.
class CalcEngineTest : public ::testing::TestWithParam<char> {
protected:
    CalcEngineTest() { calc.SetDecimalSeparator(GetParam()); }

    common::Outcome Press(const std::string& keys) {
        return ::Press(calc, WithSeparator(keys, GetParam()));
    }
    std::string Shown(const std::string& text) const { return WithSeparator(text, GetParam()); }

    // Members are built in declaration order, so the fake platform exists before the view and its
    // engine are built and outlives them.
    platform::ScopedFakePlatform platform;
    CalcTexts texts;
    // A reference into texts. It must stay declared after texts so that it is initialised after
    // it.
    CalcEngine& calc = texts.Engine();
};

INSTANTIATE_TEST_SUITE_P(Separators, CalcEngineTest, ::testing::ValuesIn(kSeparators),
                         [](const auto& info) { return SeparatorName(info.param); });

// One row: the keys pressed on a fresh engine, the display expected afterwards and the state the
// engine must end in.
struct KeyCase {
    const char* name;
    const char* keys;
    const char* display;
    TdxCalcState state;
};

// Worked rows: LimitAfterMinus shows 14 characters, the extra one allowed for the minus. In
// ExponentMinusIsNoSign, "1,5E-71234567" is 13 characters, so the exponent's minus earns no extra
// one. ThirdTimesThree expects the shown 0,3333333333333 times 3. BigProduct is 99999980000001, 14
// digits, so it goes scientific. PercentAdd takes 10% of 200 and adds the resulting 20.
// PercentDivide is 200 / 0,1.
const KeyCase kKeyCases[] = {
    // entry
    {"NoKeys", "", "0", csFirst},
    {"OneDigit", "5", "5", csValid},
    {"ZerosStayOne", "0 0", "0", csValid},
    {"SeparatorFirst", ",", "0,", csValid},
    {"SecondSeparatorIgnored", "1 , , 5", "1,5", csValid},
    {"SignOfEntry", "5 +/-", "-5", csValid},
    {"SignOfNothing", "+/-", "0", csFirst},
    {"SignOfOperand", "5 + +/- =", "-5", csFirst},
    {"Back", "123 Back", "12", csValid},
    {"BackToZero", "123 Back Back Back", "0", csValid},
    {"BackLeavesNoLoneMinus", "5 +/- Back", "0", csValid},
    {"BackOnResult", "2 + 3 = Back", "0", csValid},
    {"MemoryRecallOfNothing", "MR", "0", csValid},
    // the entry limit: 13 characters, one more after a leading minus
    {"LimitRefusesDigit", "1234567890123 4", "1234567890123", csValid},
    {"LimitTakesSeparator", "1234567890123 ,", "1234567890123,", csValid},
    {"LimitCountsSeparator", "12345678901 , 2 3", "12345678901,2", csValid},
    {"LimitAfterMinus", "1 +/- 234567890123 4", "-1234567890123", csValid},
    {"ExponentMinusIsNoSign", "0,00000015 MS C MR 1234567890", "1,5E-71234567", csValid},
    // arithmetic, left to right
    {"LeftToRight", "2 + 3 * 4 =", "20", csFirst},
    {"LastOperationCounts", "2 + * 3 =", "6", csFirst},
    {"EqualAgain", "2 + 3 = =", "5", csFirst},
    {"Third", "1 / 3 =", "0,3333333333333", csFirst},
    {"ThirdTimesThree", "1 / 3 = * 3 =", "0,9999999999999", csFirst},
    {"BigProduct", "9999999 * 9999999 =", "9,999998E13", csFirst},
    {"SmallResultFixed", "0,0001 * 1 =", "0,0001", csFirst},
    {"SmallEntryAsTyped", "0,00001", "0,00001", csValid},
    {"SmallerResultScientific", "0,00001 * 1 =", "1E-5", csFirst},
    {"NegativeResult", "1 - 3 =", "-2", csFirst},
    // percent
    {"PercentAdd", "200 + 10 %", "220", csFirst},
    {"PercentSubtract", "200 - 10 %", "180", csFirst},
    {"PercentMultiply", "200 * 10 %", "20", csFirst},
    {"PercentDivide", "200 / 10 %", "2000", csFirst},
    {"PercentThenEqual", "200 + 10 % =", "220", csFirst},
    {"PercentAlone", "10 %", "10", csFirst},
    // unary keys
    {"RootAsOperand", "9 + 16 sqrt =", "13", csFirst},
    {"Root", "16 sqrt", "4", csFirst},
    {"DigitAfterRoot", "16 sqrt 5", "5", csValid},
    {"RootWithOperationPending", "9 + 16 sqrt", "4", csValid},
    {"RootOfTwo", "2 sqrt", "1,414213562373", csFirst},
    {"Reciprocal", "4 1/x", "0,25", csFirst},
    {"ReciprocalAsOperand", "2 * 4 1/x =", "0,5", csFirst},
    // errors and their repetition
    {"DivisionByZero", "5 / 0 =", "Error", csError},
    {"DigitInError", "5 / 0 = 5", "Error", csError},
    {"OperationsInError", "5 / 0 = 5 + =", "Error", csError},
    {"ClearLeavesError", "5 / 0 = C", "0", csFirst},
    {"CancelLeavesError", "5 / 0 = CE 2 + 3 =", "5", csFirst},
    {"RootOfNegative", "4 +/- sqrt", "Error", csError},
    {"ReciprocalOfZero", "0 1/x", "Error", csError},
    {"PercentDivisionByZero", "5 / 0 %", "Error", csError},
    // memory
    {"MemoryRecallThenDigit", "5 MS C MR 3", "53", csValid},
    {"MemoryAdd", "5 MS 3 M+ MR", "8", csValid},
    {"MemoryClear", "5 MS MC MR", "0", csValid},
    {"MemoryStoreEndsEntry", "7 MS 2 +", "2", csFirst},
};

// Crosses both separators with every key row. The fixture holds only the fake platform, and each
// test builds its own view after it.
class KeySequences : public ::testing::TestWithParam<std::tuple<char, KeyCase>> {
protected:
    platform::ScopedFakePlatform platform;
};

TEST_P(KeySequences, ShowAndLeaveTheState) {
    const auto& [separator, c] = GetParam();
    CalcTexts texts;
    texts.Engine().SetDecimalSeparator(separator);
    const common::Outcome outcome = ::Press(texts.Engine(), WithSeparator(c.keys, separator));
    EXPECT_FALSE(outcome.IsFault()) << outcome.Text();
    EXPECT_EQ(texts.Display(), WithSeparator(c.display, separator)) << "keys: " << c.keys;
    EXPECT_EQ(texts.Engine().State(), c.state) << "keys: " << c.keys;
    // The last press returns Stopped exactly when the row ends in csError.
    EXPECT_EQ(outcome.How() == common::Outcome::Kind::Stopped, c.state == csError);
}

// Names such as Point_LeftToRight join the separator name and the row name.
INSTANTIATE_TEST_SUITE_P(Keys, KeySequences,
                         ::testing::Combine(::testing::ValuesIn(kSeparators),
                                            ::testing::ValuesIn(kKeyCases)),
                         [](const auto& info) {
                             return SeparatorName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// In the error state, every press beeps and fires an "error" event again, even cbNone. C clears
// the display without a beep. The pending operation reads cbEqual both after the error and after
// C.
TEST_P(CalcEngineTest, ErrorsBeepEveryTimeAndCancelRecovers) {
    EXPECT_EQ(Press("5 / 0 ="), common::Outcome::Stopped());
    EXPECT_EQ(platform.BeepCount(), 1);
    // After the division by zero, the operand register holds 0.
    EXPECT_EQ(calc.Operand(), 0);
    EXPECT_EQ(calc.PendingOperation(), cbEqual);
    EXPECT_EQ(Press("5"), common::Outcome::Stopped());
    EXPECT_EQ(texts.Display(), "Error");
    EXPECT_EQ(platform.BeepCount(), 2);
    // no button at all repeats the error too
    EXPECT_EQ(calc.ButtonClick(cbNone), common::Outcome::Stopped());
    EXPECT_EQ(platform.BeepCount(), 3);
    // One "error" event per stopped press: three.
    EXPECT_EQ(std::count(texts.Events().begin(), texts.Events().end(), "error"), 3);
    EXPECT_EQ(Press("C"), common::Outcome::Done());
    EXPECT_EQ(texts.Display(), "0");
    EXPECT_EQ(calc.PendingOperation(), cbEqual);
    EXPECT_EQ(platform.BeepCount(), 3);
}

// The 14th digit is refused with a beep, but the outcome stays Done.
TEST_P(CalcEngineTest, RefusedDigitBeepsUnlessBeepIsOff) {
    EXPECT_EQ(Press("1234567890123 4"), common::Outcome::Done());
    EXPECT_EQ(platform.BeepCount(), 1);
    calc.SetBeepOnError(false);
    // With beeping off, 5 and 4 are refused silently on the full entry, and dividing 1234567890123
    // by zero raises no beep either.
    EXPECT_EQ(Press("5 4 / 0 ="), common::Outcome::Stopped());
    EXPECT_EQ(texts.Display(), "Error");
    EXPECT_EQ(platform.BeepCount(), 1);
}

// SetPrecision(0) limits entry to 2 characters, so "123" shows "12", and shows 1/3 as 0,33.
// Precision 20 admits a 20-digit entry and refuses the 21st.
TEST_P(CalcEngineTest, EntryLimitFollowsPrecisionWithTwoAtLeast) {
    calc.SetPrecision(0);
    EXPECT_TRUE(Press("123").IsDone());
    EXPECT_EQ(texts.Display(), "12");
    EXPECT_TRUE(Press("C 1 / 3 =").IsDone());
    EXPECT_EQ(texts.Display(), Shown("0,33"));
    calc.SetPrecision(20);
    EXPECT_TRUE(Press("C 12345678901234567890 1").IsDone());
    EXPECT_EQ(texts.Display(), "12345678901234567890");
    EXPECT_TRUE(Press("* 1 =").IsDone()); // results keep at most 18 digits
    // The 20 digits 12345678901234567890 rounded to 18 significant digits become
    // 123456789012345679, which is then written as 1,23456789012345679E19.
    EXPECT_EQ(texts.Display(), Shown("1,23456789012345679E19"));
}

// The steps run in order on one engine. MC and MR are grayed whenever memory is zero: "7 +/- M+"
// adds -7 to the stored 7 and grays them again. Every memory key press repaints both, even MC on
// an empty memory.
TEST_P(CalcEngineTest, MemoryKeysGrayAndRepaintMcAndMr) {
    struct Step {
        const char* keys;
        bool grayed;
    };
    const Step steps[] = {
        {"", true},         {"MC", true},    {"7 MS", false},
        {"7 +/- M+", true}, {"3 M+", false}, {"MC", true},
    };
    for (const auto& step : steps) {
        texts.ForgetEvents();
        EXPECT_TRUE(Press(step.keys).IsDone()) << step.keys;
        EXPECT_EQ(calc.IsButtonGrayed(cbMC), step.grayed) << step.keys;
        EXPECT_EQ(calc.IsButtonGrayed(cbMR), step.grayed) << step.keys;
        EXPECT_FALSE(calc.IsButtonGrayed(cbMS));
        // The first step presses nothing, so it is not checked for repaints.
        if (*step.keys) {
            EXPECT_EQ(texts.Repainted(), (std::vector{cbMC, cbMR})) << step.keys;
        }
    }
    EXPECT_TRUE(Press("MR").IsDone()); // grayed MR still works and shows 0
    EXPECT_EQ(texts.Display(), "0");
}

// After "7 MS 2 +", ResetOperands drops the memory and the pending addition but keeps "2" on
// display. "3 =" then gives 3, not 5.
TEST_P(CalcEngineTest, RelayoutClearsMemoryAndPendingOperationButKeepsDisplay) {
    EXPECT_TRUE(Press("7 MS 2 +").IsDone());
    calc.ResetOperands();
    calc.UpdateMemoryButtons();
    EXPECT_EQ(texts.Display(), "2");
    EXPECT_EQ(calc.GetMemory(), 0);
    EXPECT_TRUE(calc.IsButtonGrayed(cbMR));
    EXPECT_EQ(calc.State(), csFirst);
    EXPECT_TRUE(Press("3 =").IsDone());
    EXPECT_EQ(texts.Display(), "3");
}

// Typing digits, the separator, Back and the first operation key fire no event. "3 =" shows 15
// with a change and a result. The second = fires a result only, since 15 stays shown.
TEST_P(CalcEngineTest, EventsFireWhenTheirRulesSay) {
    EXPECT_TRUE(Press("1 2 , 5 Back +").IsDone()); // entry never fires a display change
    EXPECT_TRUE(texts.Events().empty());
    EXPECT_TRUE(Press("3 = =").IsDone());
    EXPECT_EQ(texts.Events(), (std::vector<std::string>{"change 15", "result", "result"}));
    texts.ForgetEvents();
    EXPECT_TRUE(Press("5 0 %").IsDone()); // nothing pending: no change, still a result
    EXPECT_EQ(texts.Events(), (std::vector<std::string>{"result"}));
}

// A view that adds where the multiplication key was pressed.
class MultiplicationAdds : public CalcTexts {
public:
    // The kind arrives by reference, so changing it changes the key the engine acts on. seen
    // records the kind as it arrived, before the change.
    void OnButtonClick(TdxCalcButtonKind& kind) override {
        seen.push_back(kind);
        if (kind == cbMul)
            kind = cbAdd;
    }
    std::vector<TdxCalcButtonKind> seen;
};

// seen lists cbMul as pressed, yet "2 * 3 =" shows 5 because the view turned it into cbAdd. The
// default separator is used, since no key here involves it.
TEST(CalcEngine, OnButtonClickMayReplaceTheKind) {
    platform::ScopedFakePlatform platform;
    MultiplicationAdds texts;
    EXPECT_TRUE(Press(texts.Engine(), "2 * 3 =").IsDone());
    EXPECT_EQ(texts.Display(), "5");
    EXPECT_EQ(texts.seen, (std::vector{cbNum2, cbMul, cbNum3, cbEqual}));
}

// Pressing 5 on a fresh engine writes three texts, in this order, with the middle one empty.
TEST_P(CalcEngineTest, EntryWritesTheDisplayDirectly) {
    EXPECT_TRUE(Press("5").IsDone());
    EXPECT_EQ(texts.Writes(), (std::vector<std::string>{"0", "", "5"}));
    texts.ForgetEvents();
    calc.SetDisplay(5); // same text: nothing written
    EXPECT_TRUE(texts.Writes().empty());
}

// Each text typed from outside is read when + is pressed. If it fails to parse, + returns the
// conversion fault, the text stays shown and the state is csFirst. Blanks around a number are
// accepted, so "  7  " + 1 = gives 8.
TEST_P(CalcEngineTest, TextFromOutsideThatIsNoNumberIsAConversionFault) {
    const char* const outside[] = {"abc", "1 234", "12;5", "1E", "--1", "INF"};
    for (const char* text : outside) {
        texts.Type(text);
        EXPECT_EQ(Press("+"), NoNumber(text));
        EXPECT_EQ(texts.Display(), text);
        EXPECT_EQ(calc.State(), csFirst);
    }
    texts.Type("  7  ");
    EXPECT_TRUE(Press("+ 1 =").IsDone());
    EXPECT_EQ(texts.Display(), "8");
}

// Under a comma, "1.5" is typed, and under a point, "1,5". Either way = reports no number,
// although pasting accepts either mark.
TEST_P(CalcEngineTest, TheSeparatorOfTheOtherConventionIsNoNumber) {
    const char other = GetParam() == ',' ? '.' : ',';
    texts.Type(std::string("1") + other + "5");
    EXPECT_EQ(Press("="), NoNumber(texts.Display()));
}

// One row: a left operand and a right text near the long double limits, chosen so that resultKeys
// overflows.
struct OverflowCase {
    const char* name;
    const char* left;       // text from outside before the first keys
    const char* firstKeys;  // take the left operand
    const char* right;      // text from outside, entered as a new number
    const char* resultKeys; // the computation that overflows
};

// Each result lies beyond about 1.19E4932, the largest 80-bit extended value: 1E4000 * 1E4000 and
// 1E4000 / 1E-4000 are 1E8000, -1E4932 - 1E4932 is -2E4932, 1 / 1E-4940 is 1E4940, and memory
// 1E4932 + 9E4931 is 1.9E4932.
const OverflowCase kOverflowCases[] = {
    {"Product", "1E4000", "*", "1E4000", "="},   {"Difference", "-1E4932", "-", "1E4932", "="},
    {"Quotient", "1E4000", "/", "1E-4000", "="}, {"PercentOfSum", "1E4000", "+", "1E4000", "%"},
    {"Reciprocal", "0", "", "1E-4940", "1/x"},   {"MemoryAdd", "1E4932", "MS", "9E4931", "M+"},
};

class ResultBeyondTheExtendedRange : public ::testing::TestWithParam<OverflowCase> {
protected:
    platform::ScopedFakePlatform platform;
};

// Results beyond the extended range leave the display, the registers and the
// pending operation as they were; the state is already csFirst.
TEST_P(ResultBeyondTheExtendedRange, IsAnOverflow) {
    const OverflowCase& c = GetParam();
    CalcTexts texts;
    CalcEngine& calc = texts.Engine();
    texts.Type(c.left);
    EXPECT_TRUE(Press(calc, c.firstKeys).IsDone());
    calc.CheckFirst();
    texts.Type(c.right);
    // The registers are read after the right text is typed and before the overflowing keys, so the
    // checks below show the overflow changed none of them.
    const TdxCalcButtonKind pending = calc.PendingOperation();
    const long double operand = calc.Operand();
    const long double memory = calc.GetMemory();
    EXPECT_EQ(Press(calc, c.resultKeys), common::Outcome::Fault("Floating point overflow"));
    // The display still shows the right text exactly as it was typed.
    EXPECT_EQ(texts.Display(), c.right);
    EXPECT_EQ(calc.State(), csFirst);
    EXPECT_EQ(calc.PendingOperation(), pending);
    EXPECT_EQ(calc.Operand(), operand);
    EXPECT_EQ(calc.GetMemory(), memory);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultBeyondTheExtendedRange, ::testing::ValuesIn(kOverflowCases),
                         testing_rows::kByName);

// One row: the keys pressed before pasting, the clipboard text, and the display and state expected
// after the paste.
struct PasteCase {
    const char* name;
    const char* keysBefore;
    const char* clipboard; // written with the separator in use
    const char* display;
    TdxCalcState state;
};

// A failed paste shows 0 and keeps the state from before: csFirst on a fresh engine, csValid after
// 7, csError after a division by zero. An empty clipboard changes nothing, so 7 stays. The
// currency symbol is stripped anywhere, but an inner blank is refused. MoreDigitsThanShown keeps
// 13 of the 17 threes.
const PasteCase kPasteCases[] = {
    {"BlanksAround", "", " 12,5 \t", "12,5", csValid},
    {"CurrencyAfter", "", "12,5 ₽", "12,5", csValid},
    {"CurrencyEverywhere", "", "₽12₽,5₽", "12,5", csValid},
    {"BlankInside", "", "1 234", "0", csFirst},
    {"Letters", "7", "abc", "0", csValid},
    {"OnlyBlanks", "", "   ", "0", csFirst},
    {"OnlyCurrency", "", "₽", "0", csFirst},
    {"Exponent", "", "1e5", "100000", csValid},
    {"MinusSeparator", "", "-,5", "-0,5", csValid},
    {"BeyondTheRange", "", "1,5E4933", "0", csFirst},
    {"MoreDigitsThanShown", "", "0,33333333333333333", "0,3333333333333", csValid},
    {"EmptyClipboardDoesNothing", "7", "", "7", csValid},
    {"NumberEndsError", "5 / 0 =", "3", "3", csValid},
    {"NoNumberKeepsError", "5 / 0 =", "x", "0", csError},
};

// Crosses both separators with every paste row.
class PasteTakesANumberOrShowsZero : public ::testing::TestWithParam<std::tuple<char, PasteCase>> {
protected:
    platform::ScopedFakePlatform platform;
};

TEST_P(PasteTakesANumberOrShowsZero, Pasted) {
    const auto& [separator, c] = GetParam();
    CalcTexts texts;
    CalcEngine& calc = texts.Engine();
    calc.SetDecimalSeparator(separator);
    // Only pasting strips this symbol: the Currency parse row shows ParseCalcNumber itself refuses
    // "12,5 ₽".
    calc.SetCurrencySymbol("₽");
    // IsFault rather than IsDone, because the keys of two rows end in the Stopped error state.
    EXPECT_FALSE(Press(calc, WithSeparator(c.keysBefore, separator)).IsFault());
    platform.clipboard = WithSeparator(c.clipboard, separator);
    calc.PasteFromClipboard();
    EXPECT_EQ(texts.Display(), WithSeparator(c.display, separator)) << '"' << c.clipboard << '"';
    EXPECT_EQ(calc.State(), c.state) << '"' << c.clipboard << '"';
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PasteTakesANumberOrShowsZero,
                         ::testing::Combine(::testing::ValuesIn(kSeparators),
                                            ::testing::ValuesIn(kPasteCases)),
                         [](const auto& info) {
                             return SeparatorName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// One row: clipboard text used unchanged under both separators, with the display and state
// expected after the paste.
struct EitherMarkCase {
    const char* name;
    const char* clipboard; // as it stands, whatever the separator
    const char* display;
    TdxCalcState state;
};

// Under a point separator, the Comma row still reads 0,502519 and shows 0.502519. "1,234.5" and
// "1.234,5" are not read with one mark as a group mark.
const EitherMarkCase kEitherMarkCases[] = {
    {"Point", "0.502519", "0,502519", csValid},
    {"Comma", "0,502519", "0,502519", csValid},
    {"MinusPoint", " -.5 ", "-0,5", csValid},
    {"PointExponent", "2.5E3", "2500", csValid},
    {"PointCurrency", "12.5 ₽", "12,5", csValid},
    // two marks: no number rather than a wrong one
    {"CommaGroupsPoint", "1,234.5", "0", csFirst},
    {"PointGroupsComma", "1.234,5", "0", csFirst},
    {"TwoPoints", "0..5", "0", csFirst},
};

// Crosses both separators with every either-mark row.
class PasteReadsEitherDecimalMark
    : public ::testing::TestWithParam<std::tuple<char, EitherMarkCase>> {
protected:
    platform::ScopedFakePlatform platform;
};

// A number copied from a vector field has a point whatever the regional
// separator; one written by hand may have a comma.
TEST_P(PasteReadsEitherDecimalMark, Pasted) {
    const auto& [separator, c] = GetParam();
    CalcTexts texts;
    CalcEngine& calc = texts.Engine();
    calc.SetDecimalSeparator(separator);
    calc.SetCurrencySymbol("₽");
    // Unlike the previous suite, the clipboard text is not rewritten for the separator.
    platform.clipboard = c.clipboard;
    calc.PasteFromClipboard();
    EXPECT_EQ(texts.Display(), WithSeparator(c.display, separator)) << '"' << c.clipboard << '"';
    EXPECT_EQ(calc.State(), c.state) << '"' << c.clipboard << '"';
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PasteReadsEitherDecimalMark,
                         ::testing::Combine(::testing::ValuesIn(kSeparators),
                                            ::testing::ValuesIn(kEitherMarkCases)),
                         [](const auto& info) {
                             return SeparatorName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A pasted number becomes the right operand of the pending addition: 2 + 0,5 = gives 2,5.
TEST_P(CalcEngineTest, PastedNumberCountsAsEntered) {
    EXPECT_TRUE(Press("2 +").IsDone());
    platform.clipboard = Shown("0,5");
    calc.PasteFromClipboard();
    EXPECT_TRUE(Press("=").IsDone());
    EXPECT_EQ(texts.Display(), Shown("2,5"));
}

// Copy writes the display text verbatim, including a trailing separator or the word Error. The
// beep logged between the two copies comes from the division by zero, and the calls are checked in
// order.
TEST_P(CalcEngineTest, CopyPutsTheDisplayTextAsItIs) {
    EXPECT_TRUE(Press("12 ,").IsDone());
    calc.CopyToClipboard();
    EXPECT_EQ(Press("/ 0 ="), common::Outcome::Stopped());
    calc.CopyToClipboard();
    EXPECT_EQ(platform.calls, (std::vector<platform::FakePlatform::Call>{
                                  {"SetClipboardText", Shown("12,")},
                                  {"Beep", ""},
                                  {"SetClipboardText", "Error"},
                              }));
}

// Changing the separator on a running engine changes how it reads its own display: the "4,5" shown
// under the comma fails to parse once the separator is a point, until C starts afresh.
TEST(CalcEngine, SeparatorChangeReachesALiveEngine) {
    platform::ScopedFakePlatform platform;
    CalcTexts texts;
    CalcEngine& calc = texts.Engine();
    calc.SetDecimalSeparator(',');
    EXPECT_TRUE(Press(calc, "1 , 5 * 3 =").IsDone());
    EXPECT_EQ(texts.Display(), "4,5");
    calc.SetDecimalSeparator('.');
    EXPECT_EQ(Press(calc, "+"), NoNumber("4,5"));
    EXPECT_TRUE(Press(calc, "C 1 . 5 * 3 =").IsDone());
    EXPECT_EQ(texts.Display(), "4.5");
}

// Walks every kind up to and including cbNone. The final "||" comes from cbNone's empty caption.
TEST(CalcButtonKind, CaptionsInKeypadOrder) {
    std::string captions;
    for (int kind = 0; kind <= cbNone; ++kind)
        captions += ButtonCaption(static_cast<TdxCalcButtonKind>(kind), ',') + "|";
    EXPECT_EQ(captions, "Back|CE|C|MC|MR|MS|M+|0|1|2|3|4|5|6|7|8|9|+/-|,|/|*|-|+|sqrt|%|1/x|=||");
    EXPECT_EQ(ButtonCaption(cbDecimal, '.'), ".");
}

// One row: a value, the precision it is formatted at, and the text expected with a comma
// separator.
struct FormatCase {
    const char* name;
    long double value;
    int precision;
    const char* text;
};

// Precision counts significant digits, clamped to 2..18, and trailing zeros are dropped. Fixed
// notation is used while the whole part fits in the precision and the value is at least 0,0001. So
// 1000 at 3 digits gives 1E3, and 0,00001 gives 1E-5. 999999999999995 rounds to 13 digits, carries
// to 1000000000000000, and becomes 1E15.
const FormatCase kFormatCases[] = {
    // ties that printf rounds the other way (half to even on the binary value)
    {"TieEighth", 0.125L, 2, "0,13"},
    {"TieWhole", 12.5L, 2, "13"},
    {"TieNegativeWhole", -12.5L, 2, "-13"},
    {"TieBelowBinary", 0.285L, 2, "0,29"},
    {"TieThreeDigits", 2.675L, 3, "2,68"},
    {"TieAboveOne", 1.005L, 3, "1,01"},
    {"TieThirteenDigits", 1.0000000000005L, 13, "1,000000000001"},
    // the rounding works on 18 digits: the value just below 0.125 shows
    // 0.125000000000000000 there, while 0.124999999999999999 keeps its 18
    // digits (17 would round it up)
    {"JustBelowTieRoundsOn18Digits", std::nextafter(0.125L, 0.0L), 2, "0,13"},
    {"EighteenNinesBelowTie", 0.124999999999999999L, 2, "0,12"},
    // carries
    {"CarryToTen", 9.99999999999999L, 13, "10"},
    {"CarryToScientific", 999999999999995.0L, 13, "1E15"},
    {"CarryInFraction", 0.00099999999999999L, 13, "0,001"},
    {"CarryNegative", -9.999999999999999L, 13, "-10"},
    // the switch to scientific notation
    {"ThirteenDigitsFixed", 9999999999999.0L, 13, "9999999999999"},
    {"FractionDroppedAtThirteenDigits", 1234567890123.4L, 13, "1234567890123"},
    {"FourteenDigitsScientific", 1e13L, 13, "1E13"},
    {"FourteenDigitsScientificRounded", 99999980000001.0L, 13, "9,999998E13"},
    {"Thousand", 1000.0L, 13, "1000"},
    {"ThousandBeyondPrecision", 1000.0L, 3, "1E3"},
    {"BeyondTwoDigits", 123.0L, 2, "1,2E2"},
    {"TenThousandthFixed", 0.0001L, 13, "0,0001"},
    {"SmallFixed", 0.00012L, 13, "0,00012"},
    {"HundredThousandthScientific", 0.00001L, 13, "1E-5"},
    {"SmallScientific", 0.000099L, 13, "9,9E-5"},
    {"Large", 1e20L, 13, "1E20"},
    {"Tiny", 1.5e-7L, 13, "1,5E-7"},
    {"BeyondDouble", 1e4000L, 13, "1E4000"},
    {"BelowDouble", 1e-4000L, 13, "1E-4000"},
    // negative values
    {"NegativeLarge", -2.5e15L, 13, "-2,5E15"},
    {"NegativeHalf", -0.5L, 13, "-0,5"},
    {"NegativeTiny", -1.5e-7L, 13, "-1,5E-7"},
    // precision below 2 acts as 2, above 18 as 18
    {"PrecisionZeroActsAsTwo", 1.0L / 3, 0, "0,33"},
    {"PrecisionAbove18ActsAs18", 1.0L / 3, 255, "0,333333333333333333"},
    {"EighteenDigitsWhole", 123456789012345678.0L, 18, "123456789012345678"},
    // zeros and the values that are no numbers
    {"Zero", 0.0L, 13, "0"},
    {"NegativeZero", -0.0L, 13, "0"},
    {"Infinity", std::numeric_limits<long double>::infinity(), 13, "INF"},
    {"NegativeInfinity", -std::numeric_limits<long double>::infinity(), 13, "-INF"},
    {"Nan", std::numeric_limits<long double>::quiet_NaN(), 13, "NAN"},
};

class FormatCalcNumberRow : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCalcNumberRow, RoundsTheDigitStringHalfAwayFromZero) {
    const FormatCase& c = GetParam();
    // The cast to double only prints the failing value; the long double itself is what gets
    // formatted.
    EXPECT_EQ(FormatCalcNumber(c.value, c.precision, ','), c.text)
        << static_cast<double>(c.value) << " at " << c.precision;
}

INSTANTIATE_TEST_SUITE_P(FormatCalcNumber, FormatCalcNumberRow, ::testing::ValuesIn(kFormatCases),
                         testing_rows::kByName);

// One row: a text and the value expected from parsing it with a comma separator, or no value when
// it is refused.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<long double> value;
};

// 1e-5000 underflows to 0 and is accepted, while 1e4933 overflows and is refused. Blanks and
// control characters around the number are skipped, but one inside, a point, a currency symbol,
// hex or INF is refused.
const ParseCase kParseCases[] = {
    {"Comma", "12,5", 12.5L},
    {"BlanksAndControls", " \t12,5\r\n", 12.5L},
    {"MinusCommaFirst", "-,5", -0.5L},
    {"CommaLast", "5,", 5},
    {"Plus", "+7", 7},
    {"Exponent", "1E3", 1000},
    {"NegativeExponent", "2,5e-3", 0.0025L},
    {"PlusExponent", "1e+2", 100},
    {"UnderflowToZero", "1e-5000", 0},
    {"Subnormal", "1e-4940", 1e-4940L},
    {"LeadingZeros", "007", 7},
    {"Empty", "", {}},
    {"LoneComma", ",", {}},
    {"PointIsNoSeparator", "12.5", {}},
    {"BlankInside", "1 234", {}},
    {"TwoCommas", "1,2,3", {}},
    {"ExponentWithoutDigits", "1E", {}},
    {"ExponentSignWithoutDigits", "1e+", {}},
    {"ExponentAlone", "E5", {}},
    {"BlankAfterMinus", "- 5", {}},
    {"MinusAfter", "5-", {}},
    {"Hex", "0x10", {}},
    {"Inf", "INF", {}},
    {"Nan", "NAN", {}},
    {"Overflow", "1e4933", {}},
    {"EndlessExponent", "0,001e99999999999", {}},
    {"Currency", "12,5 ₽", {}},
};

class ParseCalcNumberRow : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCalcNumberRow, AcceptsOneWholeNumberWithTheSeparator) {
    const ParseCase& c = GetParam();
    const auto value = ParseCalcNumber(c.text, ',');
    // EXPECT_EQ compares long doubles exactly, so the parser must round each decimal text as the
    // compiler rounds the matching literal.
    EXPECT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value && c.value) {
        EXPECT_EQ(*value, *c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(ParseCalcNumber, ParseCalcNumberRow, ::testing::ValuesIn(kParseCases),
                         testing_rows::kByName);

// One row: a text below the normal extended range, its separator, and the exact number of
// smallest-subnormal units it must round to.
struct SubnormalCase {
    const char* name;
    const char* text;
    char separator;
    unsigned long long units; // of 2^-16445
};

// A text may begin with the mark under its own separator. 5e-4951 is about 1.37 units of about
// 3.65e-4951, so it rounds to one unit, the smallest positive value.
const SubnormalCase kSubnormalCases[] = {
    {"PointFirst", ".7913E-4932", '.', 2170800234881387601ull},
    {"CommaFirst", ",7913E-4932", ',', 2170800234881387601ull},
    {"NearTheNormalRange", "3,3e-4932", ',', 9053002369655729919ull},
    {"NineteenDigits", "1,234567890123456789e-4935", ',', 3386832131754100ull},
    {"Small", "1e-4940", ',', 27433340514ull},
    {"SmallestSubnormal", "5e-4951", ',', 1},
};

class ParseCalcNumberBelowNormal : public ::testing::TestWithParam<SubnormalCase> {};

// Below the normal extended range a text is rounded once, to the nearest
// multiple of the smallest subnormal, 2^-16445: the multiples here are worked
// out exactly from the decimal texts.
TEST_P(ParseCalcNumberBelowNormal, RoundsOnce) {
    using Limits = std::numeric_limits<long double>;
    // 64 mantissa digits and min_exponent -16381 identify the 80-bit extended format, where
    // 2^-16445 is the smallest subnormal. Under any other format the unit counts do not apply.
    if (Limits::digits != 64 || Limits::min_exponent != -16381)
        GTEST_SKIP() << "long double is not the 80-bit extended type";
    const SubnormalCase& c = GetParam();
    const auto value = ParseCalcNumber(c.text, c.separator);
    ASSERT_TRUE(value) << c.text;
    // Every unit count fits in 64 mantissa bits, so the conversion and the scaling by ldexp are
    // both exact.
    EXPECT_EQ(*value, std::ldexp(static_cast<long double>(c.units), -16445)) << c.text;
    // A leading minus must give exactly the negated value, so rounding does not depend on the
    // sign.
    EXPECT_EQ(*ParseCalcNumber(std::string("-") + c.text, c.separator), -*value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(ParseCalcNumber, ParseCalcNumberBelowNormal,
                         ::testing::ValuesIn(kSubnormalCases), testing_rows::kByName);

} // namespace
