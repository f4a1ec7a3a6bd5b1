// SPDX-License-Identifier: MIT
#pragma once
// Team numbers, and the 1995 league's teams. A pool's code asks its league
// (core/league.h) for its teams' texts and lookups; the free functions here are the 1995
// league's, for what is about 1995 pools alone (tests, tools, the built-in companion table).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace varno {

class StringCollection;

// 0 = no team and 31 = "TIE" in every league; in 1995, 1..30 = teams in alphabetical order
// of abbreviation.
using TeamId = std::uint8_t;

inline constexpr TeamId NoTeam = 0;
inline constexpr TeamId FirstTeam = 1;
inline constexpr TeamId LastTeam = 30;
inline constexpr TeamId TieTeam = 31;
inline constexpr int TeamCount = 30;

// The 32 entries, index = TeamId; entry 0 is the empty text. Constant, so a league
// built from it during static initialisation (a test's table of cases) sees it filled.
inline constexpr std::string_view TeamTable[32] = {
    "",    "ATL", "AZ",  "BUF", "CAR", "CHI", "CIN", "CLE", "DAL", "DEN", "DET",
    "GB",  "HOU", "IND", "JAX", "KC",  "MIA", "MIN", "NE",  "NO",  "NYG", "NYJ",
    "OAK", "PHI", "PIT", "SD",  "SEA", "SF",  "STL", "TAB", "WAS", "TIE",
};

// Text of a team id; 0 and ids above 31 give the empty text.
std::string_view teamText(TeamId id);
// The same in small letters, as the sheets print an underdog.
std::string lowerTeamText(TeamId id);

// The first of entries 1..31 whose leading characters equal the whole text
// (case-sensitive); empty text or no match gives 0. "N" gives NE, "TI" gives TIE.
TeamId TeamIdFromText(std::string_view text);

// Exact lookup of a typed abbreviation (the sorted abbreviation list); 0 when the
// text is not one of the 30 team abbreviations.
TeamId teamIdExact(std::string_view text);

// The sorted list of the 30 abbreviations (capacity 30, growth 2), as the main window
// builds it at start-up: position p holds the text of TeamId p + 1.
std::unique_ptr<StringCollection> buildAbbreviationList();
// One shared list, built on first use; teamIdExact searches it.
const StringCollection& abbreviationList();

} // namespace varno
