/*
 * Replays the free-text line fuzz corpus through its runner, expecting the invariants to hold.
 */
#include "tests/fuzz/CorpusReplay.h"
#include "tests/fuzz/FreeTextLineFuzz.h"

namespace {

TEST(FreeTextLineFuzz, CorpusKeepsTheInvariants) {
    fuzz::ExpectCorpusKeepsInvariants(OSTRELLE_FREE_TEXT_LINE_CORPUS, fuzz::RunFreeTextLineInput);
}

} // namespace
