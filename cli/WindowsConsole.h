#pragma once

#include <string>
#include <vector>

// What Windows hands a console program, made what Linux hands it: the
// arguments as UTF-8, piped input as plain bytes, and the program's UTF-8
// shown right in a console window whatever the console's code page.
namespace cli {

// The arguments after the program's name, from their UTF-16 form.
std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const* argv);

// Sets up the standard streams; run after std::ios::sync_with_stdio(false),
// which replaces their buffers.
void UseWindowsStreams();

} // namespace cli
