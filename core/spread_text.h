// SPDX-License-Identifier: MIT
#pragma once
// A point spread as the players read it: whole points, then "½" (Windows-1252 0xBD) for
// a half point.
#include <string>

namespace varno {

inline constexpr char HalfPointMark = '\xBD';

// 3.5 gives "3½", 7.0 "7", 0.5 "0½", 13.5 "13½": the value with one decimal, its last
// two characters dropped, the half mark added when there is a fraction.
std::string spreadPointsText(double points);

// The same as a margin in a sentence ("must win by more than ½"): a lone half point is
// written without the sheets' leading 0.
std::string spreadMarginText(double points);

} // namespace varno
