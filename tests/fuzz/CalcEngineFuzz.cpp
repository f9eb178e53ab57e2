#include "tests/fuzz/CalcEngineFuzz.h"

#include "tests/fuzz/FuzzInput.h"

#include "calculator/engine/CalcTexts.h"
#include "common/Errors.h"
#include "platform/FakePlatform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace fuzz {
namespace {

using namespace calculator;

using Input = FuzzInput;

long double HostNumber(Input& input) {
    const int mantissa = input.Byte();
    const std::uint8_t kind = input.Byte();
    const int exponent = static_cast<std::int8_t>(input.Byte()) * 130;
    const long double sign = (kind & 1) ? -1.0L : 1.0L;
    switch ((kind >> 1) % 4) {
    case 0:
        return sign * std::numeric_limits<long double>::infinity();
    case 1:
        return std::numeric_limits<long double>::quiet_NaN();
    default:
        return sign * std::ldexp(static_cast<long double>(mantissa), exponent);
    }
}

// The longest text the engine itself writes: a typed entry with a leading
// minus and a separator, or a result with sign, separator, "E-" and four
// exponent digits; after a change of the regional settings the separator key
// may add the new separator to either.
std::size_t LongestEngineText(const CalcEngine& calc) {
    const std::size_t entry = std::max<std::size_t>(2, calc.Precision()) + 2;
    const std::size_t result = std::clamp<std::size_t>(calc.Precision(), 2, 18) + 8;
    return std::max(entry, result) + 1;
}

// The faults a press may end with: a display text that is no number, reported
// to the user with nothing broken, and an overflow.
bool IsExpectedFault(std::string_view text) {
    return text == common::kOverflowText || text.ends_with("' is not a valid floating point value");
}

} // namespace

std::optional<std::string> RunCalcEngineInput(const std::uint8_t* data, std::size_t size) {
    platform::ScopedFakePlatform platform;
    CalcTexts texts;
    CalcEngine& calc = texts.Engine();
    Input input(data, size);
    calc.SetPrecision(input.Byte());
    const std::uint8_t options = input.Byte();
    calc.SetDecimalSeparator((options & 1) ? ',' : '.');
    calc.SetBeepOnError(options & 2);
    calc.SetCurrencySymbol("₽");
    // A text put in from outside may be longer than the engine would write; the
    // engine adds at most one separator of each kind to it.
    std::size_t outsideLength = 0;

    while (!input.AtEnd()) {
        const int step = input.Byte() % 34;
        bool pressed = false;
        if (step <= cbNone) {
            pressed = true;
            const common::Outcome outcome = calc.ButtonClick(static_cast<TdxCalcButtonKind>(step));
            if (outcome.IsFault() && !IsExpectedFault(outcome.Text()))
                return "unexpected fault: " + outcome.Text();
            if ((outcome.How() == common::Outcome::Kind::Stopped) != (calc.State() == csError))
                return "a press stopped outside csError, or not in it";
        } else if (step == 28) {
            texts.Type(input.Text());
            outsideLength = texts.Display().size();
        } else if (step == 29) {
            platform.clipboard = input.Text();
            calc.PasteFromClipboard();
        } else if (step == 30) {
            calc.CopyToClipboard();
            if (platform.clipboard != texts.Display())
                return "copy put \"" + platform.clipboard + "\" for \"" + texts.Display() + '"';
        } else if (step == 31) {
            calc.ResetOperands();
            calc.UpdateMemoryButtons();
        } else if (step == 32) {
            calc.SetDecimalSeparator(calc.DecimalSeparator() == ',' ? '.' : ',');
        } else {
            calc.SetDisplay(HostNumber(input));
        }

        const std::string& text = texts.Display();
        if (pressed && calc.State() == csError && text != sdxCalcError)
            return "csError shows \"" + text + '"';
        if (text.size() > std::max(LongestEngineText(calc), outsideLength + 2))
            return "display text too long: \"" + text + '"';
        if (!std::isfinite(calc.GetMemory()) || !std::isfinite(calc.Operand()))
            return "a register holds no finite number";
        if (calc.IsButtonGrayed(cbMC) != (calc.GetMemory() == 0))
            return "the memory marks do not match the memory";
    }
    return std::nullopt;
}

} // namespace fuzz
