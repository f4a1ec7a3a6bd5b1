#pragma once
// printf-style formatting into a std::string, for the program's numbered and quoted
// texts ("%s could not be saved.", "WEEK NO. %d", ...). Free of any stream locale.
#include <string>

namespace varno {

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace varno
