// SPDX-License-Identifier: MIT
#pragma once
// printf-style formatting into a std::string, for the program's numbered and quoted
// texts ("%s could not be saved.", "WEEK NO. %d", ...). Free of any stream locale.
#include <string>
#include <string_view>
#include <vector>

namespace varno {

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The parts one after another with `separator` between them ("ANN, BOB, CAL").
std::string joinedText(const std::vector<std::string>& parts, std::string_view separator = ", ");

} // namespace varno
