#pragma once
// The platform services of the system we run on. Each has one implementation per platform, in the
// files ending in _posix.cpp, _win32.cpp and _web.cpp; the build picks one set.

#include "Platform.h"

#include <memory>

namespace Commands {

std::unique_ptr<AppObject> MakeAppObject();
std::unique_ptr<Process> MakeProcess(int argc, char** argv);
std::unique_ptr<Kernel32> MakeKernel32();

// The system's narrow encoding (the locale's multibyte encoding on POSIX, the ANSI code page on
// Windows, UTF-8 on the page). Characters it cannot hold become "?"; bytes that are no character become
// U+FFFD. UseSystemTextEncoding takes the user's encoding and character classes, once, at start.
void UseSystemTextEncoding();
std::string ToNarrow(const Text& text);
Text FromNarrow(std::string_view narrow);

#ifdef _WIN32
// The arguments part of a Windows command line: what follows the program name and its blanks.
Text ArgumentsOf(std::u16string_view commandLine);
#endif

} // namespace Commands
