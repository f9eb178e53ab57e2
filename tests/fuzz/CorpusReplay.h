#pragma once

// Replays the committed corpus of a fuzz harness in a test program: every
// input is a test of its own, named by its file. ostrelle_fuzz_harness
// writes one source per harness that says OSTRELLE_REPLAY_CORPUS(name,
// harness, corpus folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fuzz_replay {

// What a harness says of an input: the broken invariant, or nothing.
using Harness = std::optional<std::string> (*)(const std::uint8_t* data, std::size_t size);

inline std::vector<std::filesystem::path> CorpusInputs(const char* corpus) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// A test name of letters, digits and underscores.
inline std::string InputName(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; },
        '_');
    return name;
}

inline void Replay(const std::filesystem::path& input, Harness harness) {
    std::ifstream file(input, std::ios::binary);
    ASSERT_TRUE(file) << input;
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    const auto broken = harness(data.data(), data.size());
    EXPECT_FALSE(broken) << input.filename() << ": " << broken.value_or("");
}

} // namespace fuzz_replay

#define OSTRELLE_REPLAY_CORPUS(name, harness, corpus)                                              \
    namespace fuzz {                                                                               \
    std::optional<std::string> harness(const std::uint8_t* data, std::size_t size);                \
    }                                                                                              \
    namespace {                                                                                    \
    class name : public testing::TestWithParam<std::filesystem::path> {};                          \
    TEST_P(name, KeepsTheInvariants) {                                                             \
        fuzz_replay::Replay(GetParam(), fuzz::harness);                                            \
    }                                                                                              \
    INSTANTIATE_TEST_SUITE_P(Corpus, name, testing::ValuesIn(fuzz_replay::CorpusInputs(corpus)),   \
                             fuzz_replay::InputName);                                              \
    TEST(name, CorpusHasInputs) {                                                                  \
        EXPECT_FALSE(fuzz_replay::CorpusInputs(corpus).empty()) << corpus;                         \
    }                                                                                              \
    }
