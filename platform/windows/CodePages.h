#pragma once

#include <string>

// Text between the program's UTF-8 and the code pages of Windows calls
// (CP_UTF8, CP_ACP, 1251, ...). Free of windows.h, so tests name pages by number.
namespace platform::windows {

std::wstring ToWide(const std::string& text, unsigned codePage);
std::string FromWide(const std::wstring& wide, unsigned codePage);

// The ...A calls read their text in a code page; what the page lacks is
// replaced by the system's default character.
std::string Utf8ToCodePage(const std::string& utf8, unsigned codePage);

} // namespace platform::windows
