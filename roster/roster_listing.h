#pragma once
// The roster as printed: a centred title, a column heading and one numbered line per
// active player, the consensus player left out.
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/user_port.h"

namespace varno::roster {

inline constexpr const char* RosterPrintTitle = "VARNO ROSTER";

std::vector<std::string> RosterLines(const PlayerList& players);

// Prints the lines as a line list titled "VARNO ROSTER"; false when not printed.
bool printRoster(const PlayerList& players, UserPort& port);

} // namespace varno::roster
