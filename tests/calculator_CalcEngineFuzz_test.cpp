/*
 * Feeds each input of the engine corpus to RunCalcEngineInput through the corpus replay check.
 */
#include "tests/fuzz/CalcEngineFuzz.h"
#include "tests/fuzz/CorpusReplay.h"

namespace {

TEST(CalcEngineFuzz, CorpusKeepsTheInvariants) {
    fuzz::ExpectCorpusKeepsInvariants(OSTRELLE_CALC_ENGINE_CORPUS, fuzz::RunCalcEngineInput);
}

} // namespace
