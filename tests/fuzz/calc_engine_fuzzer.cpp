// libFuzzer entry: random key sequences and display texts into the engine.
#include "tests/fuzz/CalcEngineFuzz.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto broken = fuzz::RunCalcEngineInput(data, size)) {
        std::fprintf(stderr, "invariant broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
