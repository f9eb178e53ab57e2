#pragma once

// Reading the project's documents (the manual pages, the window
// descriptions) in tests that hold them against the program's tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace testing_documents {

inline std::string FileText(const char* path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The first line of the text that holds `what`; empty when none does.
inline std::string LineWith(const std::string& text, const std::string& what) {
    const auto at = text.find(what);
    if (at == std::string::npos)
        return {};
    const auto start = text.rfind('\n', at) + 1;
    return text.substr(start, text.find('\n', at) - start);
}

} // namespace testing_documents
