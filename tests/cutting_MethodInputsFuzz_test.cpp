/*
 * Replays the method-inputs fuzz corpus through its harness, expecting its invariants kept.
 */
#include "tests/fuzz/CorpusReplay.h"
#include "tests/fuzz/MethodInputsFuzz.h"

namespace {

TEST(MethodInputsFuzz, CorpusKeepsTheInvariants) {
    fuzz::ExpectCorpusKeepsInvariants(OSTRELLE_METHOD_INPUTS_CORPUS, fuzz::RunMethodInputsInput);
}

} // namespace
