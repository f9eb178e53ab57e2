#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// Types one fuzz input into the vector panel's free-text line: the line
// reader on its own, then the panel's change handler and the transfer back
// into the line. Returns a description of the first broken invariant, or nothing.
//
// Input: byte 0 chooses the tab (bit 0: 0 angles to vector, 1 vector to
// angles); the rest is the line.
std::optional<std::string> RunFreeTextLineInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
