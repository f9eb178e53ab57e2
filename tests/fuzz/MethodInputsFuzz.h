#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// Plays one fuzz input into the turning or drilling page's routines over the
// text view: texts typed into any field, material groups chosen, and the
// routines and link icons run in any order. Returns a description of the
// first broken invariant, or nothing.
//
// Input: the first byte chooses the page (even: turning, odd: drilling); then
// every step is a byte (its value modulo the page's field count + 10):
//   below the field count  text typed into that field of the page's table
//                          (MethodFields.h): a length byte (modulo 48), then
//                          the text
//   then, in order         CalcSpeed, CalcFeed, CalcRemovalRate,
//                          CalcChipThickness, CalcForce, CalcPower, CalcAll,
//                          CopyCuttingSpeed, CopyFeed, and a material group
//                          chosen by an index byte
std::optional<std::string> RunMethodInputsInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
