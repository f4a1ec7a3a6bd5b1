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

// "1-3, 7, 9": numbers in increasing order, runs of three or more as ranges.
std::string numberList(const std::vector<int>& numbers);

} // namespace varno
