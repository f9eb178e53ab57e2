#include <windows.h>

#include "cli/WindowsConsole.h"

#include "platform/windows/CodePages.h"

#include <fcntl.h>
#include <io.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string_view>

namespace cli {
namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// How many bytes of `text` end on a whole UTF-8 character: a character cut
// at the end is left out.
std::size_t WholeCharacters(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

// The program writes UTF-8; a console window is written in UTF-16, so that
// no code page of the console's stands between.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) { Restart(0); }

protected:
    int_type overflow(int_type c) override {
        if (WriteOut() != 0)
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return WriteOut(); }

private:
    // Writes the whole characters held; a character cut at the end waits for its rest.
    int WriteOut() {
        const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        const std::size_t whole = WholeCharacters(held);
        const std::wstring wide =
            platform::windows::ToWide(std::string(held.substr(0, whole)), CP_UTF8);
        DWORD written = 0;
        const bool ok =
            wide.empty() || WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()),
                                          &written, nullptr) != 0;
        std::memmove(buffer_.data(), held.data() + whole, held.size() - whole);
        Restart(held.size() - whole);
        return ok ? 0 : -1;
    }
    void Restart(std::size_t held) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        pbump(static_cast<int>(held));
    }

    HANDLE console_;
    std::array<char, 4096> buffer_{};
};

// The stream writes to the console through its own buffer where the handle is
// a console window, and bytes as they are elsewhere (a pipe, a file).
void ShowInConsole(std::ostream& stream, DWORD handleId) {
    const HANDLE handle = GetStdHandle(handleId);
    if (IsConsole(handle))
        stream.rdbuf(new ConsoleBuffer(handle)); // kept to the very end of the program
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(platform::windows::FromWide(argv[i], CP_UTF8));
    return arguments;
}

void UseWindowsStreams() {
    // In text mode a Ctrl-Z byte ends piped input unseen. Typed at a console
    // it stays what ends the typing there.
    if (!IsConsole(GetStdHandle(STD_INPUT_HANDLE)))
        _setmode(_fileno(stdin), _O_BINARY);
    ShowInConsole(std::cout, STD_OUTPUT_HANDLE);
    ShowInConsole(std::cerr, STD_ERROR_HANDLE);
}

} // namespace cli
