#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// Plays one fuzz input into the cutting window's routines over the text view:
// texts typed into the editable fields, list items picked, the force
// coefficient set chosen (or none), and the routines and link icons run in
// any order. Returns a description of the first broken invariant, or nothing.
//
// Input: every step is a byte (its value modulo 22):
//   0 to 10   text typed into BaseD, BaseZ, BaseB, BaseT, BaseVc, Basefz,
//             EditStn, EditStVc, EditStVf, EditStfz or EditStP: a length byte
//             (modulo 48), then the text
//   11        an efficiency item: an index byte
//   12        the force set: a byte, 0 none, 1 the first, 2 the second (modulo 3)
//   13 to 21  CalcSpeed, CalcFeedPerTooth, CalcRemovalRate, CalcChipThickness,
//             CalcForce, CalcPower, CalcAll, Image9Click, Image10Click
std::optional<std::string> RunCuttingInputsInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
