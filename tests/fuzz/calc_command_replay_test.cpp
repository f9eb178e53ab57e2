/*
 * Replays the saved calc command corpus through its fuzz harness, expecting no broken invariant.
 */
#include "tests/fuzz/CalcCommandFuzz.h"
#include "tests/fuzz/CorpusReplay.h"

namespace {

TEST(CalcCommandFuzz, CorpusKeepsTheInvariants) {
    fuzz::ExpectCorpusKeepsInvariants(OSTRELLE_CALC_COMMAND_CORPUS, fuzz::RunCalcCommandInput);
}

} // namespace
