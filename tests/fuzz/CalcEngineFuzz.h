#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// Plays one fuzz input into a fresh calculator engine: key presses, texts put
// into the display from outside (as the drop-down field allows), pastes,
// copies, re-layouts, separator changes and numbers written by the host.
// Returns a description of the first broken invariant, or nothing.
//
// Input: byte 0 is the precision, byte 1 chooses the separator (bit 0) and
// the beep (bit 1); every following byte is one step (its value modulo 34):
//   0 to 27  the button of that kind (27 is no button)
//   28       text from outside: a length byte (modulo 48), then the text
//   29       paste: a length byte, then the clipboard text
//   30       copy
//   31       re-layout of the keypad
//   32       the other decimal separator
//   33       the host writes a number: a mantissa byte, a sign-and-kind byte
//            and an exponent byte
std::optional<std::string> RunCalcEngineInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
