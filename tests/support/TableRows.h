#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testing_rows {

// A row's name as a test name: each run of characters other than Latin
// letters and digits becomes one underscore, none at either end, so
// "4.5 teeth" is "4_5_teeth". GoogleTest refuses a program in which two rows
// of one table come out the same.
inline std::string TestName(std::string_view rowName) {
    std::string name;
    bool gap = false;
    for (const char c : rowName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte)) {
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// Names the test of a table row (INSTANTIATE_TEST_SUITE_P's last argument) by
// the row's own name field.
inline constexpr auto kByName = [](const auto& info) { return TestName(info.param.name); };

} // namespace testing_rows
