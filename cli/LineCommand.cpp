#include "cli/LineCommand.h"

#include "cli/Json.h"
#include "cli/LineAnswer.h"
#include "common/DecimalScanner.h"
#include "vector/VectorFields.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>

namespace cli {
namespace {

using direction::VectorField;

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), common::IsSpace);
}

void AppendFields(const LineAnswer& answer, bool json, std::string& out) {
    if (json) {
        char separator = '{';
        for (const auto& column : direction::kVectorFieldNames) {
            out += separator;
            AppendJsonString(out, column.key);
            out += ':';
            AppendJsonString(out, answer.Text(column.field));
            separator = ',';
        }
        out += "}\n";
        return;
    }
    for (const auto& column : direction::kVectorFieldNames) {
        out += answer.Text(column.field);
        out += column.field == VectorField::K ? '\n' : '\t';
    }
}

// Answers one line after another into a buffer that goes out when it fills
// or when asked to; a failed line goes to the error stream in its place.
class Converter {
public:
    Converter(direction::Direction direction, bool json, std::ostream& out, std::ostream& err)
        : answer_(direction), json_(json), out_(out), err_(err) {
        buffer_.reserve(kBufferSize + 1024);
    }

    void Convert(std::string_view line, const char* place, std::size_t number) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsBlank(line))
            return;
        if (!answer_.Type(line)) {
            Flush(); // keeps the order where both streams meet
            err_ << "ostrelle-calc: " << place << ' ' << number << ": " << answer_.Reason()
                 << " in \"" << line << "\"\n";
            failed_ = true;
            return;
        }
        AppendFields(answer_, json_, buffer_);
        if (buffer_.size() >= kBufferSize)
            Write();
    }

    void Flush() {
        Write();
        out_.flush();
    }

    bool Failed() const { return failed_; }

private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    void Write() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    LineAnswer answer_;
    bool json_;
    std::ostream& out_;
    std::ostream& err_;
    bool failed_ = false;
    std::string buffer_;
};

// The input in pieces as they come: waits only when nothing is buffered, then
// takes what is there.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(*in.rdbuf()), chunk_(1 << 16) {}

    // The next whole line without its '\n', or false at the end of the input;
    // the last line may lack its '\n'.
    bool Next(std::string_view& line) {
        for (;;) {
            const char* begin = chunk_.data() + start_;
            if (const void* newline = std::memchr(begin, '\n', end_ - start_)) {
                const auto length =
                    static_cast<std::size_t>(static_cast<const char*>(newline) - begin);
                line = std::string_view(begin, length);
                start_ += length + 1;
                return true;
            }
            if (!Fill()) {
                if (start_ == end_)
                    return false;
                line = std::string_view(chunk_.data() + start_, end_ - start_);
                start_ = end_;
                return true;
            }
        }
    }

    // Whether more input is there to be read without waiting.
    bool Ready() {
        return std::memchr(chunk_.data() + start_, '\n', end_ - start_) != nullptr ||
               in_.in_avail() > 0;
    }

private:
    // Appends what the input has; false at its end.
    bool Fill() {
        std::copy(chunk_.begin() + static_cast<std::ptrdiff_t>(start_),
                  chunk_.begin() + static_cast<std::ptrdiff_t>(end_), chunk_.begin());
        end_ -= start_;
        start_ = 0;
        if (end_ == chunk_.size())
            chunk_.resize(chunk_.size() * 2); // a line longer than the chunk
        if (std::char_traits<char>::eq_int_type(in_.sgetc(), std::char_traits<char>::eof()))
            return false;
        const std::streamsize room = static_cast<std::streamsize>(chunk_.size() - end_);
        const std::streamsize ready = std::clamp<std::streamsize>(in_.in_avail(), 1, room);
        end_ += static_cast<std::size_t>(in_.sgetn(chunk_.data() + end_, ready));
        return true;
    }

    std::streambuf& in_;
    std::vector<char> chunk_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

} // namespace

int ConvertStream(direction::Direction direction, bool json, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    Converter converter(direction, json, out, err);
    LineReader reader(in);
    std::string_view line;
    for (std::size_t number = 1; reader.Next(line); ++number) {
        converter.Convert(line, "line", number);
        if (!reader.Ready())
            converter.Flush();
    }
    converter.Flush();
    return converter.Failed() ? 2 : 0;
}

int ConvertLines(direction::Direction direction, const std::vector<std::string>& lines, bool json) {
    if (lines.empty())
        return ConvertStream(direction, json, std::cin, std::cout, std::cerr);
    Converter converter(direction, json, std::cout, std::cerr);
    for (std::size_t i = 0; i < lines.size(); ++i)
        converter.Convert(lines[i], "argument", i + 1);
    converter.Flush();
    return converter.Failed() ? 2 : 0;
}

} // namespace cli
