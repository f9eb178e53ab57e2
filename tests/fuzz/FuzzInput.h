#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The bytes of one fuzz input, taken from the front; past the end every byte
// reads as 0 and every text as empty.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ == size_; }
    std::uint8_t Byte() { return AtEnd() ? 0 : data_[pos_++]; }
    // A length byte (modulo `limit`), then that many bytes as far as they go.
    std::string Text(std::size_t limit = 48) {
        // The length byte is read before the rest is measured: the two
        // arguments of one call have no order.
        const std::size_t wanted = Byte() % limit;
        const std::size_t length = std::min(wanted, size_ - pos_);
        std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return text;
    }
    // The bytes up to the next NUL, or to the end; the NUL is passed over.
    std::string Piece() {
        const std::string_view rest(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        pos_ = std::min(pos_ + end + 1, size_);
        return std::string(rest.substr(0, end));
    }
    // What is left.
    std::string Rest() {
        std::string text(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace fuzz
