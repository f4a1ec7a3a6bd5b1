// SPDX-License-Identifier: MIT
#pragma once
// Breaking a text the sheets print in their fixed-pitch columns into lines of a given
// number of characters.
#include <string>
#include <vector>

namespace varno::print {

// `text` in lines of at most `columns` characters: the text as it is when it fits, else
// broken at blanks, each line as many words as it holds, and a word longer than a whole
// line broken where the line ends.
std::vector<std::string> wrapAtBlanks(const std::string& text, int columns);

} // namespace varno::print
