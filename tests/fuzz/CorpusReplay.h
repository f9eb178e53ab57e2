#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

using Harness = std::optional<std::string> (*)(const std::uint8_t* data, std::size_t size);

// Every input of a committed fuzz corpus keeps the invariants of its harness.
inline void ExpectCorpusKeepsInvariants(const std::filesystem::path& corpus, Harness harness) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                             std::istreambuf_iterator<char>());
        const auto broken = harness(data.data(), data.size());
        EXPECT_FALSE(broken) << entry.path().filename() << ": " << broken.value_or("");
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace fuzz
