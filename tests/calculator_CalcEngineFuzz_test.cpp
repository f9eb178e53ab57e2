#include "tests/fuzz/CalcEngineFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Every input of the committed fuzz corpus keeps the engine's invariants.
TEST(CalcEngineFuzz, CorpusKeepsTheInvariants) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(OSTRELLE_CALC_ENGINE_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                             std::istreambuf_iterator<char>());
        const auto broken = fuzz::RunCalcEngineInput(data.data(), data.size());
        EXPECT_FALSE(broken) << entry.path().filename() << ": " << broken.value_or("");
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace
