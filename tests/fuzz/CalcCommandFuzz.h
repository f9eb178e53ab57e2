#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// Runs ostrelle-calc's reading on one fuzz input: its command line, then the
// direction lines (as arguments or on standard input) or the cutting options,
// with the standard streams caught in strings. Returns a description of the
// first broken invariant, or nothing.
//
// Input: byte 0 gives the number of arguments (modulo 8); each argument
// follows, ended by a NUL byte; the rest is standard input.
std::optional<std::string> RunCalcCommandInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
