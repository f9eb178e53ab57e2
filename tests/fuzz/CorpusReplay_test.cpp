// Replays the committed corpus of the harness this test program is built with
// (OSTRELLE_FUZZ_HARNESS, OSTRELLE_FUZZ_CORPUS and OSTRELLE_FUZZ_NAME, set by
// ostrelle_fuzz_harness): every input is a test of its own, named by its file.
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

namespace fuzz {
std::optional<std::string> OSTRELLE_FUZZ_HARNESS(const std::uint8_t* data, std::size_t size);
} // namespace fuzz

namespace {

std::vector<std::filesystem::path> CorpusInputs() {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(OSTRELLE_FUZZ_CORPUS))
        inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// A test name of letters, digits and underscores.
std::string InputName(const std::filesystem::path& input) {
    std::string name = input.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; },
        '_');
    return name;
}

class CorpusInput : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(CorpusInput, KeepsTheInvariants) {
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    const auto broken = fuzz::OSTRELLE_FUZZ_HARNESS(data.data(), data.size());
    EXPECT_FALSE(broken) << GetParam().filename() << ": " << broken.value_or("");
}

// INSTANTIATE_TEST_SUITE_P takes its prefix as written; this expands the
// harness's name first.
#define OSTRELLE_INSTANTIATE_CORPUS(name)                                                          \
    INSTANTIATE_TEST_SUITE_P(name, CorpusInput, ::testing::ValuesIn(CorpusInputs()),               \
                             [](const auto& info) { return InputName(info.param); })
OSTRELLE_INSTANTIATE_CORPUS(OSTRELLE_FUZZ_NAME);

TEST(CorpusReplay, CorpusHasInputs) {
    EXPECT_FALSE(CorpusInputs().empty()) << OSTRELLE_FUZZ_CORPUS;
}

} // namespace
