#include "calculator/engine/CalcEngine.h"

#include "calculator/engine/CalcNumberText.h"
#include "common/Errors.h"
#include "platform/FakePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace calculator;

// An engine whose display text is a plain string, as a keypad's display
// control would hold it; it records what the engine writes and repaints.
class TestCalculator : public CalcEngine {
public:
    void GetEditValue(std::string& value) const override { value = display; }
    void SetEditValue(const std::string& value) override {
        display = value;
        writes.push_back(value);
    }

    std::string display = "0";
    std::vector<std::string> writes;
    std::vector<TdxCalcButtonKind> invalidated;

protected:
    void InvalidateButton(TdxCalcButtonKind kind) override { invalidated.push_back(kind); }
};

TdxCalcButtonKind KindOfCaption(const std::string& caption, char separator) {
    for (int kind = 0; kind < kCalcButtonCount; ++kind) {
        const auto buttonKind = static_cast<TdxCalcButtonKind>(kind);
        if (ButtonCaption(buttonKind, separator) == caption)
            return buttonKind;
    }
    return cbNone;
}

// Presses keys written with their captions, separated by blanks; a run of
// digits and separators such as "0,0001" is typed key by key.
void Press(CalcEngine& calc, const std::string& keys) {
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        const TdxCalcButtonKind kind = KindOfCaption(word, calc.DecimalSeparator());
        if (kind != cbNone) {
            calc.ButtonClick(kind);
            continue;
        }
        for (char c : word) {
            const TdxCalcButtonKind key = KindOfCaption(std::string(1, c), calc.DecimalSeparator());
            ASSERT_NE(key, cbNone) << "no key for '" << c << "' in \"" << keys << '"';
            calc.ButtonClick(key);
        }
    }
}

// The tables are written with a comma as separator; under a point every comma
// of keys and display becomes a point.
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

class CalcEngineTest : public ::testing::TestWithParam<char> {
protected:
    CalcEngineTest() { calc.SetDecimalSeparator(GetParam()); }

    void Press(const std::string& keys) { ::Press(calc, WithSeparator(keys, GetParam())); }
    std::string Shown(const std::string& text) const { return WithSeparator(text, GetParam()); }

    platform::ScopedFakePlatform platform;
    TestCalculator calc;
};

INSTANTIATE_TEST_SUITE_P(Separators, CalcEngineTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

struct KeyCase {
    const char* keys;
    const char* display;
    TdxCalcState state;
};

TEST_P(CalcEngineTest, KeySequences) {
    const KeyCase cases[] = {
        // entry
        {"", "0", csFirst},
        {"5", "5", csValid},
        {"0 0", "0", csValid},
        {",", "0,", csValid},
        {"1 , , 5", "1,5", csValid},
        {"5 +/-", "-5", csValid},
        {"+/-", "0", csFirst},
        {"5 + +/- =", "-5", csFirst},
        {"123 Back", "12", csValid},
        {"123 Back Back Back", "0", csValid},
        {"5 +/- Back", "0", csValid},
        {"2 + 3 = Back", "0", csValid},
        {"MR", "0", csValid},
        // the entry limit: 13 characters, one more after a leading minus
        {"1234567890123 4", "1234567890123", csValid},
        {"1234567890123 ,", "1234567890123,", csValid},
        {"12345678901 , 2 3", "12345678901,2", csValid},
        {"1 +/- 234567890123 4", "-1234567890123", csValid},
        {"0,00000015 MS C MR 1234567890", "1,5E-71234567",
         csValid}, // the exponent's minus is no sign
        // arithmetic, left to right
        {"2 + 3 * 4 =", "20", csFirst},
        {"2 + * 3 =", "6", csFirst},
        {"2 + 3 = =", "5", csFirst},
        {"1 / 3 =", "0,3333333333333", csFirst},
        {"1 / 3 = * 3 =", "0,9999999999999", csFirst},
        {"9999999 * 9999999 =", "9,999998E13", csFirst},
        {"0,0001 * 1 =", "0,0001", csFirst},
        {"0,00001", "0,00001", csValid},
        {"0,00001 * 1 =", "1E-5", csFirst},
        {"1 - 3 =", "-2", csFirst},
        // percent
        {"200 + 10 %", "220", csFirst},
        {"200 - 10 %", "180", csFirst},
        {"200 * 10 %", "20", csFirst},
        {"200 / 10 %", "2000", csFirst},
        {"200 + 10 % =", "220", csFirst},
        {"10 %", "10", csFirst},
        // unary keys
        {"9 + 16 sqrt =", "13", csFirst},
        {"16 sqrt", "4", csFirst},
        {"16 sqrt 5", "5", csValid},
        {"9 + 16 sqrt", "4", csValid},
        {"2 sqrt", "1,414213562373", csFirst},
        {"4 1/x", "0,25", csFirst},
        {"2 * 4 1/x =", "0,5", csFirst},
        // errors and their repetition
        {"5 / 0 =", "Error", csError},
        {"5 / 0 = 5", "Error", csError},
        {"5 / 0 = 5 + =", "Error", csError},
        {"5 / 0 = C", "0", csFirst},
        {"5 / 0 = CE 2 + 3 =", "5", csFirst},
        {"4 +/- sqrt", "Error", csError},
        {"0 1/x", "Error", csError},
        {"5 / 0 %", "Error", csError},
        // memory
        {"5 MS C MR 3", "53", csValid},
        {"5 MS 3 M+ MR", "8", csValid},
        {"5 MS MC MR", "0", csValid},
        {"7 MS 2 +", "2", csFirst},
    };
    for (const auto& c : cases) {
        TestCalculator fresh;
        fresh.SetDecimalSeparator(GetParam());
        ::Press(fresh, WithSeparator(c.keys, GetParam()));
        EXPECT_EQ(fresh.display, Shown(c.display)) << "keys: " << c.keys;
        EXPECT_EQ(fresh.State(), c.state) << "keys: " << c.keys;
    }
}

TEST_P(CalcEngineTest, ErrorsBeepEveryTimeAndCancelRecovers) {
    int errors = 0;
    calc.OnError = [&](CalcEngine&) { ++errors; };
    Press("5 / 0 =");
    EXPECT_EQ(platform.BeepCount(), 1);
    EXPECT_EQ(calc.Operand(), 0);
    EXPECT_EQ(calc.PendingOperation(), cbEqual);
    Press("5");
    EXPECT_EQ(calc.display, "Error");
    EXPECT_EQ(platform.BeepCount(), 2);
    calc.ButtonClick(cbNone); // no button at all repeats the error too
    EXPECT_EQ(platform.BeepCount(), 3);
    EXPECT_EQ(errors, 3);
    Press("C");
    EXPECT_EQ(calc.display, "0");
    EXPECT_EQ(calc.PendingOperation(), cbEqual);
    EXPECT_EQ(platform.BeepCount(), 3);
}

TEST_P(CalcEngineTest, RefusedDigitBeepsUnlessBeepIsOff) {
    Press("1234567890123 4");
    EXPECT_EQ(platform.BeepCount(), 1);
    calc.SetBeepOnError(false);
    Press("5 4 / 0 =");
    EXPECT_EQ(calc.display, "Error");
    EXPECT_EQ(platform.BeepCount(), 1);
}

TEST_P(CalcEngineTest, EntryLimitFollowsPrecisionWithTwoAtLeast) {
    calc.SetPrecision(0);
    Press("123");
    EXPECT_EQ(calc.display, "12");
    Press("C 1 / 3 =");
    EXPECT_EQ(calc.display, Shown("0,33"));
    calc.SetPrecision(20);
    Press("C 12345678901234567890 1");
    EXPECT_EQ(calc.display, "12345678901234567890");
    Press("* 1 ="); // results keep at most 18 digits
    EXPECT_EQ(calc.display, Shown("1,23456789012345679E19"));
}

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
        calc.invalidated.clear();
        Press(step.keys);
        EXPECT_EQ(calc.IsButtonGrayed(cbMC), step.grayed) << step.keys;
        EXPECT_EQ(calc.IsButtonGrayed(cbMR), step.grayed) << step.keys;
        EXPECT_FALSE(calc.IsButtonGrayed(cbMS));
        if (*step.keys) {
            EXPECT_EQ(calc.invalidated, (std::vector{cbMC, cbMR})) << step.keys;
        }
    }
    Press("MR"); // grayed MR still works and shows 0
    EXPECT_EQ(calc.display, "0");
}

TEST_P(CalcEngineTest, RelayoutClearsMemoryAndPendingOperationButKeepsDisplay) {
    Press("7 MS 2 +");
    calc.ResetOperands();
    calc.UpdateMemoryButtons();
    EXPECT_EQ(calc.display, "2");
    EXPECT_EQ(calc.GetMemory(), 0);
    EXPECT_TRUE(calc.IsButtonGrayed(cbMR));
    EXPECT_EQ(calc.State(), csFirst);
    Press("3 =");
    EXPECT_EQ(calc.display, "3");
}

TEST_P(CalcEngineTest, EventsFireWhenTheirRulesSay) {
    std::vector<std::string> events;
    calc.OnDisplayChange = [&](CalcEngine&) { events.push_back("change " + calc.display); };
    calc.OnResult = [&](CalcEngine&) { events.push_back("result"); };
    Press("1 2 , 5 Back +"); // entry never fires a display change
    EXPECT_TRUE(events.empty());
    Press("3 = =");
    EXPECT_EQ(events, (std::vector<std::string>{"change 15", "result", "result"}));
    events.clear();
    Press("5 0 %"); // nothing pending: no change, still a result
    EXPECT_EQ(events, (std::vector<std::string>{"result"}));
}

TEST_P(CalcEngineTest, OnButtonClickMayReplaceTheKind) {
    std::vector<TdxCalcButtonKind> seen;
    calc.OnButtonClick = [&](CalcEngine&, TdxCalcButtonKind& kind) {
        seen.push_back(kind);
        if (kind == cbMul)
            kind = cbAdd;
    };
    Press("2 * 3 =");
    EXPECT_EQ(calc.display, "5");
    EXPECT_EQ(seen, (std::vector{cbNum2, cbMul, cbNum3, cbEqual}));
}

TEST_P(CalcEngineTest, EntryWritesTheDisplayDirectly) {
    Press("5");
    EXPECT_EQ(calc.writes, (std::vector<std::string>{"0", "", "5"}));
    calc.writes.clear();
    calc.SetDisplay(5); // same text: nothing written
    EXPECT_TRUE(calc.writes.empty());
}

TEST_P(CalcEngineTest, TextFromOutsideThatIsNoNumberRaisesTheConversionError) {
    const char* const texts[] = {"abc", "1 234", "12;5", "1E", "--1", "INF"};
    for (const char* text : texts) {
        calc.display = text;
        try {
            Press("+");
            ADD_FAILURE() << text << " converted";
        } catch (const common::ConvertError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
        EXPECT_EQ(calc.display, text);
        EXPECT_EQ(calc.State(), csFirst);
    }
    calc.display = "  7  ";
    Press("+ 1 =");
    EXPECT_EQ(calc.display, "8");
}

TEST_P(CalcEngineTest, TheSeparatorOfTheOtherConventionIsNoNumber) {
    const char other = GetParam() == ',' ? '.' : ',';
    calc.display = std::string("1") + other + "5";
    EXPECT_THROW(calc.GetDisplay(), common::ConvertError);
}

struct OverflowCase {
    const char* left;       // text from outside before the first keys
    const char* firstKeys;  // take the left operand
    const char* right;      // text from outside, entered as a new number
    const char* resultKeys; // the computation that overflows
};

// Results beyond the extended range leave the display, the registers and the
// pending operation as they were; the state is already csFirst.
TEST(CalcEngine, ResultBeyondTheExtendedRangeIsAnOverflow) {
    platform::ScopedFakePlatform platform;
    const OverflowCase cases[] = {
        {"1E4000", "*", "1E4000", "="},  {"-1E4932", "-", "1E4932", "="},
        {"1E4000", "/", "1E-4000", "="}, {"1E4000", "+", "1E4000", "%"},
        {"0", "", "1E-4940", "1/x"},     {"1E4932", "MS", "9E4931", "M+"},
    };
    for (const auto& c : cases) {
        const std::string what =
            std::string(c.left) + ' ' + c.firstKeys + ' ' + c.right + ' ' + c.resultKeys;
        TestCalculator fresh;
        fresh.display = c.left;
        ::Press(fresh, c.firstKeys);
        fresh.CheckFirst();
        fresh.display = c.right;
        const TdxCalcButtonKind pending = fresh.PendingOperation();
        const long double operand = fresh.Operand();
        const long double memory = fresh.GetMemory();
        try {
            ::Press(fresh, c.resultKeys);
            ADD_FAILURE() << what << ": no overflow";
        } catch (const common::FloatError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << what;
        }
        EXPECT_EQ(fresh.display, c.right) << what;
        EXPECT_EQ(fresh.State(), csFirst) << what;
        EXPECT_EQ(fresh.PendingOperation(), pending) << what;
        EXPECT_EQ(fresh.Operand(), operand) << what;
        EXPECT_EQ(fresh.GetMemory(), memory) << what;
    }
}

struct PasteCase {
    const char* keysBefore;
    const char* clipboard;
    const char* display;
    TdxCalcState state;
};

TEST_P(CalcEngineTest, PasteTakesANumberOrShowsZero) {
    const PasteCase cases[] = {
        {"", " 12,5 \t", "12,5", csValid},
        {"", "12,5 ₽", "12,5", csValid},
        {"", "₽12₽,5₽", "12,5", csValid},
        {"", "1 234", "0", csFirst},
        {"7", "abc", "0", csValid},
        {"", "   ", "0", csFirst},
        {"", "₽", "0", csFirst},
        {"", "1e5", "100000", csValid},
        {"", "-,5", "-0,5", csValid},
        {"", "1,5E4933", "0", csFirst},
        {"", "0,33333333333333333", "0,3333333333333", csValid},
        {"7", "", "7", csValid}, // no text on the clipboard: nothing happens
        {"5 / 0 =", "3", "3", csValid},
        {"5 / 0 =", "x", "0", csError},
    };
    for (const auto& c : cases) {
        TestCalculator fresh;
        fresh.SetDecimalSeparator(GetParam());
        fresh.SetCurrencySymbol("₽");
        ::Press(fresh, WithSeparator(c.keysBefore, GetParam()));
        platform.clipboard = WithSeparator(c.clipboard, GetParam());
        fresh.PasteFromClipboard();
        EXPECT_EQ(fresh.display, Shown(c.display)) << '"' << c.clipboard << '"';
        EXPECT_EQ(fresh.State(), c.state) << '"' << c.clipboard << '"';
    }
}

// A number copied from a vector field has a point whatever the regional
// separator; one written by hand may have a comma.
TEST_P(CalcEngineTest, PasteReadsEitherDecimalMark) {
    const struct {
        const char* clipboard; // as it stands, whatever the separator
        const char* display;
        TdxCalcState state;
    } cases[] = {
        {"0.502519", "0,502519", csValid},
        {"0,502519", "0,502519", csValid},
        {" -.5 ", "-0,5", csValid},
        {"2.5E3", "2500", csValid},
        {"12.5 ₽", "12,5", csValid},
        {"1,234.5", "0", csFirst}, // two marks: no number rather than a wrong one
        {"1.234,5", "0", csFirst},
        {"0..5", "0", csFirst},
    };
    for (const auto& c : cases) {
        TestCalculator fresh;
        fresh.SetDecimalSeparator(GetParam());
        fresh.SetCurrencySymbol("₽");
        platform.clipboard = c.clipboard;
        fresh.PasteFromClipboard();
        EXPECT_EQ(fresh.display, Shown(c.display)) << '"' << c.clipboard << '"';
        EXPECT_EQ(fresh.State(), c.state) << '"' << c.clipboard << '"';
    }
}

TEST_P(CalcEngineTest, PastedNumberCountsAsEntered) {
    Press("2 +");
    platform.clipboard = Shown("0,5");
    calc.PasteFromClipboard();
    Press("=");
    EXPECT_EQ(calc.display, Shown("2,5"));
}

TEST_P(CalcEngineTest, CopyPutsTheDisplayTextAsItIs) {
    Press("12 ,");
    calc.CopyToClipboard();
    Press("/ 0 =");
    calc.CopyToClipboard();
    EXPECT_EQ(platform.calls, (std::vector<platform::FakePlatform::Call>{
                                  {"SetClipboardText", Shown("12,")},
                                  {"Beep", ""},
                                  {"SetClipboardText", "Error"},
                              }));
}

TEST(CalcEngine, SeparatorChangeReachesALiveEngine) {
    platform::ScopedFakePlatform platform;
    TestCalculator calc;
    calc.SetDecimalSeparator(',');
    Press(calc, "1 , 5 * 3 =");
    EXPECT_EQ(calc.display, "4,5");
    calc.SetDecimalSeparator('.');
    EXPECT_THROW(calc.GetDisplay(), common::ConvertError);
    Press(calc, "C 1 . 5 * 3 =");
    EXPECT_EQ(calc.display, "4.5");
}

TEST(CalcEngine, BaseHasNoDisplayText) {
    platform::ScopedFakePlatform platform;
    CalcEngine calc;
    std::string text = "x";
    calc.GetEditValue(text);
    EXPECT_EQ(text, "");
    calc.ButtonClick(cbNum5);
    calc.ButtonClick(cbAdd);
    EXPECT_EQ(calc.GetDisplay(), 0);
    EXPECT_EQ(calc.State(), csFirst);
}

TEST(CalcButtonKind, CaptionsInKeypadOrder) {
    std::string captions;
    for (int kind = 0; kind <= cbNone; ++kind)
        captions += ButtonCaption(static_cast<TdxCalcButtonKind>(kind), ',') + "|";
    EXPECT_EQ(captions, "Back|CE|C|MC|MR|MS|M+|0|1|2|3|4|5|6|7|8|9|+/-|,|/|*|-|+|sqrt|%|1/x|=||");
    EXPECT_EQ(ButtonCaption(cbDecimal, '.'), ".");
}

struct FormatCase {
    long double value;
    int precision;
    const char* text;
};

TEST(FormatCalcNumber, RoundsTheDigitStringHalfAwayFromZero) {
    const FormatCase cases[] = {
        // ties that printf rounds the other way (half to even on the binary value)
        {0.125L, 2, "0,13"},
        {12.5L, 2, "13"},
        {-12.5L, 2, "-13"},
        {0.285L, 2, "0,29"},
        {2.675L, 3, "2,68"},
        {1.005L, 3, "1,01"},
        {1.0000000000005L, 13, "1,000000000001"},
        // the rounding works on 18 digits: the value just below 0.125 shows
        // 0.125000000000000000 there, while 0.124999999999999999 keeps its 18
        // digits (17 would round it up)
        {std::nextafter(0.125L, 0.0L), 2, "0,13"},
        {0.124999999999999999L, 2, "0,12"},
        // carries
        {9.99999999999999L, 13, "10"},
        {999999999999995.0L, 13, "1E15"},
        {0.00099999999999999L, 13, "0,001"},
        {-9.999999999999999L, 13, "-10"},
        // the switch to scientific notation
        {9999999999999.0L, 13, "9999999999999"},
        {1234567890123.4L, 13, "1234567890123"},
        {1e13L, 13, "1E13"},
        {99999980000001.0L, 13, "9,999998E13"},
        {1000.0L, 13, "1000"},
        {1000.0L, 3, "1E3"},
        {123.0L, 2, "1,2E2"},
        {0.0001L, 13, "0,0001"},
        {0.00012L, 13, "0,00012"},
        {0.00001L, 13, "1E-5"},
        {0.000099L, 13, "9,9E-5"},
        {1e20L, 13, "1E20"},
        {1.5e-7L, 13, "1,5E-7"},
        {1e4000L, 13, "1E4000"},
        {1e-4000L, 13, "1E-4000"},
        // negative values
        {-2.5e15L, 13, "-2,5E15"},
        {-0.5L, 13, "-0,5"},
        {-1.5e-7L, 13, "-1,5E-7"},
        // precision below 2 acts as 2, above 18 as 18
        {1.0L / 3, 0, "0,33"},
        {1.0L / 3, 255, "0,333333333333333333"},
        {123456789012345678.0L, 18, "123456789012345678"},
        // zeros and the values that are no numbers
        {0.0L, 13, "0"},
        {-0.0L, 13, "0"},
        {std::numeric_limits<long double>::infinity(), 13, "INF"},
        {-std::numeric_limits<long double>::infinity(), 13, "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), 13, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCalcNumber(c.value, c.precision, ','), c.text)
            << static_cast<double>(c.value) << " at " << c.precision;
}

struct ParseCase {
    const char* text;
    std::optional<long double> value;
};

TEST(ParseCalcNumber, AcceptsOneWholeNumberWithTheSeparator) {
    const ParseCase cases[] = {
        {"12,5", 12.5L},     {" \t12,5\r\n", 12.5L},
        {"-,5", -0.5L},      {"5,", 5},
        {"+7", 7},           {"1E3", 1000},
        {"2,5e-3", 0.0025L}, {"1e+2", 100},
        {"1e-5000", 0},      {"1e-4940", 1e-4940L},
        {"007", 7},          {"", {}},
        {",", {}},           {"12.5", {}},
        {"1 234", {}},       {"1,2,3", {}},
        {"1E", {}},          {"1e+", {}},
        {"E5", {}},          {"- 5", {}},
        {"5-", {}},          {"0x10", {}},
        {"INF", {}},         {"NAN", {}},
        {"1e4933", {}},      {"0,001e99999999999", {}},
        {"12,5 ₽", {}},
    };
    for (const auto& c : cases) {
        const auto value = ParseCalcNumber(c.text, ',');
        EXPECT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (value && c.value) {
            EXPECT_EQ(*value, *c.value) << '"' << c.text << '"';
        }
    }
}

// Below the normal extended range a text is rounded once, to the nearest
// multiple of the smallest subnormal, 2^-16445: the multiples here are worked
// out exactly from the decimal texts.
TEST(ParseCalcNumber, BelowTheNormalRangeRoundsOnce) {
    using Limits = std::numeric_limits<long double>;
    if (Limits::digits != 64 || Limits::min_exponent != -16381)
        GTEST_SKIP() << "long double is not the 80-bit extended type";
    const struct {
        const char* text;
        char separator;
        unsigned long long units; // of 2^-16445
    } cases[] = {
        {".7913E-4932", '.', 2170800234881387601ull},
        {",7913E-4932", ',', 2170800234881387601ull},
        {"3,3e-4932", ',', 9053002369655729919ull},
        {"1,234567890123456789e-4935", ',', 3386832131754100ull},
        {"1e-4940", ',', 27433340514ull},
        {"5e-4951", ',', 1},
    };
    for (const auto& c : cases) {
        const auto value = ParseCalcNumber(c.text, c.separator);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, std::ldexp(static_cast<long double>(c.units), -16445)) << c.text;
        EXPECT_EQ(*ParseCalcNumber(std::string("-") + c.text, c.separator), -*value) << c.text;
    }
}

} // namespace
