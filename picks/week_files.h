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

// `weeks` is how many weeks the season offers: 17 in 1995, 18 in the NFL league.
// The week the question ends with: the number typed when it is 1..weeks, otherwise (one
// past the last week, an empty box, anything else) the previous week, silently.
int chosenWeek(std::string_view typed, int previous, int weeks);
// What the question's box starts with: the current week, reset to 1 when outside
// 1..weeks.
int weekToOffer(int current, int weeks);
// The week question as the port asks it: "Enter picks for what week (1-17)?" in 1995.
TextRequest weekQuestion(int current, int weeks);

// "?????W%02d.vtd": any five characters, W, the week's two digits, .vtd; compared
// without regard to case, on the name's text (textsOfFileName), so that a pool name of
// accented letters counts five characters in UTF-8 as in its old single bytes.
std::string weekFilePattern(int week);
bool matchesWeekFile(std::string_view name, int week);
// The names of the week's picks files in the folder, sorted; none when it cannot be read.
std::vector<std::string> weekFilesIn(const std::string& folder, int week);

// The week of a chosen file's name (its last path part): the two digits at characters 7
// and 8 of its text, when they are digits and make a week of 1..weeks.
std::optional<int> weekOfFileName(std::string_view path, int weeks);

// A folder as the boxes tell it: absolute, without a separator after it ("/pool/."
// reads "/pool"), as text of the boxes' code page.
std::string shownFolder(const std::string& folder);

// The file dialog of two or more files: the pattern as the proposed name, the picks
// files' filter first, an existing file only.
FileDialog chooseWeekFileDialog(int week, const std::string& folder);

} // namespace varno::picks
