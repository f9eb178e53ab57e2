/*
 * Replays the cutting-inputs fuzz corpus through its harness, expecting its invariants kept.
 */
#include "tests/fuzz/CorpusReplay.h"
#include "tests/fuzz/CuttingInputsFuzz.h"

namespace {

TEST(CuttingInputsFuzz, CorpusKeepsTheInvariants) {
    fuzz::ExpectCorpusKeepsInvariants(OSTRELLE_CUTTING_INPUTS_CORPUS, fuzz::RunCuttingInputsInput);
}

} // namespace
