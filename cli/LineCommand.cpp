#include "cli/LineCommand.h"

#include "cli/Json.h"
#include "cli/VectorPanelFields.h"
#include "common/DecimalScanner.h"
#include "common/Errors.h"
#include "vector/FreeTextLine.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

namespace cli {
namespace {

using vector::VectorField;

struct Column {
    VectorField field;
    const char* key;
};
constexpr Column kColumns[] = {
    {VectorField::Theta, "theta"}, {VectorField::Phi, "phi"}, {VectorField::R, "r"},
    {VectorField::I, "i"},         {VectorField::J, "j"},     {VectorField::K, "k"},
};

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), common::IsSpace);
}

void AppendFields(const VectorPanelFields& panel, bool json, std::string& out) {
    if (json) {
        char separator = '{';
        for (const auto& column : kColumns) {
            out += separator;
            AppendJsonString(out, column.key);
            out += ':';
            AppendJsonString(out, panel.Text(column.field));
            separator = ',';
        }
        out += "}\n";
        return;
    }
    for (const auto& column : kColumns) {
        out += panel.Text(column.field);
        out += column.field == VectorField::K ? '\n' : '\t';
    }
}

// Why the line gives no direction; nothing when the panel took it.
std::optional<std::string> Type(VectorPanelFields& panel, std::string_view line) {
    try {
        // The window shows 0, 0, 1 for such a line; a script more likely
        // holds a fault there.
        if (vector::ReadLineValues(line).count == 0)
            return "no number";
        panel.Type(line);
    } catch (const common::Error& error) {
        return error.what();
    }
    return std::nullopt;
}

class Converter {
public:
    Converter(int tab, bool json) : panel_(tab), json_(json) {}

    void Convert(std::string_view line, const char* place, std::size_t number) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsBlank(line))
            return;
        if (const auto reason = Type(panel_, line)) {
            std::cout.flush(); // keeps the order where both streams meet
            std::cerr << "ostrelle-calc: " << place << ' ' << number << ": " << *reason << " in \""
                      << line << "\"\n";
            failed_ = true;
            return;
        }
        out_.clear();
        AppendFields(panel_, json_, out_);
        std::cout.write(out_.data(), static_cast<std::streamsize>(out_.size()));
    }

    bool Failed() const { return failed_; }

private:
    VectorPanelFields panel_;
    bool json_;
    bool failed_ = false;
    std::string out_;
};

} // namespace

int ConvertLines(int tab, const std::vector<std::string>& lines, bool json) {
    Converter converter(tab, json);
    if (!lines.empty()) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            converter.Convert(lines[i], "argument", i + 1);
    } else {
        std::string line;
        for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
            converter.Convert(line, "line", number);
            // Answers wait in the buffer only while more input is ready, so a
            // script can also talk to the program one line at a time.
            if (std::cin.rdbuf()->in_avail() <= 0)
                std::cout.flush();
        }
    }
    std::cout.flush();
    return converter.Failed() ? 2 : 0;
}

} // namespace cli
