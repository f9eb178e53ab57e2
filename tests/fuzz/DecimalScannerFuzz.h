#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// Reads one fuzz input as a number text by the field and line rules and checks
// the readers against the C library's in the classic locale (strtod, strtol),
// and the number writers on what was read. Returns a description of the first
// disagreement, or nothing.
//
// Input: byte 0 chooses the decimal marks (bit 0: the point alone, or a point
// and a comma alike) and the decimals written (bits 1 to 3); the rest is the text.
std::optional<std::string> RunDecimalScannerInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
