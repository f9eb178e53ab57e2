/*
 * Replays every saved decimal-scanner fuzz input, expecting each to keep the scanner's invariants.
 */
#include "tests/fuzz/CorpusReplay.h"
#include "tests/fuzz/DecimalScannerFuzz.h"

namespace {

TEST(DecimalScannerFuzz, CorpusReadsAsTheCLibraryReads) {
    fuzz::ExpectCorpusKeepsInvariants(OSTRELLE_DECIMAL_SCANNER_CORPUS,
                                      fuzz::RunDecimalScannerInput);
}

} // namespace
