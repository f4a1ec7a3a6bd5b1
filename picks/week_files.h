// SPDX-License-Identifier: MIT
#pragma once
// Choosing the week and finding its picks files: the rules of the week question and of
// the search Open and Revise make in the current folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/user_port.h"

namespace varno::picks {

// The week the question ends with: the number typed when it is 1..17, otherwise (18, an
// empty box, anything else) the previous week, silently.
int chosenWeek(std::string_view typed, int previous);
// What the question's box starts with: the current week, reset to 1 when outside 1..17.
int weekToOffer(int current);
// The week question as the port asks it.
TextRequest weekQuestion(int current);

// "?????W%02d.vtd": any five characters, W, the week's two digits, .vtd; compared
// without regard to case, on the name's text (textsOfFileName), so that a pool name of
// accented letters counts five characters in UTF-8 as in its old single bytes.
std::string weekFilePattern(int week);
bool matchesWeekFile(std::string_view name, int week);
// The names of the week's picks files in the folder, sorted; none when it cannot be read.
std::vector<std::string> weekFilesIn(const std::string& folder, int week);

// The week of a chosen file's name (its last path part): the two digits at characters 7
// and 8 of its text, when they are digits and make a week of 1..17.
std::optional<int> weekOfFileName(std::string_view path);

// The file dialog of two or more files: the pattern as the proposed name, the picks
// files' filter first, an existing file only.
FileDialog chooseWeekFileDialog(int week, const std::string& folder);

} // namespace varno::picks
