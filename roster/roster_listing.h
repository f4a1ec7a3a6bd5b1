// SPDX-License-Identifier: MIT
#pragma once
// The roster as printed: a centred title, a column heading and one numbered line per
// active player, the consensus player left out.
#include <cstddef>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/user_port.h"

namespace varno::roster {

inline constexpr const char* RosterPrintTitle = "VARNO ROSTER";

// The lines with where their fields begin, so a printed line too long for the paper can
// continue under its columns.
struct RosterListing {
    std::vector<std::string> lines;
    // For each line, the offsets in its text where its fields begin, the first 0: the
    // heading and the player lines have one field per column, the title and the blank
    // lines one field.
    std::vector<std::vector<std::size_t>> fieldStarts;
};

// The line whose fields stand where the columns are.
inline constexpr std::size_t RosterHeadingLine = 2;

RosterListing rosterListing(const PlayerList& players);
std::vector<std::string> RosterLines(const PlayerList& players);

// Prints the roster titled "VARNO ROSTER"; false when not printed.
bool printRoster(const PlayerList& players, UserPort& port);

} // namespace varno::roster
