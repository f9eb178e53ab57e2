/*
 * Each conversion calls Windows twice: once with no buffer to learn the length, then again into a
 * string of that size.
 */
#include <windows.h>

#include "platform/windows/CodePages.h"

namespace platform::windows {

std::wstring ToWide(const std::string& text, unsigned codePage) {
    // Lengths are passed explicitly, so no terminator is counted or written. A call that reports
    // 0, as for empty text, gives an empty result.
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string FromWide(const std::wstring& wide, unsigned codePage) {
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                        length, nullptr, nullptr);
    return text;
}

std::string Utf8ToCodePage(const std::string& utf8, unsigned codePage) {
    // Windows converts between code pages only by way of UTF-16, so the text passes through a wide
    // string.
    return FromWide(ToWide(utf8, CP_UTF8), codePage);
}

} // namespace platform::windows
